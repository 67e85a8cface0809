/*
 * Joins the spell and item inventories into one map, each under its own save key, and hands import
 * and wipe on to both.
 */
#include "data/PlayerInventory.h"

using namespace engine;

Value PlayerInventory::exportData() {
    ValueMap map;
    map[m_spells.getSaveKey()] = m_spells.exportData();
    map[m_items.getSaveKey()] = m_items.exportData();
    return map;
}

bool PlayerInventory::importData(const Value& value) {
    // Anything but a map is refused before either part is changed.
    if (!value.isMap()) {
        return false;
    }
    m_spells.importData(value.asValueMap().get(m_spells.getSaveKey()));
    m_items.importData(value.asValueMap().get(m_items.getSaveKey()));
    return true;
}

std::string PlayerInventory::getSaveKey() const {
    return "inventory";
}

void PlayerInventory::wipeData() {
    m_spells.wipeData();
    m_items.wipeData();
    ZVLoadableData::wipeData();
}
