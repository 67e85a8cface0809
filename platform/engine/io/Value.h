#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class Value;
class ValueMap;
using ValueVector = std::vector<Value>;

/// One entry of a property list. It keeps the type it was given and converts loosely on reading:
/// text and numbers both ways, 12.5 to 12, other text to 0.
class Value {
public:
    enum class Type { Null, Bool, Integer, Real, String, Vector, Map };

    static const Value null;

    Value();
    Value(bool value);
    template <typename T>
    requires(std::integral<T> || std::is_enum_v<T>) Value(T value)
        : Value(IntegerTag{}, static_cast<std::int64_t>(value)) {}
    Value(float value);
    Value(double value);
    Value(const char* value);
    Value(std::string_view value);
    Value(std::string value);
    Value(ValueVector value);
    Value(ValueMap value);
    /// Stops a pointer from silently becoming a bool.
    Value(const void*) = delete;

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    /// A vector value of every element of a range.
    template <typename Range>
    static Value vectorOf(const Range& range) {
        return ValueVector(std::begin(range), std::end(range));
    }

    Type getType() const { return static_cast<Type>(m_data.index()); }
    bool isNull() const { return getType() == Type::Null; }
    bool isBool() const { return getType() == Type::Bool; }
    bool isInteger() const { return getType() == Type::Integer; }
    bool isNumber() const { return isInteger() || getType() == Type::Real; }
    bool isString() const { return getType() == Type::String; }
    bool isVector() const { return getType() == Type::Vector; }
    bool isMap() const { return getType() == Type::Map; }

    /// Text is false only for "0" and "false".
    bool asBool() const;
    /// Saturates at the limits of an int.
    int asInt() const;
    std::int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;

    /// Empty when the value is of another type.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    /// For changing in place. A value of another type first becomes an empty container.
    ValueVector& editValueVector();
    ValueMap& editValueMap();

    bool operator==(const Value& other) const;

private:
    struct IntegerTag {};
    using Data = std::variant<std::monostate, bool, std::int64_t, double, std::string, std::unique_ptr<ValueVector>,
                              std::unique_ptr<ValueMap>>;

    Value(IntegerTag, std::int64_t value);

    Data m_data;
};

/// A property-list dictionary: a std::map in key order, with lookups that neither insert nor throw.
/// The fallback answers for a key that is absent or null; anything else converts loosely.
class ValueMap : public std::map<std::string, Value, std::less<>> {
public:
    using map::map;

    /// Value::null when absent.
    const Value& get(std::string_view key) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    /// These are empty when the key is absent or holds another type.
    const ValueMap& getMap(std::string_view key) const;
    const ValueVector& getVector(std::string_view key) const;
    std::vector<int> getInts(std::string_view key) const;
    std::vector<std::string> getStrings(std::string_view key) const;
};

} // namespace engine
