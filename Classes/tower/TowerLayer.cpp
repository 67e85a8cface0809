/*
 * Runs the tower screen by passing control between TowerMain, the pre-battle panel and the forfeit
 * overlay. TowerMain calls back with a target, createPreBattle opens the panel on it, and
 * preBattleCompleted turns the panel's result into a battle, a return to the page or a forfeit
 * question. The answer to that question goes back to TowerMain through forfeitResult. The HUD's
 * bar, gauge, launch button and status book are shared with the rest of the map, so each step here
 * sets them to suit what is on top.
 */
#include "tower/TowerLayer.h"

#include "battle/combatant/BattleSettings.h"
#include "battleui/loadout/PreBattleNode.h"
#include "battleui/result/BattleResult.h"
#include "data/PlayerData.h"
#include "map/hud/HUDLayer.h"
#include "map/hud/MapUI.h"
#include "map/hud/ZoneHealth.h"
#include "map/session/StarData.h"
#include "map/session/ZoneSessionData.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ScreenFactory.h"
#include "shell/ZVApp.h"
#include "shell/popups/LayerBlocker.h"
#include "tower/TowerMain.h"

using namespace engine;

namespace {

// The object exists for its constructor, which ties the class to the Tower layer type during
// static initialisation.
const ScreenRegistration<TowerLayer> registration(ZVLayerType::Tower);

// Black at 178 of 255, about 70 percent opaque.
const Color4B BLOCKER_COLOR{0, 0, 0, 178};
// TowerMain is added without a z-order and so lies at 0. The blocker covers it, the panel stands
// on the blocker, and the forfeit overlay covers both.
constexpr int BLOCKER_Z = 1;
constexpr int PRE_BATTLE_Z = 2;
constexpr int FORFEIT_Z = 3;

// There must be a HUD, as callers use the result unchecked. The bar, gauge and book that it hands
// out may be null and are tested.
HUDLayer* hud() {
    return ZVApp::layerManager()->getHUD();
}

void blockBar(bool blocked) {
    if (MapUI* bar = hud()->getMapUI()) {
        bar->setBlocked(blocked, false);
    }
}

void blockGauge(bool blocked, bool retract = false) {
    if (ZoneHealth* gauge = hud()->getZoneHealth()) {
        gauge->setBlocked(blocked, retract);
    }
}

void turnBookToOpponent() {
    hud()->setLaunchButtonMode(StatusBook::ContentMode::Opponent);
    hud()->setStatusBookContentMode(StatusBook::ContentMode::Opponent, UserStatsContent::ContentMode::PreBattle, false);
}

void trackForfeit(const char* name) {
    const PlayerData* player = ZVApp::playerData();
    AnalyticsEvent(name)
        .value(1)
        .funnel("Forfeit_In_Tower")
        .with("Tower_ID", player->getCurrentTower())
        .with("Floor", player->getCurrentFloor())
        .send();
}

} // namespace

// The visit is already restored when createCCB returns, but its entry action waits for the first
// doLayerResume, by which time the pre-battle callback is in place.
bool TowerLayer::init() {
    m_towerMain = TowerMain::createCCB();
    if (!m_towerMain) {
        return false;
    }
    m_towerMain->setPosition(ZVApp::screenCenter());
    m_towerMain->setPreBattleCallback(guarded(this, &TowerLayer::createPreBattle));
    addChild(m_towerMain);
    return true;
}

void TowerLayer::doResynchronizeCallables() {
    m_towerMain->resynchronizeCallables();
}

void TowerLayer::doResumeAudio() {
    RUReredManager::getInstance()->keepBGM(MusicLabel::Tower);
}

// The first resume starts the current state. A later one either finishes the prize movie that
// covered the screen or brings back the HUD of a floor in progress; on the floor list there is
// nothing to restore.
void TowerLayer::doLayerResume() {
    prepareStatusBook();
    if (!m_towerMain->getStarted()) {
        m_towerMain->start();
    } else if (m_towerMain->getMovieStarted()) {
        hud()->setVisible(true);
        m_towerMain->movieFinished();
    } else if (m_towerMain->getCurrentState() != TowerState::FloorSelect) {
        hud()->displayTowerHUD(true);
    }
    if (isPreBattleShown()) {
        hud()->showLaunchButtonWithContentMode(StatusBook::ContentMode::Opponent,
                                               UserStatsContent::ContentMode::PreBattle);
    }

    PlayerData* player = ZVApp::playerData();
    if (!player->getHasEnterTower()) {
        // Only the popup's closing enables the buttons again, so they are disabled only if it was
        // really shown.
        const bool shown = ZVApp::layerManager()->showPopupNotification(
            Popup::Type::TowerTutorial, guarded(this, &TowerLayer::helpPopupClosedCallback));
        m_towerMain->setButtonsEnabled(!shown);
        player->setHasEnterTower(true);
    }
}

void TowerLayer::prepareStatusBook() {
    StatusBook* book = hud()->getStatusBook();
    if (!book) {
        return;
    }
    book->setEnabledContent(false, book->getOpponentData() != nullptr, true);
    book->setData({}, book->getOpponentData(), ZVApp::playerData());
    book->setContentDirtyForMode(StatusBook::ContentMode::Player);
    book->updateContent(true);
    // A forfeit asked for in the book takes the same path as one chosen on the pre-battle panel.
    book->forfeitCallback = guarded(this, &TowerLayer::towerForfeitBegan);
}

void TowerLayer::helpPopupClosedCallback(const int& /*result*/) {
    m_towerMain->setButtonsEnabled(true);
}

// The panel is kept after its first use, so its existence alone doesn't tell whether it is open.
bool TowerLayer::isPreBattleShown() const {
    return m_preBattle && m_preBattle->isVisible();
}

