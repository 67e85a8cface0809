#pragma once

#include "engine/io/Value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A JSON object with typed getters and setters. Unlike a ValueMap it reads strictly: a key that is
/// missing or holds another JSON type gives the fallback.
class JsonDictionary {
public:
    JsonDictionary() = default;
    explicit JsonDictionary(ValueMap entries) : m_entries(std::move(entries)) {}
    JsonDictionary(const JsonDictionary&) = default;
    JsonDictionary(JsonDictionary&&) = default;
    JsonDictionary& operator=(const JsonDictionary&) = default;
    JsonDictionary& operator=(JsonDictionary&&) = default;
    virtual ~JsonDictionary() = default;

    /// Replaces the entries. Text that is not a JSON object leaves none and gives false.
    bool parse(std::string_view json);
    /// Compact, keys in byte order, ending in one line feed.
    std::string toString() const;
    /// Indented, one entry a line.
    std::string toStyledString() const;

    bool empty() const { return m_entries.empty(); }
    std::size_t size() const { return m_entries.size(); }
    bool contains(std::string_view key) const { return m_entries.contains(key); }
    std::vector<std::string> getKeys() const;
    const ValueMap& getEntries() const { return m_entries; }

    void set(const std::string& key, Value value);
    void set(const std::string& key, const JsonDictionary& object);
    /// Appends to the array under the key, starting one when there is none.
    void append(const std::string& key, Value value);
    void append(const std::string& key, const JsonDictionary& object);
    void remove(const std::string& key) { m_entries.erase(key); }
    void clear() { m_entries.clear(); }

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    JsonDictionary getObject(std::string_view key) const;

    const ValueVector& getArray(std::string_view key) const { return m_entries.getVector(key); }
    /// The elements of an array that are of the wanted type.
    std::vector<int> getInts(std::string_view key) const;
    std::vector<std::string> getStrings(std::string_view key) const;
    std::vector<JsonDictionary> getObjects(std::string_view key) const;

private:
    ValueMap m_entries;
};

} // namespace engine
