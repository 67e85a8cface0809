/*
 * Draws a prize for the current zone and stores it in the player's data, together with the whole
 * list of prizes. writePrizes loads m_dropTables first, since lookupPrize reads its tables from
 * there. If no table fits the zone, the player's data stays as it was.
 */
#include "data/PlayerData.h"
#include "data/content/ContentFile.h"
#include "data/content/MagicSpellCache.h"
#include "map/zone/PrizeRoll.h"
#include "map/zone/ZoneMap.h"
#include "map/zone/ZoneWorld.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"

using namespace engine;

namespace {

int rollPercent() {
    return Utils::randomInt(1, 100);
}

bool isSpellAvailable(const std::string& id) {
    return MagicSpellCache::getInstance()->isMagicAvailableForZone(id, ZVApp::playerData()->getCurrentZone());
}

} // namespace

void ZoneMap::writePrizes() {
    PlayerData* player = ZVApp::playerData();
    m_dropTables = readContentFile("plist/zones/PostZoneDropTables.plist");
    const ValueVector& tables = m_dropTables.getVector("ZonePrizes");
    // The search counts campaign zones from 1: zone 3 gives 3 - 3 + 1 = 1.
    const std::optional<int> table =
        PrizeRoll::findZoneTable(tables, player->getCurrentZone() - FIRST_CAMPAIGN_ZONE + 1);
    if (!table) {
        return;
    }
    // The stored id starts at 1 as well, so table 0 is saved as 1.
    player->setLastZonePrizeId(*table + 1);

    const ValueVector& entries = tables[*table].asValueMap().getVector("Prizes");
    if (const std::optional<int> won = PrizeRoll::findPrizeWon(entries, rollPercent())) {
        player->setPrizeWon(*won);
    }
    PlayerData::PrizeGroups prizes;
    for (const Value& entry : entries) {
        prizes.push_back(lookupPrize(entry.asValueMap().getString("Prize")));
    }
    player->setPrizes(prizes);
    player->saveDataLocalAndRemoteAsync();
}

std::vector<DailyBonusItemInfo> ZoneMap::lookupPrize(const std::string& name) const {
    // A name that is a number, such as "250", is an amount of coins; a result of 0 means the name
    // of a drop table.
    if (const auto amount = static_cast<int>(Utils::stoll(name))) {
        return {PrizeRoll::coins(amount)};
    }
    const bool restricted = m_dropTables.getMap("RestrictTable").getInt(name) != 0;
    return PrizeRoll::pickDrop(m_dropTables.getVector(name), rollPercent(), restricted ? isSpellAvailable : nullptr);
}
