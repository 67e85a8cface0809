/*
 * Joins the count, newness and unlock state of each spell in one map keyed by spell id. The map is
 * empty after construction; loadDefaultData fills it from the catalogue and importData from a
 * save, and both end in populateMissingEntries.
 */
#pragma once

#include "data/PlayerSpellItem.h"
#include "data/content/ZVLoadableData.h"

#include <map>
#include <string>

/// The casts owned and the unlock state of every spell.
class PlayerSpellInventory : public ZVLoadableData {
public:
    engine::Value exportData() override;
    bool importData(const engine::Value& value) override;
    std::string getSaveKey() const override;
    void wipeData() override;

    void loadDefaultData() { populateMissingEntries(); }
    void populateMissingEntries();

    /// Each returns the new count, which has no floor. Awards and purchases save the profile.
    int awardSpell(const std::string& id, int count);
    int awardSpells(const std::string& id, int count) { return awardSpell(id, count); }
    int purchaseSpell(const std::string& id) { return awardSpell(id, 1); }
    int consumeSpell(const std::string& id);
    int refundSpell(const std::string& id);
    int getCountForSpell(const std::string& id) const;

    bool getNewStatusForSpell(const std::string& id) const;
    void setVisited(const std::string& id);

    /// Unlocked either way.
    bool getUnlockedStatusForSpell(const std::string& id) const;
    // Asks for one kind of unlock alone: a spell that is only permanently unlocked gives false
    // when temporary is true.
    bool getUnlockedStatusForSpell(const std::string& id, bool temporary) const;
    void setTempUnlockedStatusForSpell(const std::string& id);
    void setPermanentUnlockedStatusForSpell(const std::string& id);
    void mergeTempUnlocks();
    void revertTempUnlocks();
    bool hasTempData() const;

    void printData() const {}

private:
    // Null when there is no record. The pointer dangles once importData or wipeData clears the
    // map.
    const PlayerSpellItem* find(const std::string& id) const;

    std::map<std::string, PlayerSpellItem> m_spells;
};
