/*
 * Takes the player from a tapped opponent or chest to the battle, the loot, or back to the map.
 * createPreBattle keeps the character in m_target, holds the map and HUD, and opens the pre-battle
 * node; the node's answer arrives in preBattleCompleted, which hides it and picks the branch. Node
 * and shade are built at the first meeting and afterwards hidden and shown again, so the target,
 * tip and callback are set anew each time. Going back releases the map and HUD directly, while a
 * chest does so at the end of the loot sequence.
 */
#include "battle/spells/AbilityData.h"
#include "battleui/loadout/PreBattleNode.h"
#include "data/PlayerData.h"
#include "map/hud/HUDLayer.h"
#include "map/hud/MapUI.h"
#include "map/hud/ZoneHealth.h"
#include "map/zone/ZoneMap.h"
#include "map/zone/ZoneMapLayer.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/popups/LayerBlocker.h"
#include "shell/widgets/ZVControlButton.h"
#include "tutorial/story/StoryLayer.h"

#include <optional>

using namespace engine;

namespace {

struct BossStory {
    const char* name;
    int zone;
    int chapter;
};

constexpr BossStory BOSS_STORIES[] = {{"FOREST TITAN", 15, 3},
                                      {"SEABANE", 28, 6},
                                      {"DOPPELGANGER", 33, 8},
                                      {"HORNED HYDRA", 41, 9},
                                      {"NIGHTMARE", 54, 11}};

// Name and zone must both match: "FOREST TITAN" gives chapter 3 in zone 15 and no story elsewhere.
// The names are compared as text, so they must stay equal to what getName() returns.
std::optional<int> chapterBefore(const CharacterData& opponent, int zone) {
    for (const BossStory& story : BOSS_STORIES) {
        if (opponent.getName() == story.name && zone == story.zone) {
            return story.chapter;
        }
    }
    return std::nullopt;
}

// An opponent with the Camo ability counts too, so its tip does not give it away. This concerns
// the tip alone; preBattleCompleted asks getIsChest() and sends such an opponent to battle.
bool looksLikeChest(const CharacterData& character) {
    const AbilityData* ability = character.getAbilityData();
    return character.getIsChest() || (ability && ability->getType() == AbilityData::Type::Camo);
}

// Sets the launch button and the status book together so that they do not show different modes.
// The cast needs both ContentMode enums to share their numbers.
void turnBookTo(StatusBook::ContentMode mode) {
    HUDLayer* hud = ZVApp::layerManager()->getHUD();
    hud->setLaunchButtonMode(mode);
    hud->setStatusBookContentMode(mode, static_cast<UserStatsContent::ContentMode>(mode), false);
}

// Handed to doOpen as a callback, so the gauge is looked up when it runs and may be absent by
// then.
void showHealthWarning() {
    if (ZoneHealth* gauge = ZVApp::layerManager()->getHUD()->getZoneHealth()) {
        gauge->showHealthWarning();
    }
}

} // namespace

// The character must not be null, as choosing the tip reads it at once, and it must outlive the
// screen, because m_target does not own it.
void ZoneMapLayer::createPreBattle(CharacterData* character) {
    PlayerData* player = ZVApp::playerData();
    RUReredManager::getInstance()->play("se_menu_slide");
    setMapHeld(true);
    m_target = character;
    if (player->inTutorialSequence(ZVTutorial::Sequence::MeetFirstOpponent)) {
        player->completeCurrentTutorialSequence();
        player->saveDataLocal();
    }
    ZVApp::layerManager()->setPreviousLayer(ZVLayerType::WorldMap);
    showPreBattleBlocker();
    setHudBlocked(true, false, true);

    const bool overrideTip = chooseNotificationText();
    player->validateSelectedMagicIds();
    preparePreBattleNode(overrideTip);
    // The button leaves first; its callback then turns the book to the opponent and brings the
    // button back, so the change of mode happens while it is away.
    ZVApp::layerManager()->getHUD()->hideLaunchButton(
        guarded(this, &ZoneMapLayer::preBattleLaunchButtonTransitionedIn));

    m_preBattle->completionCallback = guarded(this, &ZoneMapLayer::preBattleCompleted);
    m_preBattle->setVisible(true);
    m_preBattle->doOpen(showHealthWarning);
    // Keeps running while the screen is open; hidePreBattle must unschedule it.
    schedule(&ZoneMapLayer::hidePreBattleCloseMarkUnderPopups);
}

void ZoneMapLayer::hidePreBattleCloseMarkUnderPopups(float /*seconds*/) {
    if (ZVControlButton* close = m_preBattle ? m_preBattle->getCloseButton() : nullptr) {
        close->setVisible(!ZVApp::layerManager()->isShowingPopup());
    }
}

void ZoneMapLayer::showPreBattleBlocker() {
    // The shade shares the depth PRE_BATTLE_Z with the node, so it is added first to lie beneath
    // it.
    if (!m_preBattleBlocker) {
        m_preBattleBlocker = createShade("ZoneMapLayer");
        addChild(m_preBattleBlocker, PRE_BATTLE_Z);
    }
    m_preBattleBlocker->setEnabled(true);
    m_preBattleBlocker->setVisible(true);
}

/// False leaves the tip to the pre-battle screen.
bool ZoneMapLayer::chooseNotificationText() {
    // The chest test comes first, so a chest met before the first village is completed still gets
    // the chest tip.
    if (looksLikeChest(*m_target)) {
        m_notificationText = ZVApp::stringForKey("default_chest_tip_text");
        return true;
    }
    if (!ZVApp::playerData()->hasCompletedTutorialVillage1()) {
        m_notificationText = ZVApp::stringForKey("default_battle_tip_text");
        return true;
    }
    return false;
}

