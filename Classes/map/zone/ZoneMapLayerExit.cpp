/*
 * Ends a zone visit by completion or by forfeit. Each path blocks the HUD, shows a panel and goes
 * on in that panel's callback. showZoneComplete leads to zoneCompleteFinished, which pays out the
 * session, records the progress, saves, and leaves for the world map or the shop. zoneForfeitBegan
 * leads to zoneForfeitEnded, which hands the screen back or drops the session through abandonZone.
 * The order inside zoneCompleteFinished matters, because its helpers read the current zone, the
 * highest zone and the session before these are overwritten or paid out.
 */
#include "battleui/loadout/PreBattleNode.h"
#include "battleui/result/BattleResult.h"
#include "data/PlayerData.h"
#include "data/PlayerSpellInventory.h"
#include "data/ProgressData.h"
#include "data/RewardRecordData.h"
#include "data/content/ZVLookup.h"
#include "data/content/ZoneData.h"
#include "liveops/AnalyticsEvent.h"
#include "map/hud/HUDLayer.h"
#include "map/panels/ZoneComplete.h"
#include "map/session/UniqueIdCache.h"
#include "map/session/ZoneSessionData.h"
#include "map/zone/ZoneMap.h"
#include "map/zone/ZoneMapLayer.h"
#include "map/zone/ZoneWorld.h"
#include "rurered/RUReredManager.h"
#include "server/ServerAPI.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/popups/LayerBlocker.h"
#include "shop/ShopManager.h"
#include "social/GateKeys.h"
#include "social/SocialServices.h"

#include <algorithm>
#include <iostream>

using namespace engine;
using TutorialSequence = ZVTutorial::Sequence;

namespace {

constexpr auto FULL_COMPLETION = RewardRecordData::ZoneType::FullCompletion;

constexpr int VILLAGE_ZONE = 0;
constexpr int SECOND_ZONE = 4;
// Zones below this number count as early ones in winStatusFor.
constexpr int FIRST_LATER_ZONE = 6;
constexpr int FIRST_BOSS_ZONE = 15;

// The first number is how many campaign zones must be fully completed, not the number of a zone.
constexpr std::pair<int, AchievementId> FULL_COMPLETION_ACHIEVEMENTS[] = {{10, AchievementId::ClearAllMonsters10},
                                                                          {32, AchievementId::ClearAllMonsters32},
                                                                          {52, AchievementId::ClearAllMonsters52}};
/// What PlayerData::getTowerUnlockedState() holds for a tower that has just opened.
constexpr std::pair<const char*, int> TOWER_UNLOCKED_STATES[] = {
    {"forest", 1}, {"water", 3}, {"fire", 5}, {"chaos", 7}};

// The click, confirm and cancel events share one funnel, so a change to its name here moves all
// three together.
void trackForfeit(const std::string& name) {
    AnalyticsEvent(name).levelZone().value(1).funnel("Forfeit_In_Zone").withZoneAndBattle().send();
}

// Finishes the current sequence if it is one of the three that end by leaving a zone; during
// another sequence nothing happens. One call completes at most one sequence.
void completeTutorialSequence(PlayerData& player) {
    if (player.inTutorialSequence(TutorialSequence::LeaveVillage, nullptr) ||
        player.inTutorialSequence(TutorialSequence::CompleteFirstZone, nullptr) ||
        player.inTutorialSequence(TutorialSequence::CompleteSecondZone, nullptr)) {
        player.completeCurrentTutorialSequence();
    }
}

void reachGate(PlayerData& player) {
    const ZoneData& zone = *player.getZoneData();
    const std::string& gate = zone.getGate();
    if (gate.empty()) {
        return;
    }
    // The gate becomes the current one, and is reported, when the zone is the highest one reached.
    // A replay of an earlier zone must not bring an old gate back.
    if (zone.getZoneId() == player.getMaxZone()) {
        player.setCurrentGate(gate);
        AnalyticsEvent("Gate_Reached")
            .level(GateKeys::getIdForGateKey(gate))
            .value(1)
            .funnel("Social_Gate")
            .with("Gate_ID", gate)
            .with("Zone_ID", zone.getUID())
            .send();
        std::cout << "Zone " << zone.getZoneId() << " ends at the gate " << gate << '\n';
    }
    // Tested apart from the branch above, so replaying the zone before a gate that is still
    // current counts as well.
    if (gate == player.getCurrentGate()) {
        player.setPlayedZoneBeforeGate(true);
    }
}

// Must run before the session is paid out, since the boss achievement depends on this visit's
// refill coins: zone 15 with a single coin spent posts nothing.
void postZoneAchievement(const PlayerData& player) {
    SocialServices* services = SocialServices::getInstance();
    const int zone = player.getZoneData()->getZoneId();
    if (zone == VILLAGE_ZONE) {
        services->postAchievement(AchievementId::ClearTutorialVillage);
    } else if (zone == SECOND_ZONE) {
        services->postAchievement(AchievementId::ClearZone2);
    } else if (zone == FIRST_BOSS_ZONE && player.getZoneSessionData()->refillCoinSpent == 0) {
        services->postAchievement(AchievementId::LikeABoss);
    }
}

// Relies on zoneCompleteFinished having recorded the current zone first; if that zone is not fully
// completed, there is nothing new to count.
void postFullCompletionAchievements(const PlayerData& player) {
    const RewardRecordData& record = *player.getRewardRecordData();
    if (!record.hasZoneId(player.getCurrentZoneId(), FULL_COMPLETION)) {
        return;
    }
    int count = 0;
    for (int zone = FIRST_CAMPAIGN_ZONE; zone < player.getMaxZone(); ++zone) {
        count += record.hasZoneId(player.getIdCache()->addZoneId(zone), FULL_COMPLETION);
    }
    SocialServices* services = SocialServices::getInstance();
    // Each threshold that has been reached is posted, also ones passed earlier: a count of 32
    // posts the achievements for 10 and 32, but not the one for 52.
    for (const auto& [needed, achievement] : FULL_COMPLETION_ACHIEVEMENTS) {
        if (count >= needed) {
            services->postAchievement(achievement);
        }
    }
    services->saveAchievementData();
}

// The lookup gives the next unlock counted from this zone, which may belong to a later zone, so
// its zone must match too. If "water" opens at this very zone the result is 3; if it opens further
// on, or the tower is not in the table, it is 0.
int towerStateUnlockedBy(int zone) {
    int unlockZone = ZVLookup::NO_ZONE;
    std::string tower;
    ZVApp::getLookup()->getNextTowerUnlockFromZone(zone, unlockZone, tower);
    for (const auto& [name, state] : TOWER_UNLOCKED_STATES) {
        if (unlockZone == zone && tower == name) {
            return state;
        }
    }
    return 0;
}

void reportScore(const PlayerData& player) {
    const auto stars = std::ranges::count_if(
        player.getStars(), [&](const StarData& goal) { return player.isStarIdComplete(goal.getId()); });
    // The zone number comes from the zone data, because the caller has already set the current
    // zone to NO_ZONE.
    ServerAPI::Zone().saveScoreAsync({std::to_string(player.getZoneData()->getZoneId()),
                                      player.getZoneSessionData()->scoreSubtotal, static_cast<int>(stars)});
    player.saveCurrentZoneToDatabaseAsync();
}

void leaveForShop() {
    ShopManager* shop = ZVApp::getShopManager();
    shop->setShopOpenedFromZoneUnlock(true);
    shop->setShopMode(ShopManager::ShopMode::Normal);
    ZVApp::layerManager()->replaceWithLayer(ZVLayerType::Shop, ZVLayerType::WorldMap);
}

} // namespace

