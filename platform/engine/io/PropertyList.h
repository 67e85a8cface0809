#pragma once

#include "engine/io/Value.h"

#include <string>
#include <string_view>

/// XML property lists, both ways. Safe from any thread.
namespace engine::PropertyList {

/// What every written list starts with.
inline constexpr std::string_view xmlDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";

/// The root value, or null when the text is not a well-formed property list.
Value parse(std::string_view text);
/// The root dictionary; empty when the text is malformed or its root is something else.
ValueMap parseMap(std::string_view text);
/// Null entries are left out.
std::string write(const ValueMap& root);

} // namespace engine::PropertyList
