#pragma once

#include "java/Function.h"

#include <optional>
#include <string_view>

/// The bridge between the game and its host. The host defines methods and the game calls them; the game registers
/// natives and the host calls those. Either is found by class, name and signature, and runs on the caller's thread.
///
///     java::defineMethod(ACTIVITY, "hashPassword", [](const std::string& text, const std::string& salt) {...});
///     auto hash = java::call<std::string>(ACTIVITY, "hashPassword", text, salt).value_or("");
///
/// A signature is never spelt out: it follows from the C++ types (see java::Value), so a call whose types differ from
/// the definition's finds no method. A class has one object, so its static and instance methods are called alike.
namespace java {

enum class Side { Host, Native };

/// Replaces an earlier function of the same name and signature.
void define(Side side, std::string_view className, std::string_view name, Function function);
bool exists(Side side, std::string_view className, std::string_view name, std::string_view signature);
/// Nothing when no function has that name and the signature made of these arguments and this type of result.
std::optional<Value> invoke(Side side, std::string_view className, std::string_view name, const Arguments& arguments,
                            const Value& resultType);
/// Takes away every function of that name.
void remove(Side side, std::string_view className, std::string_view name);
void removeAll(Side side);

/// Gives an optional result, or for void a bool; either is false when the function is missing.
template <class Result, class... Args>
auto invokeTyped(Side side, std::string_view className, std::string_view name, Args&&... args) {
    auto result = invoke(side, className, name, {Value(std::forward<Args>(args))...}, sample<Result>());
    if constexpr (std::is_void_v<Result>)
        return result.has_value();
    else
        return result ? std::optional<Result>(std::get<Result>(std::move(*result))) : std::nullopt;
}

inline void defineMethod(std::string_view className, std::string_view name, Function function) {
    define(Side::Host, className, name, std::move(function));
}

template <class Result = void, class... Args>
auto call(std::string_view className, std::string_view name, Args&&... args) {
    return invokeTyped<Result>(Side::Host, className, name, std::forward<Args>(args)...);
}

inline void registerNative(std::string_view className, std::string_view name, Function function) {
    define(Side::Native, className, name, std::move(function));
}

template <class Result = void, class... Args>
auto callNative(std::string_view className, std::string_view name, Args&&... args) {
    return invokeTyped<Result>(Side::Native, className, name, std::forward<Args>(args)...);
}

} // namespace java