void ZoneMapLayer::showZoneComplete() {
    PlayerData* player = ZVApp::playerData();
    setMapHeld(true);
    ZVApp::layerManager()->getHUD()->hideLaunchButton();
    setHudBlocked(true, true, true);

    const RewardRecordData* record = player->getRewardRecordData();
    // The record is not written until zoneCompleteFinished, so this test tells the first full
    // completion from a replay, which earns no second bonus.
    if (m_zoneMap->isFullyCompleted() && !record->hasZoneId(player->getCurrentZoneId(), FULL_COMPLETION)) {
        player->getZoneSessionData()->accrueZoneFullCompletion();
    }

    // The shade and panel are built on the first call and held by handles. At 2001 over 2000, the
    // panel stands above its shade.
    if (!m_zoneComplete) {
        m_zoneCompleteBlocker = createShade("ZoneCompleteBlocker");
        m_zoneCompleteBlocker->setEnabled(true);
        addChild(m_zoneCompleteBlocker, ZONE_COMPLETE_BLOCKER_Z);
        m_zoneComplete = ZoneComplete::create();
        addChild(m_zoneComplete, ZONE_COMPLETE_Z);
    }
    m_zoneComplete->completionCallback = guarded(this, &ZoneMapLayer::zoneCompleteFinished);
    m_zoneComplete->start();
    RUReredManager::getInstance()->play("se_clear_zone");
}

// Needs maxZone as it was before this win. The last zone gives CAMPAIGN_WON while maxZone has not
// passed it, and ZONE_WON on a later replay. Otherwise zone 5 is still an early win and zone 6 is
// not.
int ZoneMapLayer::winStatusFor(int zone, int maxZone) {
    if (zone == LAST_CAMPAIGN_ZONE && maxZone <= LAST_CAMPAIGN_ZONE) {
        return CAMPAIGN_WON;
    }
    return zone < FIRST_LATER_ZONE ? EARLY_ZONE_WON : ZONE_WON;
}

