#pragma once

#include <json/value.h>

#include <string>

/// The small files in which the services remember things between runs.
namespace desktop::records {

/// On one line, with no line feed.
std::string toText(const Json::Value& value);
/// An empty object when the text does not hold an object.
Json::Value fromText(const std::string& text);
/// An empty object when the file is missing or does not hold an object.
Json::Value read(const std::string& path);
/// A failure is also told as a warning.
bool write(const std::string& path, const Json::Value& record);
/// 32 random hexadecimal digits, made on first use and kept in that file.
std::string lastingId(const std::string& path);

} // namespace desktop::records
