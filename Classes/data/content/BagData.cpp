/*
 * Keeps a bag's file values beside its battle values, so that a changed capacity can be taken
 * back.
 */
#include "data/content/BagData.h"

bool BagData::importData(const engine::Value& value) {
    if (!ItemData::importData(value)) {
        return false;
    }
    const engine::ValueMap& map = value.asValueMap();
    m_permanent = {map.getInt("capacity"), map.getInt("level")};
    m_current = m_permanent;
    return true;
}

void BagData::unload() {
    ItemData::unload();
    // The defaults are capacity 0 and level 1.
    m_permanent = {};
    m_current = {};
}

void BagData::revert() {
    // Capacity is enough, since setCapacity changes nothing else.
    m_current.capacity = m_permanent.capacity;
}

std::unique_ptr<ItemData> BagData::clone() const {
    auto copy = std::make_unique<BagData>();
    copy->m_current = m_current;
    copy->m_permanent = m_permanent;
    return copy;
}
