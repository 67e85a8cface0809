// What the end of a battle reports.

#include "battle/BattleManager.h"
#include "battle/combatant/BattleSettings.h"
#include "battle/combatant/BattleStats.h"
#include "data/PlayerData.h"
#include "data/content/BagData.h"
#include "data/content/ShieldData.h"
#include "data/content/WeaponData.h"
#include "liveops/AnalyticsEvent.h"
#include "liveops/KontagentData.h"
#include "map/session/ZoneSessionData.h"
#include "shell/ZVApp.h"
#include "shop/ShopManager.h"

#include <sstream>

namespace {

// Gathers what a finished battle reports and sends it as analytics events. The main report is for
// single-player battles and differs between tower battles, which give tower and floor, and others,
// which give the first or a later play-through. Asking for the play-through also records it, so a
// second report of the same battle would count as a repeat. Two short funnel events, for reviving
// and forfeiting, share one helper.
std::string itemIdOf(const ZVLoadableData* item, ItemType type) {
    return ZVApp::getShopManager()->getItemIdByResoucePath(item->getResourcePath(), type);
}

// The player must have statistics, as they are read without a test. The casts keep the division
// from dropping the fraction: 45 of 60 gives "75", and 20 of 60 gives "33.3333".
std::string startingHealthPercent(const BattlePlayer& player) {
    const int health = player.getStats()->getRecordForKey(BattleStats::Keys::StartingHealth);
    std::ostringstream text;
    text << static_cast<float>(health) / static_cast<float>(player.getMaxHealth()) * 100;
    return text.str();
}

/// Also remembers that the battle has now been played.
const char* notePlayThrough(KontagentData& record, const std::string& battleId) {
    if (record.hasBattleId(battleId)) {
        return "Not_First_Play_Through";
    }
    record.addBattleId(battleId);
    return "First_Time_Play";
}

void reportFunnel(const char* name, const char* funnel) {
    AnalyticsEvent(name).levelZone().value(1).funnel(funnel).withZoneAndBattle().send();
}

} // namespace

void BattleManager::reportBattleExperience(const char* outcome) const {
    // This also protects startingHealthPercent, since only single-player battles keep the
    // statistics it reads.
    if (!m_settings->isSinglePlayer()) {
        return;
    }
    const PlayerData* profile = ZVApp::playerData();
    const BattlePlayer& player = *getPlayerFromActive();
    const std::string battleId = profile->getCurrentBattleId();
    const bool inTower = m_settings->getBattleType() == Battle::Type::Tower;

    AnalyticsEvent event(outcome);
    event.value(1);
    if (inTower) {
        event.subtypes("Battle_Experience", profile->getCurrentTower(), battleId);
        event.with("Floor_ID", profile->getCurrentFloor());
    } else {
        // The call changes the stored record even though this method is const. Tower battles never
        // get here and so leave the record as it is. The third subtype takes a prefix: id "7"
        // becomes "Battle_7".
        event.subtypes("Battle_Experience", notePlayThrough(*profile->getKontagentData(), battleId),
                       "Battle_" + battleId);
    }
    event.with("Magic_Used_HC", m_magicUsedHC);
    event.with("Magic_Used_Free", m_magicUsedFree);
    event.with("Magic_Used_SC", m_magicUsedSC);
    // A tower reports how many revives remain, while other battles report the revive used in this
    // one.
    if (inTower) {
        event.with("Revives_Left", profile->getZoneSessionData()->revivesRemaining);
    } else {
        event.with("Revive_Used", m_reviveUsed);
    }
    // The weapon, shield and bag must all be present, as itemIdOf asks each for its resource path
    // without a null test.
    event.with("Weapon_Equipped", itemIdOf(player.getWeaponData(), ItemType::weapon));
    event.with("Shield_Equipped", itemIdOf(player.getShieldData(), ItemType::shield));
    event.with("Bag_Equipped", itemIdOf(player.getBagData(), ItemType::bag));
    event.with("Pct_Health_At_Start", startingHealthPercent(player));
    event.send();
}

void BattleManager::reportReviveFunnel(const char* name) {
    reportFunnel(name, "Revive_In_Zone");
}

void BattleManager::reportForfeitFunnel(const char* name) {
    reportFunnel(name, "Forfeit_In_Battle");
}
