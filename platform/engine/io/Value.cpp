/*
 * Stores one property-list value in a variant and converts it when it is read. Number reads go
 * through asInt64 and asDouble, which hand text to leadingNumber; the ValueMap getters look up an
 * entry with get() and then use the same conversions. The type is the variant's index, so the Type
 * enum and the variant's alternatives must keep the same order. Containers sit behind unique_ptr,
 * which is why copying, moving and comparing are written by hand.
 */
#include "engine/io/Value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Gives the fewest digits that read back as the same number. The longest double takes 24
// characters, so the buffer suffices; to_chars adds no terminator, and its returned pointer marks
// the end.
template <typename T>
std::string shortestText(T number) {
    std::array<char, 32> buffer{};
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), number).ptr};
}

/// The number that the text starts with, or 0. Independent of the locale.
template <typename T>
T leadingNumber(std::string_view text) {
    // from_chars accepts neither leading spaces nor a plus sign. For text made only of these the
    // search gives npos, which min turns into the full length, leaving nothing to parse and 0 as
    // the result.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    T number{};
    // Parsing stops at the first character that does not fit: " +12.5px" gives 12.5 as a double
    // and 12 as an integer. A number out of range leaves the 0 in place.
    std::from_chars(text.data(), text.data() + text.size(), number);
    if constexpr (std::is_floating_point_v<T>) {
        // Words such as "infinite" and "nanny" are text, not numbers.
        return std::isfinite(number) ? number : 0;
    }
    return number;
}

// Casting a double outside the 64-bit range is undefined, so it is clamped just inside 2^63, about
// 9.22e18. Infinity ends at the limit, and -12.5 becomes -12.
std::int64_t truncated(double number) {
    constexpr double limit = 9.2e18;
    return std::isnan(number) ? 0 : static_cast<std::int64_t>(std::clamp(number, -limit, limit));
}

} // namespace

const Value Value::null;

Value::Value() = default;
Value::Value(bool value) : m_data(value) {}
Value::Value(IntegerTag, std::int64_t value) : m_data(value) {}
// Widened through its decimal text, so that 0.1f is written as 0.1.
Value::Value(float value) : m_data(leadingNumber<double>(shortestText(value))) {}
Value::Value(double value) : m_data(value) {}
// A null pointer becomes empty text, not a null value.
Value::Value(const char* value) : m_data(std::string(value ? value : "")) {}
Value::Value(std::string_view value) : m_data(std::string(value)) {}
Value::Value(std::string value) : m_data(std::move(value)) {}
Value::Value(ValueVector value) : m_data(std::make_unique<ValueVector>(std::move(value))) {}
Value::Value(ValueMap value) : m_data(std::make_unique<ValueMap>(std::move(value))) {}
Value::~Value() = default;

// Plain alternatives are copied as they are. A unique_ptr cannot be, so its container is cloned,
// which copies the whole tree below it.
Value::Value(const Value& other) {
    std::visit(
        [this]<typename T>(const T& held) {
            if constexpr (std::is_copy_constructible_v<T>) {
                m_data = held;
            } else {
                m_data = std::make_unique<typename T::element_type>(*held);
            }
        },
        other.m_data);
}

// Swapping with the fresh, null m_data leaves the source null. A defaulted move would leave it
// with an empty unique_ptr, which the copy constructor and the container accessors would
// dereference.
Value::Value(Value&& other) noexcept {
    m_data.swap(other.m_data);
}