void ZoneMapLayer::preparePreBattleNode(bool overrideTip) {
    if (m_preBattle) {
        m_preBattle->setOverrideTip(overrideTip);
        m_preBattle->setData(m_target);
        m_preBattle->setLocalZOrder(PRE_BATTLE_Z);
    } else {
        m_preBattle = PreBattleNode::createCCB(m_target, Battle::Type::Zone);
        m_preBattle->setOverrideTip(overrideTip);
        m_preBattle->setPosition(ZVApp::screenCenter());
        m_preBattle->setAttributeText(m_attributeText);
        addChild(m_preBattle, PRE_BATTLE_Z);
    }
    // Without an override m_notificationText may still hold the tip of an earlier meeting, so it
    // is not passed on.
    if (overrideTip) {
        m_preBattle->setNotificationText(m_notificationText);
    }
}

void ZoneMapLayer::preBattleLaunchButtonTransitionedIn() {
    HUDLayer* hud = ZVApp::layerManager()->getHUD();
    turnBookTo(StatusBook::ContentMode::Opponent);
    hud->showLaunchButton();
    // Refill chips can still be used.
    if (ZoneHealth* gauge = hud->getZoneHealth()) {
        gauge->setBlocked(false, false);
    }
}

// Also called by showZoneForfeit, possibly before there is a node, hence the check. The shade
// needs none of its own, because createPreBattle makes it before the node.
void ZoneMapLayer::hidePreBattle() {
    unschedule(&ZoneMapLayer::hidePreBattleCloseMarkUnderPopups);
    if (m_preBattle) {
        // The scheduled check may have hidden the close mark under a popup, and it no longer runs
        // to bring it back.
        if (ZVControlButton* close = m_preBattle->getCloseButton()) {
            close->setVisible(true);
        }
        m_preBattle->setVisible(false);
        m_preBattleBlocker->setVisible(false);
        m_preBattleBlocker->setEnabled(false);
    }
}

void ZoneMapLayer::preBattleCompleted(int result) {
    hidePreBattle();
    switch (result) {
    case PreBattleNode::NO_CHOICE:
        ZVApp::layerManager()->getHUD()->hideLaunchButton({}, true);
        break;
    case PreBattleNode::FORFEIT:
        zoneForfeitBegan();
        break;
    case PreBattleNode::BACK:
        returnFromPreBattle();
        break;
    case PreBattleNode::LAUNCH:
        if (m_target->getIsChest()) {
            openChest();
        } else {
            startBattle();
        }
        break;
    }
}

// Undoes what createPreBattle set up: the book returns to the stars, then the HUD and map are
// freed.
void ZoneMapLayer::returnFromPreBattle() {
    ZVApp::layerManager()->getStatusBook()->setEnabledContent(true, false, true);
    turnBookTo(StatusBook::ContentMode::Stars);
    setHudBlocked(false);
    setMapHeld(false);
}

void ZoneMapLayer::openChest() {
    PlayerData* player = ZVApp::playerData();
    LayerManager* layers = ZVApp::layerManager();
    layers->hideLoading();
    // A chest is opened without a battle, so the chosen spells are given back. This precedes the
    // save below, which then includes the refund.
    player->refundUnusedSpells();
    player->cleanupActiveSpells();
    player->validateSelectedMagicIds();
    if (player->consumeTarget(Battle::Type::Zone, m_target, player->getCurrentBattleId(), player->getCurrentNode(),
                              {.source = ZoneSession::RewardSource::Chest})) {
        player->saveDataLocal();
    }

    StatusBook* book = layers->getStatusBook();
    // The opponent page still describes the chest, so its data is dropped and the page marked for
    // rebuilding before the book turns to the stars.
    book->invalidateOpponentData();
    book->setContentDirtyForMode(StatusBook::ContentMode::Opponent);
    book->setContentMode(StatusBook::ContentMode::Stars);
    book->setEnabledContent(true, false, true);
    layers->getHUD()->setLaunchButtonMode(StatusBook::ContentMode::Stars);

    // Must be set before the call, since endLootSequence may run within it and refreshes the enemy
    // spots in this mode alone.
    m_lootSequenceMode = LOOT_SEQUENCE_REFRESH;
    runLootSequence();
}

void ZoneMapLayer::startBattle() {
    PlayerData* player = ZVApp::playerData();
    LayerManager* layers = ZVApp::layerManager();
    if (MapUI* topBar = layers->getHUD()->getMapUI()) {
        topBar->updateBonusCardBadge();
    }
    player->saveDataLocal();

    // The local pointer carries the opponent past the release below and on to the story or the
    // battle.
    CharacterData* opponent = m_target;
    m_zoneMap->releaseTargetEnemyData();
    const std::optional<int> chapter = chapterBefore(*opponent, player->getCurrentZone());
    // A story replaces this screen and receives the opponent, to go on from there. Otherwise the
    // battle is pushed on top and the zone screen stays beneath it.
    if (chapter && StoryLayer::shouldLoadStory(*chapter)) {
        layers->replaceWithLayer(ZVLayerType::Story);
        layers->loadStory(*chapter, opponent);
    } else {
        layers->createBattleLayer(player, opponent, ZVLayerStackTransition::Push, ZVLayerType::None);
    }
    player->setZoneWinStatus(NOT_WON);
}
