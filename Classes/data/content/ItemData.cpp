/*
 * Reads the texts that item records share from a property-list map and keeps the whole map for
 * later lookups.
 */
#include "data/content/ItemData.h"

bool ItemData::importData(const engine::Value& value) {
    if (!value.isMap()) {
        m_loaded = false;
        forgetResourcePath();
        return false;
    }
    m_rawMap = value.asValueMap();
    // An empty map counts as a failed import: the old texts stay, and subclasses stop before
    // reading their own values.
    m_loaded = !m_rawMap.empty();
    if (m_loaded) {
        m_name = m_rawMap.getString("name");
        m_shortName = m_rawMap.getString("shortName");
        m_flavorText = m_rawMap.getString("flavorText");
        m_itemSubType = m_rawMap.getString("type");
        m_texturePath = m_rawMap.getString("texture");
    }
    return m_loaded;
}

void ItemData::unload() {
    m_loaded = false;
    m_name.clear();
    m_shortName.clear();
    m_flavorText.clear();
    m_texturePath.clear();
    m_itemId.clear();
    m_itemSubType.clear();
    m_rawMap.clear();
    forgetResourcePath();
}