Value& Value::operator=(const Value& other) {
    // The copy is complete before the old content goes, so assigning a value from inside this
    // one's own container works.
    return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept {
    // Taken out first: the source may live inside the container being replaced.
    Value taken(std::move(other));
    // The old content moves into the local and is destroyed on return.
    m_data.swap(taken.m_data);
    return *this;
}

bool Value::asBool() const {
    if (const auto* text = std::get_if<std::string>(&m_data)) {
        return *text != "0" && *text != "false";
    }
    // Null and containers count as 0 here, and so as false.
    return asDouble() != 0;
}

int Value::asInt() const {
    using Limits = std::numeric_limits<int>;
    // Clamped before narrowing: 3000000000 gives 2147483647 instead of wrapping round.
    return static_cast<int>(std::clamp<std::int64_t>(asInt64(), Limits::min(), Limits::max()));
}

// Integers and text do not pass through a double, which is exact only up to 2^53. Text is cut
// where the integer ends, so "12.5" gives 12 and "1e3" gives 1.
std::int64_t Value::asInt64() const {
    switch (getType()) {
    case Type::Integer:
        return std::get<std::int64_t>(m_data);
    case Type::String:
        return leadingNumber<std::int64_t>(std::get<std::string>(m_data));
    default:
        return truncated(asDouble());
    }
}

float Value::asFloat() const {
    return static_cast<float>(asDouble());
}

double Value::asDouble() const {
    switch (getType()) {
    case Type::Bool:
        return std::get<bool>(m_data) ? 1 : 0;
    case Type::Integer:
        return static_cast<double>(std::get<std::int64_t>(m_data));
    case Type::Real:
        return std::get<double>(m_data);
    case Type::String:
        return leadingNumber<double>(std::get<std::string>(m_data));
    default:
        return 0;
    }
}

std::string Value::asString() const {
    switch (getType()) {
    case Type::Bool:
        return asBool() ? "true" : "false";
    case Type::Integer:
        return std::to_string(asInt64());
    // Beyond 9.2e18 the clamped integer no longer equals the number, so 1e19 takes the shortest
    // form.
    case Type::Real:
        // Whole numbers are spelled out: the shortest form of 100000 is "1e+05", which reads back as 1.
        return static_cast<double>(asInt64()) == asDouble() ? std::to_string(asInt64()) : shortestText(asDouble());
    case Type::String:
        return std::get<std::string>(m_data);
    default:
        return {};
    }
}

const ValueVector& Value::asValueVector() const {
    // Static, so that the returned reference outlives the call.
    static const ValueVector empty;
    return isVector() ? *std::get<std::unique_ptr<ValueVector>>(m_data) : empty;
}

const ValueMap& Value::asValueMap() const {
    static const ValueMap empty;
    return isMap() ? *std::get<std::unique_ptr<ValueMap>>(m_data) : empty;
}

// The reference points into this value and ends when the value is assigned another one.
ValueVector& Value::editValueVector() {
    if (!isVector()) {
        *this = ValueVector();
    }
    return *std::get<std::unique_ptr<ValueVector>>(m_data);
}

ValueMap& Value::editValueMap() {
    if (!isMap()) {
        *this = ValueMap();
    }
    return *std::get<std::unique_ptr<ValueMap>>(m_data);
}

// Comparing two unique_ptr would compare addresses, so containers are compared by content.
// Otherwise the types must match too: integer 1 differs from real 1.0.
bool Value::operator==(const Value& other) const {
    if (isVector() && other.isVector()) {
        return asValueVector() == other.asValueVector();
    }
    if (isMap() && other.isMap()) {
        return asValueMap() == other.asValueMap();
    }
    return m_data == other.m_data;
}

const Value& ValueMap::get(std::string_view key) const {
    // The map's transparent comparison lets find take the view without building a string.
    const auto entry = find(key);
    return entry == end() ? Value::null : entry->second;
}

bool ValueMap::getBool(std::string_view key, bool fallback) const {
    const Value& value = get(key);
    return value.isNull() ? fallback : value.asBool();
}

int ValueMap::getInt(std::string_view key, int fallback) const {
    const Value& value = get(key);
    // The fallback does not cover text that is no number: "abc" gives 0.
    return value.isNull() ? fallback : value.asInt();
}

std::int64_t ValueMap::getInt64(std::string_view key, std::int64_t fallback) const {
    const Value& value = get(key);
    return value.isNull() ? fallback : value.asInt64();
}

float ValueMap::getFloat(std::string_view key, float fallback) const {
    const Value& value = get(key);
    return value.isNull() ? fallback : value.asFloat();
}

double ValueMap::getDouble(std::string_view key, double fallback) const {
    const Value& value = get(key);
    return value.isNull() ? fallback : value.asDouble();
}

std::string ValueMap::getString(std::string_view key, std::string_view fallback) const {
    const Value& value = get(key);
    return value.isNull() ? std::string(fallback) : value.asString();
}

const ValueMap& ValueMap::getMap(std::string_view key) const {
    // A missing key yields an empty map, so nested lookups can be chained without checks.
    return get(key).asValueMap();
}

const ValueVector& ValueMap::getVector(std::string_view key) const {
    return get(key).asValueVector();
}

std::vector<int> ValueMap::getInts(std::string_view key) const {
    std::vector<int> numbers;
    for (const Value& value : getVector(key)) {
        // Elements that are no numbers become 0 and are not skipped, so indexes still match the
        // source vector.
        numbers.push_back(value.asInt());
    }
    return numbers;
}

std::vector<std::string> ValueMap::getStrings(std::string_view key) const {
    std::vector<std::string> texts;
    for (const Value& value : getVector(key)) {
        texts.push_back(value.asString());
    }
    return texts;
}

} // namespace engine
