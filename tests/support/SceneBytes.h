/*
 * Turns a scene written as JSON into tagged bytes, so that tests can spell compiled scenes
 * readably. `compileScene` parses the text and puts the header before what `encode` builds by
 * recursion.
 */
#pragma once

#include "engine/io/JsonDictionary.h"

#include <bit>
#include <stdexcept>

namespace scenebytes {

// Lowest byte first, whatever the machine's own order: 258 becomes 2, 1, 0, 0.
inline std::string word(std::uint32_t number) {
    return {static_cast<char>(number), static_cast<char>(number >> 8), static_cast<char>(number >> 16),
            static_cast<char>(number >> 24)};
}

inline std::string encode(const engine::Value& value) {
    using Type = engine::Value::Type;
    std::string bytes;
    switch (value.getType()) {
    // Null has no tag of its own and is written by what `asBool` gives for it.
    case Type::Null:
    case Type::Bool:
        return value.asBool() ? "T" : "F";
    case Type::Integer:
        return "I" + word(value.asInt());
    case Type::Real:
        return "R" + word(std::bit_cast<std::uint32_t>(value.asFloat()));
    case Type::String:
        return "S" + word(value.asString().size()) + value.asString();
    case Type::Vector:
        for (const engine::Value& element : value.asValueVector()) {
            bytes += encode(element);
        }
        // The count is of elements, not bytes, so a reader has to decode each element to find the
        // end.
        return "A" + word(value.asValueVector().size()) + bytes;
    case Type::Map:
        for (const auto& [key, entry] : value.asValueMap()) {
            // Keys carry a length but no "S" tag, as they can only be strings.
            bytes += word(key.size()) + key + encode(entry);
        }
        return "M" + word(value.asValueMap().size()) + bytes;
    }
    return bytes;
}

} // namespace scenebytes

/// The compiled form of a scene spelt as JSON.
inline std::string compileScene(std::string_view json) {
    engine::JsonDictionary scene;
    if (!scene.parse(json)) {
        throw std::invalid_argument("the test's scene is not JSON");
    }
    return "ZVS1" + scenebytes::encode(scene.getEntries());
}
