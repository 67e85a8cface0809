#pragma once

#include <json/value.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace gameserver {

Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members);

/// Nothing unless the text is exactly one JSON object, nested no deeper than 32.
std::optional<Json::Value> parseObject(std::string_view text);

/// The most values, keys included, that one document from outside may hold.
constexpr std::size_t MAX_JSON_VALUES = 10'000;

/// For what a client sends: also nothing for more than MAX_JSON_VALUES values, which are counted before any is built.
std::optional<Json::Value> parseLimitedObject(std::string_view text);
std::string toText(const Json::Value& value);

/// Throws std::runtime_error when the file cannot be read.
std::string readFile(const std::filesystem::path& path);

} // namespace gameserver
