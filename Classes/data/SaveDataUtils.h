#pragma once

#include "engine/io/Value.h"

#include <cstddef>
#include <string>
#include <vector>

namespace SaveData {

/// A long list on its way into the save file, cut into texts of a bounded length.
struct SVComponent {
    std::string current;
    engine::ValueVector finished;
};

} // namespace SaveData

namespace SaveDataUtils {

bool appendSaveSVComponent(const std::string& item, std::size_t maxLength, const std::string& separator,
                           SaveData::SVComponent* component);
/// One text, or an array of texts when the list took several.
engine::Value convertToValueFromSVComponent(SaveData::SVComponent* component, bool emptyAsNull);
engine::ValueVector convertToVectorFromRawSaveValueComponent(const engine::Value& value);
/// Leaves an entry that the map already has under the key.
void appendSaveMapWithSVComponent(engine::ValueMap& map, const std::string& key, SaveData::SVComponent* component,
                                  bool skipEmpty);

/// Appends with the save file's own separator and text length.
void appendItem(SaveData::SVComponent& component, const std::string& item);
/// The non-empty items of a list that was written with appendItem.
std::vector<std::string> readItems(const engine::Value& value);

/// The save file holds every scalar as text.
engine::Value savedNumber(int number);

} // namespace SaveDataUtils
