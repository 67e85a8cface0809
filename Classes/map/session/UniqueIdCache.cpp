/*
 * Collects, for each zone, its uid, a spell, a golden creature's battle and whether shop items are
 * still to be unlocked. The first update() reads the content tables; later calls only refresh the
 * unlock flags, and only once the player has completed a higher zone. Filling goes through
 * entryFor, which adds entries on demand, while the public lookups are const and hand out copies.
 */
#include "map/session/UniqueIdCache.h"

#include "data/PlayerData.h"
#include "data/PlayerSpellInventory.h"
#include "data/RewardRecordData.h"
#include "data/content/MagicSpellCache.h"
#include "data/content/ZVLookup.h"
#include "map/session/IdUtils.h"
#include "shell/ZVApp.h"
#include "shop/ShopManager.h"

namespace {

// The first component is fixed at 0, so a uid depends on the zone alone.
std::string uidOf(int zone) {
    return IdUtils::zoneIdFromComponents(0, zone);
}

} // namespace

UniqueIdCache::Data::Data(int index, bool unlocks) : Data(index, uidOf(index), {}, {}, unlocks) {}

UniqueIdCache::Data::Data(int index, std::string golden, std::string magic)
    : Data(index, uidOf(index), std::move(golden), std::move(magic), false) {}

UniqueIdCache::Data::Data(int index, std::string uid, std::string golden, std::string magic, bool unlocks)
    : m_index(index), m_uid(std::move(uid)), m_golden(std::move(golden)), m_magic(std::move(magic)),
      m_unlocks(unlocks) {}

// The uid is rebuilt only when the index changes; the golden, magic and unlock values stay as they
// were.
void UniqueIdCache::Data::setIndex(int index) {
    if (index != m_index) {
        m_index = index;
        m_uid = uidOf(index);
    }
}

UniqueIdCache::Data& UniqueIdCache::entryFor(int zone) {
    // The first argument is the key, the second the index given to Data. An entry that exists is
    // returned unchanged.
    return m_entries.try_emplace(zone, zone).first->second;
}

void UniqueIdCache::update() {
    if (!m_filled) {
        m_filled = true;
        gatherSpells();
        gatherGoldenCreatures();
    }
    updateZoneUnlocks();
}

void UniqueIdCache::gatherSpells() {
    const MagicSpellCache* spells = MagicSpellCache::getInstance();
    const PlayerData* player = ZVApp::playerData();
    for (const auto& [id, spell] : spells->getLookup()) {
        entryFor(spell.zone).setMagic(id);
        if (!spell.isHC() && spells->isMagicAvailableForZone(id, player->getHighestZoneCompleted())) {
            player->getSpellInventory()->setPermanentUnlockedStatusForSpell(id);
        }
    }
}

void UniqueIdCache::gatherGoldenCreatures() {
    const engine::Value battles = ZVApp::getInfoForKey(ZVLookup::SUB_GOLD_FARMERS_KEY);
    for (const engine::Value& battle : battles.asValueVector()) {
        const std::string id = battle.asString();
        // Ids of any other length are skipped before they are split. Only the zone part is used,
        // so a later battle of the same zone replaces an earlier one.
        if (id.size() == IdUtils::BATTLE_ID_LENGTH) {
            int world = 0;
            int zone = 0;
            int spot = 0;
            IdUtils::battleIdToComponents(id, world, zone, spot);
            entryFor(zone).setGolden(id);
        }
    }
}

void UniqueIdCache::updateZoneUnlocks() {
    const PlayerData* player = ZVApp::playerData();
    // The mark starts at -1, so a highest zone of 0 still gets its first refresh. After a refresh
    // at 4, nothing is recomputed until the player reaches 5.
    if (m_highestZoneRefreshed >= player->getHighestZoneCompleted()) {
        return;
    }
    m_highestZoneRefreshed = player->getHighestZoneCompleted();
    const int zoneCount = ZVApp::getMaxZoneBounds();
    for (int zone = 0; zone < zoneCount; ++zone) {
        // This also creates the missing entries, so each zone below the bound can be looked up
        // afterwards.
        Data& entry = entryFor(zone);
        const bool hasItems = !ZVApp::getShopManager()->getUnlocksForZone(zone, true, true, true, true, true).empty();
        const bool rewarded =
            player->getRewardRecordData()->hasZoneId(entry.uid(), RewardRecordData::ZoneType::Completion);
        entry.setUnlocks(hasItems && !rewarded);
    }
}

bool UniqueIdCache::getZoneId(int zone, Data& entry) const {
    const auto found = m_entries.find(zone);
    // On a miss the caller's entry is left untouched, and addZoneId relies on that to return the
    // empty uid of a default Data.
    if (found == m_entries.end()) {
        return false;
    }
    entry = found->second;
    return true;
}

std::string UniqueIdCache::addZoneId(int zone) const {
    Data entry;
    getZoneId(zone, entry);
    return entry.uid();
}
