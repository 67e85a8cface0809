#pragma once

#include "engine/core/Create.h"
#include "engine/core/Ref.h"
#include "engine/io/Value.h"

#include <map>
#include <string>

/// A prototype dictionary that records the type of each value as a letter.
class ZVDictionary : public engine::Ref, public engine::ValueMap {
public:
    static constexpr char INTEGER_TYPE = 'i';
    static constexpr char UNKNOWN_TYPE = '\0';

    static ZVDictionary* create() { return engine::autoreleased<ZVDictionary>(); }

    void setValue(int value, const std::string& key);
    char getValueType(const std::string& key) const;
    /// Empty unless the key holds a text.
    std::string getValue(const std::string& key) const;

private:
    std::map<std::string, char> m_types;
};
