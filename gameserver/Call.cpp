#include "gameserver/Call.h"

#include <charconv>

namespace gameserver {

namespace {

void requireWellFormed(bool condition) {
    if (!condition) {
        throw Refusal{Error::Malformed};
    }
}

std::string checkedText(const Json::Value& value, std::size_t maxLength) {
    requireWellFormed(value.isString());
    std::string text = value.asString();
    requireWellFormed(text.size() <= maxLength && text.find('\0') == std::string::npos);
    return text;
}

} // namespace

Arguments::Arguments(const Json::Value& values) : m_values(values) {
    requireWellFormed(values.isObject() || values.isNull());
}

std::string Arguments::text(const char* key, std::size_t maxLength) const {
    return checkedText(m_values[key], maxLength);
}

std::string Arguments::nonEmptyText(const char* key, std::size_t maxLength) const {
    std::string value = text(key, maxLength);
    requireWellFormed(!value.empty());
    return value;
}

int Arguments::number(const char* key) const {
    requireWellFormed(m_values[key].isInt());
    return m_values[key].asInt();
}

bool Arguments::flag(const char* key) const {
    requireWellFormed(m_values[key].isBool());
    return m_values[key].asBool();
}

const Json::Value& Arguments::list(const char* key) const {
    requireWellFormed(!has(key) || m_values[key].isArray());
    return m_values[key];
}

std::vector<std::string> Arguments::texts(const char* key) const {
    std::vector<std::string> result;
    for (const Json::Value& element : list(key)) {
        result.push_back(checkedText(element, MAX_TEXT_LENGTH));
    }
    return result;
}

std::vector<Arguments> Arguments::objects(const char* key) const {
    std::vector<Arguments> result;
    for (const Json::Value& element : list(key)) {
        result.emplace_back(element);
    }
    return result;
}

std::string Arguments::textsAsJson(const char* key) const {
    return texts(key).empty() ? "[]" : toText(m_values[key]);
}

std::optional<std::int64_t> parseNumber(const std::string& text) {
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

Json::Value acknowledgement() {
    return object({{"result", true}});
}

} // namespace gameserver
