/*
 * Keeps one table of functions for the whole process, keyed by side, class, name and signature. A
 * definition takes its signature from the function, a call builds one from its arguments and
 * expected result, and the two must match exactly. The mutex guards only the table: a function
 * runs after the lookup has released it, so it may use the bridge itself.
 */
#include "java/Bridge.h"

#include <map>
#include <memory>
#include <mutex>
#include <tuple>

namespace java {
namespace {

struct Key {
    Side side;
    std::string className;
    std::string name;
    std::string signature;

    auto operator<=>(const Key&) const = default;
};

struct Registry {
    std::mutex mutex;
    std::map<Key, std::shared_ptr<const Function>> functions;
};

// Never destroyed: detached threads may still call while the process exits.
Registry& registry() {
    static Registry& instance = *new Registry;
    return instance;
}

// The caller shares the function, which may replace or remove itself while it runs.
std::shared_ptr<const Function> find(const Key& key) {
    const std::lock_guard lock(registry().mutex);
    const auto found = registry().functions.find(key);
    return found == registry().functions.end() ? nullptr : found->second;
}

template <class Predicate>
void removeWhere(Predicate matches) {
    // The predicate runs with the mutex held, and the mutex is not recursive, so it must not call
    // back into the bridge.
    const std::lock_guard lock(registry().mutex);
    std::erase_if(registry().functions, [&](const auto& entry) { return matches(entry.first); });
}

} // namespace

void define(Side side, std::string_view className, std::string_view name, Function function) {
    // The key is built first, because the function is moved from two lines below.
    Key key{side, std::string(className), std::string(name), function.signature()};
    const std::lock_guard lock(registry().mutex);
    registry().functions[std::move(key)] = std::make_shared<const Function>(std::move(function));
}

bool exists(Side side, std::string_view className, std::string_view name, std::string_view signature) {
    return find({side, std::string(className), std::string(name), std::string(signature)}) != nullptr;
}

std::optional<Value> invoke(Side side, std::string_view className, std::string_view name, const Arguments& arguments,
                            const Value& resultType) {
    const auto function = find({side, std::string(className), std::string(name), signatureOf(arguments, resultType)});
    if (!function)
        return std::nullopt;
    // A void function gives an empty Value, which still fills the optional, so success differs
    // from a missing function.
    return (*function)(arguments);
}

void remove(Side side, std::string_view className, std::string_view name) {
    removeWhere([&](const Key& key) { return key.side == side && key.className == className && key.name == name; });
}

void removeAll(Side side) {
    removeWhere([&](const Key& key) { return key.side == side; });
}

} // namespace java