void TowerLayer::setPreBattleBlockerShown(bool shown) {
    if (!m_preBattleBlocker) {
        const Size screen = ZVApp::screenSize();
        m_preBattleBlocker = LayerBlocker::create(BLOCKER_COLOR, screen.width, screen.height);
        m_preBattleBlocker->setName("TowerLayer");
        addChild(m_preBattleBlocker, BLOCKER_Z);
    }
    m_preBattleBlocker->setEnabled(shown);
    m_preBattleBlocker->setVisible(shown);
}

void TowerLayer::createPreBattle(CharacterData* target) {
    // launchBattle reads the target only after the panel has closed, so it is kept here.
    m_target = target;
    setPreBattleBlockerShown(true);
    if (m_preBattle) {
        m_preBattle->setData(target);
        m_preBattle->setLocalZOrder(PRE_BATTLE_Z);
    } else {
        m_preBattle = PreBattleNode::createCCB(target, Battle::Type::Tower);
        m_preBattle->setAttributeText(ZVApp::stringForKey("tip"));
        addChild(m_preBattle, PRE_BATTLE_Z);
    }
    const TowerOpponent* opponent = m_towerMain->getCurrentTowerOpponent();
    m_preBattle->setBoardMechanics(BoardEffects::Mechanics::resolveType(opponent->getBoardType()),
                                   BoardEffects::Mechanics::resolveBehavior(opponent->getBoardBehavior()));
    m_preBattle->setPosition(ZVApp::screenCenter());
    m_preBattle->setOverrideTip(false);

    blockBar(true);
    blockGauge(true, true);
    // The book turns to the opponent in the callback, once the button is out of sight, and only
    // then does the button return.
    hud()->hideLaunchButton(guarded(this, &TowerLayer::preBattleLaunchButtonTransitionedIn));
    m_preBattle->completionCallback = guarded(this, &TowerLayer::preBattleCompleted);
    m_preBattle->setVisible(true);
    m_preBattle->doOpen();
}

void TowerLayer::preBattleLaunchButtonTransitionedIn() {
    turnBookToOpponent();
    hud()->showLaunchButton();
    blockGauge(false);
}

// Panel and blocker are hidden before the result is handled. A forfeit chosen on the panel
// therefore finds isPreBattleShown() false and doesn't close the panel again. Any result other
// than the three named ones starts the battle.
void TowerLayer::preBattleCompleted(const int& result) {
    m_preBattle->setVisible(false);
    setPreBattleBlockerShown(false);
    switch (result) {
    case PreBattleNode::NO_CHOICE:
        m_towerMain->setButtonsEnabled(true);
        hud()->hideLaunchButton({}, true);
        break;
    case PreBattleNode::FORFEIT:
        towerForfeitBegan();
        break;
    case PreBattleNode::BACK:
        m_towerMain->setButtonsEnabled(true);
        if (StatusBook* book = hud()->getStatusBook()) {
            book->setEnabledContent(false, false, true);
        }
        turnBookToOpponent();
        blockBar(false);
        blockGauge(false);
        break;
    default:
        launchBattle();
        break;
    }
}

void TowerLayer::launchBattle() {
    PlayerData* player = ZVApp::playerData();
    const TowerOpponent* opponent = m_towerMain->getCurrentTowerOpponent();
    if (MapUI* bar = hud()->getMapUI()) {
        bar->updateBonusCardBadge();
    }
    player->saveDataLocal();
    player->setCurrentBattleId(opponent->getBattleId());
    player->setZoneWinStatus(0);
    // The revives come from the session and not from a fixed number, so the floor's limit runs on
    // from fight to fight.
    const BattleSettings settings("tower", opponent->getBoardType(), opponent->getBoardBehavior(),
                                  player->getZoneSessionData()->revivesRemaining, m_towerMain->getTowerSkin());
    // The frame has to give up the target before the battle layer is created, because the battle
    // then owns it.
    m_towerMain->handOverToBattle(m_target);
    ZVApp::layerManager()->createBattleLayer(player, m_target, settings, ZVLayerStackTransition::Push,
                                             ZVLayerType::None);
}

void TowerLayer::towerForfeitBegan() {
    trackForfeit("Click_Forfeit");
    if (!m_forfeitOverlay) {
        m_forfeitOverlay = BattleResult::create(ZVApp::playerData(), Battle::Type::Tower);
    }
    // The overlay must have no parent at this point. towerForfeitEnded removes it after each
    // answer, which lets the same overlay be added again.
    addChild(m_forfeitOverlay, FORFEIT_Z);
    hud()->hideLaunchButton();
    blockBar(true);
    blockGauge(true);
    // True only when the question came from outside the panel, for example from the status book.
    if (isPreBattleShown()) {
        m_preBattle->doClose();
    }
    showTowerForfeit();
}

void TowerLayer::showTowerForfeit() {
    m_forfeitOverlay->setVisible(true);
    m_forfeitOverlay->completionCallback = guarded(this, &TowerLayer::towerForfeitEnded);
    m_forfeitOverlay->showBattleLoss(false);
}

void TowerLayer::towerForfeitEnded(const bool& stay) {
    m_forfeitOverlay->completionCallback = nullptr;
    m_forfeitOverlay->setVisible(false);
    m_forfeitOverlay->removeFromParent();
    // The event carries the current floor, which forfeitResult clears when the player leaves, so
    // it has to be sent first.
    trackForfeit(stay ? "Cancel_Forfeit" : "Confirm_Forfeit");
    blockGauge(false);
    // On leaving, the bar's closing unblocks it.
    if (stay) {
        blockBar(false);
    }
    m_towerMain->forfeitResult(stay);
}
