/*
 * Stores integers along with a type letter kept in a side map under the same key, and reads back
 * letters and texts.
 */
#include "shell/dev/ZVDictionary.h"

#include <cstdio>

void ZVDictionary::setValue(int value, const std::string& key) {
    std::puts("SET INT OBJECT");
    // A key written only through the ValueMap base gets no letter, so getValueType() reports it as
    // UNKNOWN_TYPE.
    m_types[key] = INTEGER_TYPE;
    (*this)[key] = value;
}

char ZVDictionary::getValueType(const std::string& key) const {
    const auto found = m_types.find(key);
    return found == m_types.end() ? UNKNOWN_TYPE : found->second;
}

std::string ZVDictionary::getValue(const std::string& key) const {
    return get(key).isString() ? getString(key) : std::string();
}
