#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace java {

using Bytes = std::vector<std::uint8_t>;
using Strings = std::vector<std::string>;

/// What can cross the bridge: V, Z, I, J, F, a string, a byte array and a string array.
using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string, Bytes, Strings>;
using Arguments = std::vector<Value>;

/// The first two parameters of every exported entry point. There is no virtual machine behind them: pass null.
struct Env;
struct Object;

/// The code of a value's type in a signature, such as "I" or "[B".
const char* typeCode(const Value& value);
/// The signature of a call with these arguments and a result of that type, such as "(IJ)V".
std::string signatureOf(const Arguments& arguments, const Value& result);

/// A value of the type that stands for T in a signature.
template <class T>
Value sample() {
    if constexpr (std::is_void_v<T>)
        return {};
    else
        return std::remove_cvref_t<T>{};
}

} // namespace java
