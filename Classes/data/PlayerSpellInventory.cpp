/*
 * Keeps one record per spell id in m_spells and turns that map into text values for the save file
 * and back. Methods that change a single record reach it with operator[], which creates a missing
 * one, while the const queries go through find and create nothing. Temporary unlocks gather in the
 * same records until mergeTempUnlocks makes them permanent or revertTempUnlocks drops them.
 */
#include "data/PlayerSpellInventory.h"

#include "data/PlayerData.h"
#include "data/content/MagicSpellCache.h"
#include "shell/ZVApp.h"

#include <algorithm>

using namespace engine;

Value PlayerSpellInventory::exportData() {
    // Filling in first gives every spell in the catalogue an entry in the exported map, even one
    // the player has never touched.
    populateMissingEntries();
    ValueMap map;
    for (const auto& [id, spell] : m_spells) {
        map[id] = spell.toString();
    }
    return map;
}

bool PlayerSpellInventory::importData(const Value& value) {
    // Checked before the clear, so a value of the wrong kind leaves the current records in place.
    if (!value.isMap()) {
        return false;
    }
    m_spells.clear();
    for (const auto& [id, text] : value.asValueMap()) {
        m_spells[id] = PlayerSpellItem::fromString(text.asString());
    }
    populateMissingEntries();
    return true;
}

std::string PlayerSpellInventory::getSaveKey() const {
    return "spells";
}

void PlayerSpellInventory::wipeData() {
    m_spells.clear();
    ZVLoadableData::wipeData();
}

void PlayerSpellInventory::populateMissingEntries() {
    for (const auto& [id, listing] : MagicSpellCache::getInstance()->getLookup()) {
        // Or-ing can only add an unlock: a spell the player has unlocked stays so when its listing
        // says locked. A record created here starts with count 0 and marked new.
        m_spells[id].unlocked |= listing.unlocked;
    }
}

const PlayerSpellItem* PlayerSpellInventory::find(const std::string& id) const {
    const auto found = m_spells.find(id);
    return found == m_spells.end() ? nullptr : &found->second;
}

int PlayerSpellInventory::awardSpell(const std::string& id, int count) {
    const int owned = m_spells[id].count += count;
    ZVApp::playerData()->saveDataLocal();
    return owned;
}

int PlayerSpellInventory::consumeSpell(const std::string& id) {
    // Changes the count in memory only, as refundSpell does; neither saves the profile.
    return --m_spells[id].count;
}

int PlayerSpellInventory::refundSpell(const std::string& id) {
    return ++m_spells[id].count;
}

int PlayerSpellInventory::getCountForSpell(const std::string& id) const {
    const PlayerSpellItem* spell = find(id);
    return spell ? spell->count : 0;
}

bool PlayerSpellInventory::getNewStatusForSpell(const std::string& id) const {
    const PlayerSpellItem* spell = find(id);
    // An id without a record counts as not new, although a record created for it later starts out
    // new.
    return spell && spell->isNew;
}

void PlayerSpellInventory::setVisited(const std::string& id) {
    m_spells[id].isNew = false;
}

bool PlayerSpellInventory::getUnlockedStatusForSpell(const std::string& id) const {
    const PlayerSpellItem* spell = find(id);
    return spell && (spell->unlocked || spell->tempUnlocked);
}

bool PlayerSpellInventory::getUnlockedStatusForSpell(const std::string& id, bool temporary) const {
    const PlayerSpellItem* spell = find(id);
    return spell && (temporary ? spell->tempUnlocked : spell->unlocked);
}

void PlayerSpellInventory::setTempUnlockedStatusForSpell(const std::string& id) {
    PlayerSpellItem& spell = m_spells[id];
    // A permanently unlocked spell gets no temporary mark; otherwise hasTempData would report an
    // unlock that a merge could not add to.
    if (!spell.unlocked) {
        spell.tempUnlocked = true;
    }
}

void PlayerSpellInventory::setPermanentUnlockedStatusForSpell(const std::string& id) {
    PlayerSpellItem& spell = m_spells[id];
    if (!spell.unlocked) {
        spell.unlocked = true;
        spell.clearTemp();
    }
}

void PlayerSpellInventory::mergeTempUnlocks() {
    for (auto& [id, spell] : m_spells) {
        spell.mergeTemp();
    }
}

void PlayerSpellInventory::revertTempUnlocks() {
    for (auto& [id, spell] : m_spells) {
        spell.clearTemp();
    }
}

bool PlayerSpellInventory::hasTempData() const {
    return std::ranges::any_of(m_spells, [](const auto& entry) { return entry.second.tempUnlocked; });
}
