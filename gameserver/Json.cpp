#include "gameserver/Json.h"

#include "system/Files.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>
#include <stdexcept>

namespace gameserver {

namespace {

constexpr int MAX_NESTING = 32;

Json::CharReaderBuilder strictReaders() {
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    builder["stackLimit"] = MAX_NESTING;
    return builder;
}

Json::StreamWriterBuilder compactWriters() {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return builder;
}

} // namespace

Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    Json::Value result(Json::objectValue);
    for (const auto& [key, value] : members) {
        result[key] = value;
    }
    return result;
}

std::optional<Json::Value> parseObject(std::string_view text) {
    thread_local const std::unique_ptr<Json::CharReader> reader(strictReaders().newCharReader());
    Json::Value value;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr) && value.isObject()) {
            return value;
        }
    } catch (const Json::Exception&) {
        // Nested too deeply: no better than any other malformed text.
    }
    return std::nullopt;
}

std::string toText(const Json::Value& value) {
    thread_local const Json::StreamWriterBuilder writers = compactWriters();
    return Json::writeString(writers, value);
}

std::string readFile(const std::filesystem::path& path) {
    std::optional<std::string> bytes = sys::Files::read(path);
    if (!bytes) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return std::move(*bytes);
}

} // namespace gameserver