void ZoneMapLayer::zoneCompleteFinished(bool shopChosen) {
    m_zoneCompleteBlocker->setEnabled(false);
    m_zoneCompleteBlocker->removeFromParent();

    PlayerData& player = *ZVApp::playerData();
    // Both numbers are copied first because the player's own values are overwritten below, while
    // the win status and the tower unlock still need the old ones.
    const int zone = player.getCurrentZone();
    const int maxZone = player.getMaxZone();
    // False on a replay and for the last campaign zone, which has no zone after it to open.
    const bool opensNextZone = zone == maxZone && zone < LAST_CAMPAIGN_ZONE;
    completeTutorialSequence(player);
    reachGate(player);
    postZoneAchievement(player);

    // Recorded only now, with the pay: the bonus is not saved, so a restart during the panels must earn it again.
    if (m_zoneMap->isFullyCompleted()) {
        player.getRewardRecordData()->addZone(player.getCurrentZoneId(), FULL_COMPLETION);
    }
    player.getZoneSessionData()->liquidateAll();
    player.getRewardRecordData()->mergeTemp();
    // reachGate has run by now, so a gate that it has just set keeps the next zone from being
    // announced as unlocked.
    player.setNewZoneUnlockedFromLastGame(opensNextZone && player.getCurrentGate().empty());
    player.setZoneWinStatus(winStatusFor(zone, maxZone));
    SocialServices::getInstance()->saveAchievementData();
    postFullCompletionAchievements(player);
    if (opensNextZone) {
        player.setTowerUnlockedState(towerStateUnlockedBy(zone));
    }

    player.setHighestZoneCompleted(zone);
    player.setCurrentZone(ProgressData::NO_ZONE);
    player.setMaxZone(player.getZoneData()->getNextZone());
    player.getSpellInventory()->mergeTempUnlocks();
    // Saves after the progress, pay and spell unlocks are all in place, so that they are stored
    // together.
    player.saveDataLocalAndRemoteAsync();
    reportScore(player);

    if (shopChosen) {
        leaveForShop();
    } else {
        ZVApp::layerManager()->replaceWithLayer(ZVLayerType::WorldMap);
    }
}

void ZoneMapLayer::zoneForfeitBegan() {
    PlayerData* player = ZVApp::playerData();
    trackForfeit("Click_Forfeit");
    // The overlay is kept between uses but taken off the screen after each, hence the separate
    // parent check below. It is made even when no question will be asked, because zoneForfeitEnded
    // uses it either way.
    if (!m_forfeitOverlay) {
        m_forfeitOverlay = BattleResult::create(player, Battle::Type::Zone);
        m_forfeitOverlay->setVisible(false);
    }
    if (!m_forfeitOverlay->getParent()) {
        addChild(m_forfeitOverlay, FORFEIT_Z);
    }
    ZVApp::layerManager()->getHUD()->hideLaunchButton();
    setHudBlocked(true);
    if (m_preBattle && m_preBattle->isVisible()) {
        m_preBattle->doClose();
    }

    // Without session data there is nothing to lose, so the question is skipped and the forfeit
    // goes ahead as if confirmed.
    if (player->hasSessionData()) {
        showZoneForfeit();
    } else {
        zoneForfeitEnded(false);
    }
}

void ZoneMapLayer::showZoneForfeit() {
    hidePreBattle();
    m_forfeitOverlay->setVisible(true);
    m_forfeitOverlay->completionCallback = guarded(this, &ZoneMapLayer::zoneForfeitEnded);
    m_forfeitOverlay->showBattleForfeit();
}

// True means that the player stays in the zone; false gives it up.
void ZoneMapLayer::zoneForfeitEnded(bool stay) {
    m_forfeitOverlay->completionCallback = nullptr;
    m_forfeitOverlay->setVisible(false);
    m_forfeitOverlay->removeFromParent();
    if (!stay) {
        abandonZone();
        return;
    }
    trackForfeit("Cancel_Forfeit");
    ZVApp::layerManager()->getHUD()->showLaunchButton();
    setHudBlocked(false);
    // zoneForfeitBegan does not hold the map itself, but a forfeit chosen on the pre-battle screen
    // comes with the map still held by createPreBattle, so it is released here.
    setMapHeld(false);
}

void ZoneMapLayer::abandonZone() {
    PlayerData* player = ZVApp::playerData();
    // The spells that the tutorial lent are lost with the zone.
    if (player->hasMagicEnabled() && !player->hasCompletedTutorialSequence(TutorialSequence::CompleteSecondZone)) {
        player->unsetSelectedMagicId(SpellMode::Free);
        player->unsetSelectedMagicId(SpellMode::SoftCurrency);
    }
    // The event carries the zone and battle, so it is sent before the session data is cleared.
    trackForfeit("Confirm_Forfeit");
    player->clearSessionDataOnLoss(true);
    player->saveDataLocalAndRemoteAsync();
    ZVApp::layerManager()->replaceWithLayer(ZVLayerType::WorldMap);
    player->setZoneWinStatus(NOT_WON);
}
