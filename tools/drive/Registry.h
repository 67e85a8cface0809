#pragma once

#include <map>
#include <string>

namespace drive {

/// Makes a struct with a `name` add itself to a list, so that a new one needs only a file of its own:
///
///     const Registered<Command> fight({"fight", "", playBattle});
template <class Entry>
struct Registered {
    Registered(Entry entry) {
        const std::string name = entry.name;
        all().insert_or_assign(name, std::move(entry));
    }

    /// By name.
    static std::map<std::string, Entry>& all() {
        static std::map<std::string, Entry> entries;
        return entries;
    }
};

} // namespace drive
