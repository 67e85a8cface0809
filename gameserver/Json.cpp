#include "gameserver/Json.h"

#include "system/Files.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>
#include <stdexcept>

namespace gameserver {

namespace {

constexpr int MAX_NESTING = 32;

// Counts the values of a document, and its nesting, without building it: the reader's tree costs some hundred bytes
// for each value, so a body of a few megabytes of "0," would otherwise cost gigabytes. Strings are skipped whole, so
// that brackets and commas inside them count for nothing. Malformed text is left for the reader to refuse.
bool withinLimits(std::string_view text) {
    std::size_t values = 1;
    int depth = 0;
    bool inString = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        if (inString) {
            if (character == '\\') {
                ++index;
            } else if (character == '"') {
                inString = false;
            }
            continue;
        }
        switch (character) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > MAX_NESTING) {
                return false;
            }
            break;
        case ']':
        case '}':
            --depth;
            break;
        case ',':
        case ':':
            if (++values > MAX_JSON_VALUES) {
                return false;
            }
            break;
        default:
            break;
        }
    }
    return true;
}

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

std::optional<Json::Value> parseLimitedObject(std::string_view text) {
    if (!withinLimits(text)) {
        return std::nullopt;
    }
    return parseObject(text);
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
