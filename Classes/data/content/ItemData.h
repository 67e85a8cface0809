#pragma once

#include "data/content/ZVLoadableData.h"

#include <memory>
#include <string>

/// What weapons, shields, bags and personalities have in common: their texts and their picture.
class ItemData : public ZVLoadableData {
public:
    bool importData(const engine::Value& value) override;

    const std::string& getName() const { return m_name; }
    const std::string& getshortName() const { return m_shortName; }
    const std::string& getFlavorText() const { return m_flavorText; }
    const std::string& getTexturePath() const { return m_texturePath; }
    /// The catalogue id: set by the record's owner, not read from its file.
    const std::string& getItemID() const { return m_itemId; }
    void setItemID(const std::string& id) { m_itemId = id; }
    const std::string& getItemSubType() const { return m_itemSubType; }
    void setItemSubType(const std::string& type) { m_itemSubType = type; }
    const engine::ValueMap& getRawMap() const { return m_rawMap; }
    bool isLoaded() const { return m_loaded; }

    virtual void unload();
    /// Takes back the changes made for one battle.
    virtual void revert() = 0;
    /// A new record of the same class that has the battle values and nothing else.
    virtual std::unique_ptr<ItemData> clone() const = 0;

private:
    std::string m_name;
    std::string m_shortName;
    std::string m_flavorText;
    std::string m_texturePath;
    std::string m_itemId;
    std::string m_itemSubType;
    engine::ValueMap m_rawMap;
    bool m_loaded = false;
};
