/*
 * Converts between JSON text and a ValueMap, with the JSON library's own tree as the step between.
 * Parsing builds that tree and copies it through fromJson into m_entries; writing goes back
 * through objectToJson and toJson. The library's types stay inside this file. The getters work on
 * m_entries alone: each looks up a value, tests its type and returns either the converted value or
 * the fallback.
 */
#include "engine/io/JsonDictionary.h"

#include <json/json.h>

namespace engine {
namespace {

// Declared ahead because objectToJson and toJson call each other for nested values.
Json::Value toJson(const Value& value);

Json::Value objectToJson(const ValueMap& map) {
    Json::Value object(Json::objectValue);
    for (const auto& [key, entry] : map) {
        object[key] = toJson(entry);
    }
    return object;
}

Json::Value toJson(const Value& value) {
    switch (value.getType()) {
    case Value::Type::Null:
        // Leaves the switch for the empty value at the end, which the library writes as null.
        break;
    case Value::Type::Bool:
        return value.asBool();
    case Value::Type::Integer:
        // Names the library's own 64-bit type: where std::int64_t is a different type, its
        // constructors would be ambiguous.
        return Json::Int64{value.asInt64()};
    case Value::Type::Real:
        return value.asDouble();
    case Value::Type::String:
        return value.asString();
    case Value::Type::Vector: {
        Json::Value array(Json::arrayValue);
        for (const Value& element : value.asValueVector()) {
            array.append(toJson(element));
        }
        return array;
    }
    case Value::Type::Map:
        return objectToJson(value.asValueMap());
    }
    return {};
}

Value fromJson(const Json::Value& json) {
    switch (json.type()) {
    case Json::nullValue:
        break;
    case Json::booleanValue:
        return json.asBool();
    case Json::intValue:
    case Json::uintValue:
        // An unsigned number may be too large for 64 signed bits. 9223372036854775807 still fits
        // and stays an integer; 9223372036854775808 becomes a double, which cannot hold every
        // integer of that size exactly.
        return json.isInt64() ? Value(json.asInt64()) : Value(json.asDouble());
    case Json::realValue:
        return json.asDouble();
    case Json::stringValue:
        return json.asString();
    case Json::arrayValue: {
        ValueVector vector;
        for (const Json::Value& element : json) {
            vector.push_back(fromJson(element));
        }
        return vector;
    }
    case Json::objectValue: {
        ValueMap map;
        for (auto entry = json.begin(); entry != json.end(); ++entry) {
            map[entry.name()] = fromJson(*entry);
        }
        return map;
    }
    }
    return {};
}

// Empty indentation puts the whole object on one line; other text is repeated for each level of
// nesting.
std::string writeJson(const ValueMap& entries, const char* indentation) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = indentation;
    writer["emitUTF8"] = true;
    // Counted in significant digits. With 15, 0.1 is written as 0.1; with 17 it would come out as
    // 0.10000000000000001.
    writer["precision"] = 15;
    return Json::writeString(writer, objectToJson(entries)) + '\n';
}

} // namespace

bool JsonDictionary::parse(std::string_view json) {
    // Cleared before anything can fail, so each early return leaves the dictionary empty and no
    // old entries survive.
    m_entries.clear();
    Json::CharReaderBuilder builder;
    // Without this the reader would stop after the first value and accept text such as {"a":1} x.
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    try {
        // Valid JSON with another root, such as [1], is refused here as well. No error text is
        // asked for, hence the null last argument.
        if (!reader->parse(json.data(), json.data() + json.size(), &root, nullptr) || !root.isObject()) {
            return false;
        }
    } catch (const Json::Exception&) {
        // Thrown for nesting beyond the library's limit.
        return false;
    }
    m_entries = std::move(fromJson(root).editValueMap());
    return true;
}

std::string JsonDictionary::toString() const {
    return writeJson(m_entries, "");
}

std::string JsonDictionary::toStyledString() const {
    return writeJson(m_entries, "   ");
}

std::vector<std::string> JsonDictionary::getKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : m_entries) {
        keys.push_back(entry.first);
    }
    return keys;
}

void JsonDictionary::set(const std::string& key, Value value) {
    m_entries[key] = std::move(value);
}

// Stores the entries as they are now; later changes to the object do not show up here.
void JsonDictionary::set(const std::string& key, const JsonDictionary& object) {
    set(key, Value(object.m_entries));
}

void JsonDictionary::append(const std::string& key, Value value) {
    m_entries[key].editValueVector().push_back(std::move(value));
}

void JsonDictionary::append(const std::string& key, const JsonDictionary& object) {
    append(key, Value(object.m_entries));
}

bool JsonDictionary::getBool(std::string_view key, bool fallback) const {
    // A missing key needs no check of its own, because what get returns for it fails the type
    // test. The other getters for single values rely on this too.
    const Value& value = m_entries.get(key);
    return value.isBool() ? value.asBool() : fallback;
}

int JsonDictionary::getInt(std::string_view key, int fallback) const {
    const Value& value = m_entries.get(key);
    // Only the JSON type is tested, and the conversion is left to Value. The text "5" is not a
    // number and gives the fallback.
    return value.isNumber() ? value.asInt() : fallback;
}

std::int64_t JsonDictionary::getInt64(std::string_view key, std::int64_t fallback) const {
    const Value& value = m_entries.get(key);
    return value.isNumber() ? value.asInt64() : fallback;
}

double JsonDictionary::getDouble(std::string_view key, double fallback) const {
    const Value& value = m_entries.get(key);
    return value.isNumber() ? value.asDouble() : fallback;
}

std::string JsonDictionary::getString(std::string_view key, std::string_view fallback) const {
    const Value& value = m_entries.get(key);
    return value.isString() ? value.asString() : std::string(fallback);
}

JsonDictionary JsonDictionary::getObject(std::string_view key) const {
    return JsonDictionary(m_entries.getMap(key));
}

// Elements of other types are skipped without leaving a gap: [1, "x", 3] gives 1 and 3, so
// positions in the result may differ from those in the array. getStrings and getObjects do the
// same.
std::vector<int> JsonDictionary::getInts(std::string_view key) const {
    std::vector<int> numbers;
    for (const Value& element : getArray(key)) {
        if (element.isNumber()) {
            numbers.push_back(element.asInt());
        }
    }
    return numbers;
}

std::vector<std::string> JsonDictionary::getStrings(std::string_view key) const {
    std::vector<std::string> texts;
    for (const Value& element : getArray(key)) {
        if (element.isString()) {
            texts.push_back(element.asString());
        }
    }
    return texts;
}

std::vector<JsonDictionary> JsonDictionary::getObjects(std::string_view key) const {
    std::vector<JsonDictionary> objects;
    for (const Value& element : getArray(key)) {
        if (element.isMap()) {
            // Each result is a dictionary of its own, so changing one leaves this dictionary as it
            // was.
            objects.emplace_back(element.asValueMap());
        }
    }
    return objects;
}

} // namespace engine
