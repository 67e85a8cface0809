/*
 * Derives signatures from the type each value holds, never from its contents.
 */
#include "java/Types.h"

#include <array>

namespace java {

const char* typeCode(const Value& value) {
    // Follows the order of Value's alternatives: a float has index 4 and gives "F".
    static constexpr std::array<const char*, std::variant_size_v<Value>> CODES = {
        "V", "Z", "I", "J", "F", "Ljava/lang/String;", "[B", "[Ljava/lang/String;"};
    return CODES[value.index()];
}

std::string signatureOf(const Arguments& arguments, const Value& result) {
    std::string signature = "(";
    for (const Value& argument : arguments)
        signature += typeCode(argument);
    return signature + ")" + typeCode(result);
}

} // namespace java
