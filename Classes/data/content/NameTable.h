#pragma once

#include <array>
#include <cstddef>
#include <string_view>

/// The names that content and save files give to an enumeration: a value is the position of its name.
template <std::size_t Count>
using NameTable = std::array<std::string_view, Count>;

template <class Enum, std::size_t Count>
constexpr Enum valueForName(const NameTable<Count>& names, std::string_view name, Enum unlisted) {
    for (std::size_t index = 0; index < Count; ++index) {
        if (names[index] == name) {
            return static_cast<Enum>(index);
        }
    }
    return unlisted;
}

template <class Enum, std::size_t Count>
constexpr std::string_view nameForValue(const NameTable<Count>& names, Enum value, std::string_view unlisted = {}) {
    const auto index = static_cast<std::size_t>(value);
    return index < Count ? names[index] : unlisted;
}
