#pragma once

#include "data/PlayerItemInventory.h"
#include "data/PlayerSpellInventory.h"

/// Everything the player owns, as one component of the save file.
class PlayerInventory : public ZVLoadableData {
public:
    /// Where the items load the equipped weapon, shield and bag; null for an inventory that is only looked at.
    explicit PlayerInventory(CharacterData* wearer = nullptr) : m_items(wearer) {}

    engine::Value exportData() override;
    bool importData(const engine::Value& value) override;
    std::string getSaveKey() const override;
    void wipeData() override;

    PlayerSpellInventory* getSpellInventory() { return &m_spells; }
    PlayerItemInventory* getItemInventory() { return &m_items; }
    int getRefillChip() const { return m_refillChips; }
    void setRefillChip(int count) { m_refillChips = count; }

private:
    PlayerSpellInventory m_spells;
    PlayerItemInventory m_items;
    int m_refillChips = 0;
};
