/*
 * Packs lists of items into texts of limited length and unpacks them again. appendItem collects
 * items in a component, starting a new chunk when the current one is full; the component then
 * becomes a single text or an array of texts, and readItems accepts either shape.
 */
#include "data/SaveDataUtils.h"

#include "shell/util/Utils.h"
#include "shell/util/ZVPrint.h"

using namespace engine;

namespace SaveDataUtils {

bool appendSaveSVComponent(const std::string& item, std::size_t maxLength, const std::string& separator,
                           SaveData::SVComponent* component) {
    if (!component) {
        return false;
    }
    // The separator counts too. With a limit of 10 and "1234,567," in current, adding "89" would
    // make 9 + 2 + 1 = 12, so the 9 characters are finished and "89," starts the next chunk. Items
    // are not split between chunks.
    if (component->current.size() + item.size() + separator.size() > maxLength) {
        component->finished.emplace_back(component->current);
        component->current.clear();
    }
    component->current.append(item).append(separator);
    return true;
}

Value convertToValueFromSVComponent(SaveData::SVComponent* component, bool emptyAsNull) {
    if (!component || (component->finished.empty() && component->current.empty())) {
        return emptyAsNull ? Value() : Value("");
    }
    if (component->finished.empty()) {
        return component->current;
    }
    ValueVector chunks = component->finished;
    if (!component->current.empty()) {
        chunks.emplace_back(component->current);
    }
    return chunks;
}

ValueVector convertToVectorFromRawSaveValueComponent(const Value& value) {
    // Wraps a single text in an array so that readers need only one loop.
    return value.isString() ? ValueVector(1, value) : value.asValueVector();
}

void appendSaveMapWithSVComponent(ValueMap& map, const std::string& key, SaveData::SVComponent* component,
                                  bool skipEmpty) {
    if (Value value = convertToValueFromSVComponent(component, skipEmpty); !value.isNull()) {
        map.emplace(key, std::move(value));
    }
}

void appendItem(SaveData::SVComponent& component, const std::string& item) {
    appendSaveSVComponent(item, ZVPrint::maxStringLength(), ",", &component);
}

std::vector<std::string> readItems(const Value& value) {
    std::vector<std::string> items;
    for (const Value& chunk : convertToVectorFromRawSaveValueComponent(value)) {
        for (std::string& item : Utils::stripComponents(chunk.asString(), ',')) {
            // Every written item ends in a separator, so an empty piece can follow the last one
            // and must not become an item.
            if (!item.empty()) {
                items.push_back(std::move(item));
            }
        }
    }
    return items;
}

Value savedNumber(int number) {
    return std::to_string(number);
}

} // namespace SaveDataUtils
