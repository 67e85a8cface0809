/*
 * Drives a floor visit as a state machine whose state is worked out from the saved session.
 * Loading reads the tower, restores the visit and lets initState prepare the page; start() then
 * runs the state's entry action. After a battle that action marks the beaten opponent and saves,
 * and the end of the death animation asks bringOutYourDead for the next state. A dead boss leads
 * through the summary steps to the prize movie. Leaving a floor wipes its progress and brings the
 * floor list back.
 */
#include "tower/TowerMain.h"

#include "data/PlayerData.h"
#include "data/content/ZoneData.h"
#include "map/hud/HUDLayer.h"
#include "map/hud/ZoneHealth.h"
#include "map/session/StarData.h"
#include "map/session/ZoneSessionData.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"
#include "social/SocialServices.h"
#include "tower/BossFrame.h"
#include "tower/EnemyFrame.h"
#include "tower/FloorButton.h"
#include "tower/FloorSummary.h"
#include "tower/LootTable.h"

using namespace engine;

namespace {

constexpr int SUMMARY_Z = 50;

HUDLayer* hud() {
    return ZVApp::layerManager()->getHUD();
}

ZoneSessionData& session() {
    return *ZVApp::playerData()->getZoneSessionData();
}

// Does nothing without a book or a frame, so a floor that has no boss frame can be passed in as it
// is.
void turnBookTo(const OpponentFrame* frame) {
    StatusBook* book = ZVApp::layerManager()->getStatusBook();
    if (!book || !frame) {
        return;
    }
    book->setData({}, frame->getCharacterData(), ZVApp::playerData());
    book->setEnabledContent(false, true, true);
    book->setContentDirtyForMode(StatusBook::ContentMode::Opponent);
    hud()->setLaunchButtonMode(StatusBook::ContentMode::Opponent);
    hud()->setStatusBookContentMode(StatusBook::ContentMode::Opponent, UserStatsContent::ContentMode::PreBattle, false);
}

} // namespace

TowerMain* TowerMain::createCCB() {
    return loadScene<TowerMain, PrizeButton>("TowerMain.ccbi");
}

void TowerMain::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    updateCoinCounter();
    SocialServices::getInstance()->signInOnFirstVisit();
    fitToScreen();
    getButtons().finalize();
    m_closeButton->enableExitOnBackButton();
    m_allPrizesLabel->setAlignment(TextHAlignment::Center);
    m_headerBesideCoinsX = m_headerLabel->getPositionX();
    createBlocker();
    // The order matters: the floors must be read before restoreVisit checks the saved floor
    // against them, and the sidebar's buttons must exist before the floor list selects one.
    readTowerData();
    loadSidebar();
    restoreVisit();
    // Without cascading, fading these two nodes would leave their children fully visible.
    m_bossNode->setCascadeOpacityEnabled(true);
    m_enemiesNode->setCascadeOpacityEnabled(true);
}

void TowerMain::resynchronizeCallables() {
    ZVApp::layerManager()->resynchronizeCallable(this);
    for (PrizeButton* prize : m_bigPrizes) {
        ZVApp::layerManager()->resynchronizeCallable(prize);
    }
    if (m_lootTable) {
        m_lootTable->resynchronizeCallables();
    }
}

void TowerMain::restoreVisit() {
    PlayerData* player = ZVApp::playerData();
    m_returnedFromBattle = ZVApp::layerManager()->getPrevLayerType() == ZVLayerType::Battle;
    // Has to come before loadFloor, as floor() throws on an index that the tower lacks.
    dropUnknownFloors();
    if (player->getCurrentFloor() < 0) {
        initState(TowerState::FloorSelect);
        return;
    }
    loadFloor(player->getCurrentFloor());
    slideSidebar(true, true);
    player->getZoneData()->importMultipliers(floor().multipliers);
    m_scoreLabel->setString(Utils::formatNumber(session().getTotalScore()));
    // Opponents beaten earlier are put straight into their dead look. The one just fought is still
    // alive in the session and gets its animation in start().
    initState(bringOutYourDead(true));
}

/// The tower's file may have lost floors since the profile was saved.
void TowerMain::dropUnknownFloors() {
    PlayerData* player = ZVApp::playerData();
    if (player->getCurrentFloor() != Towers::NO_FLOOR && !m_tower.hasFloor(player->getCurrentFloor())) {
        player->setCurrentFloor(Towers::NO_FLOOR);
        session().wipeFloorProgress();
    }
    // The last played floor is later used as an index into the floor buttons, so an unknown one
    // has to go too.
    if (!m_tower.hasFloor(player->getLastPlayedFloor())) {
        player->setLastPlayedFloor(Towers::NO_FLOOR);
    }
}

// Derives the state from the session: a dead boss means the summary, whatever the enemies' status;
// otherwise one living enemy is enough for EnemySelect, and none means BossSelect. A floor without
// enemies thus goes straight to its boss. Passing true for `kill` also updates the frames of the
// dead.
TowerState TowerMain::bringOutYourDead(bool kill) {
    m_allEnemiesDead = true;
    for (EnemyFrame* frame : m_enemyFrames) {
        if (session().isEnemyAlive(frame->getTag())) {
            m_allEnemiesDead = false;
        } else if (kill) {
            frame->kill();
        }
    }
    m_bossDead = !session().isBossAlive();
    if (m_bossDead) {
        if (kill && m_bossFrame) {
            m_bossFrame->kill();
        }
        return TowerState::FloorSummary;
    }
    if (!m_allEnemiesDead) {
        return TowerState::EnemySelect;
    }
    turnBookTo(m_bossFrame);
    return TowerState::BossSelect;
}

void TowerMain::initState(TowerState state) {
    if (m_lootTable && m_lootTable->getParent()) {
        lootTableClosed();
    }
    switch (state) {
    case TowerState::FloorSelect:
        initFloorSelect();
        break;
    case TowerState::EnemySelect:
        initFight(ZVApp::stringForKey("tower_header_enemy_select"));
        highlightNextEnemy();
        if (m_returnedFromBattle) {
            // start() kills the selected enemy, so after a battle the selection must be the one
            // that was fought and not the first one living.
            selectEnemy(session().currentEnemyIdx);
        }
        break;
    case TowerState::BossSelect:
        initFight(ZVApp::stringForKey("tower_header_boss_select"));
        break;
    case TowerState::FloorSummary:
        initSummary();
        break;
    case TowerState::PrizeMovie:
        break;
    }
    m_state = state;
    setButtonsEnabled(true);
    toggleLayers();
}

void TowerMain::initFloorSelect() {
    PlayerData* player = ZVApp::playerData();
    for (EnemyFrame* frame : m_enemyFrames) {
        frame->setActive(false);
    }
    m_leaderboardButton->setVisible(true);
    if (!m_floorButtons.empty()) {
        // A player without a last played floor gets the first one.
        selectFloorButton(m_floorButtons[std::max(player->getLastPlayedFloor(), 0)]);
        m_revivesValueLabel->setString(Utils::formatNumber(floor().revives));
    }
    // Saved at once, so that the next visit opens on the list and not on a floor.
    player->setCurrentFloor(Towers::NO_FLOOR);
    player->saveDataLocal();
    m_descriptionLabel->setString(ZVApp::stringForKey("tower_header_floor_select"));
    m_smallButtonLabel->setString(ZVApp::stringForKey("btn_enter_floor"));
    m_revivesLabel->setString(ZVApp::stringForKey("revive_limit"));
}

void TowerMain::initFight(const std::string& header) {
    // Before the first start the HUD is left alone; the entry action shows it then.
    if (m_started) {
        hud()->displayTowerHUD(true);
    }
    m_revivesLabel->setString(ZVApp::stringForKey("revive_left"));
    m_revivesValueLabel->setString(Utils::formatNumber(session().revivesRemaining));
    m_largeButtonLabel->setString(ZVApp::stringForKey("btn_battle"));
    m_descriptionLabel->setString(header);
}

void TowerMain::initSummary() {
    setBlockerShown(true);
    if (!m_summary) {
        m_summary = FloorSummary::createCCB();
    }
    m_summary->start(session().monsterDrop, session().turnBonus, session().handBonus, floor().name);
    // The summary stays hidden until the SummaryIn step, which start() or bossKillAnimDone
    // triggers.
    m_summary->setVisible(false);
    m_summary->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    m_summary->setPosition(Vec2::ZERO);
    m_summary->setCallback(guarded(this, &TowerMain::summaryNextStep));
    addChild(m_summary, SUMMARY_Z);
    m_summaryStep = SummaryIn;
}

// A second call does nothing until m_started is cleared, as the end of the summary does to run the
// prize movie's entry action.
void TowerMain::start() {
    if (std::exchange(m_started, true)) {
        return;
    }
    switch (m_state) {
    case TowerState::FloorSelect:
        hud()->displayTowerHUD(false);
        break;
    case TowerState::EnemySelect:
        startEnemySelect();
        break;
    case TowerState::BossSelect:
        startBossSelect();
        break;
    case TowerState::FloorSummary:
        summaryNextStep();
        break;
    case TowerState::PrizeMovie:
        launchGachaMovie();
        break;
    }
    // Cleared once the entry action has used it, so that a later change of state doesn't select
    // the fought enemy again.
    m_returnedFromBattle = false;
}

void TowerMain::startEnemySelect() {
    hud()->displayTowerHUD(true);
    if (m_eventConcluded) {
        showEventConcluded();
        return;
    }
    // Coming back from a battle is taken as a win over the selected enemy. Without a battle or a
    // valid selection, the next living enemy is offered.
    if (!m_returnedFromBattle || m_selectedEnemy == NO_ENEMY) {
        highlightNextEnemy();
        return;
    }
    m_enemyFrames[m_selectedEnemy]->killAnim(guarded(this, &TowerMain::enemyKillAnimDone));
    // The win is recorded and saved while the animation plays, so quitting during it loses
    // nothing. enemyKillAnimDone relies on the new status.
    session().setEnemyStatus(m_selectedEnemy, true);
    ZVApp::playerData()->saveDataLocal();
}

void TowerMain::startBossSelect() {
    hud()->displayTowerHUD(true);
    // A boss that was just beaten still counts after the event has ended; the notice comes only
    // when there is no battle to settle.
    if (m_eventConcluded && !m_returnedFromBattle) {
        showEventConcluded();
        return;
    }
    if (!m_returnedFromBattle || !m_bossFrame) {
        turnBookTo(m_bossFrame);
        return;
    }
    m_bossFrame->killAnim(guarded(this, &TowerMain::bossKillAnimDone));
    // The floor is won: a forfeit asked now would meet the summary.
    setButtonsEnabled(false);
    session().setBossStatus(true);
    // The prize is drawn now and saved together with the boss's death. Quitting before the movie
    // therefore can't lead to another draw.
    session().towerFloorPrize = rollForLoot();
    ZVApp::playerData()->saveDataLocal();
}

void TowerMain::showEventConcluded() {
    // Closing the notice leaves the floor, whatever the popup's result.
    ZVApp::layerManager()->showPopupNotification(this, Popup::Type::TowerLock,
                                                 guarded(this, [this](const int&) { exitFloor(); }), m_tower.name);
}

void TowerMain::enemyKillAnimDone() {
    const TowerState state = bringOutYourDead(false);
    if (state == m_state) {
        highlightNextEnemy();
    } else {
        // Must be set before initState, whose call of toggleLayers plays the cross-fade.
        m_bossTransition = true;
        initState(state);
    }
}

void TowerMain::bossKillAnimDone() {
    const TowerState state = bringOutYourDead(false);
    if (state != m_state) {
        initState(state);
        // start() has already run for this visit, so the summary's first step has to be called by
        // hand.
        summaryNextStep();
    }
}

void TowerMain::highlightNextEnemy() {
    for (EnemyFrame* frame : m_enemyFrames) {
        frame->setActive(true);
    }
    // Picks the first enemy that is not dead. If there is none, the selection is cleared and the
    // main button disabled.
    const auto next = std::ranges::find(m_enemyFrames, false, &EnemyFrame::getDead);
    selectEnemy(next == m_enemyFrames.end() ? NO_ENEMY : (*next)->getTag());
    m_mainButton->setEnabled(m_selectedEnemy != NO_ENEMY);
}

// An index outside the frames, including NO_ENEMY, clears the selection, since no frame's tag
// matches it.
void TowerMain::selectEnemy(int index) {
    m_selectedEnemy = index >= 0 && index < std::ssize(m_enemyFrames) ? index : NO_ENEMY;
    for (EnemyFrame* frame : m_enemyFrames) {
        frame->setSelected(frame->getTag() == index);
    }
}

// The index must belong to an existing frame, because it is used here without a check.
void TowerMain::enemyButtonPressed(int index) {
    selectEnemy(index);
    m_mainButton->setEnabled(true);
    turnBookTo(m_enemyFrames[index]);
}

void TowerMain::summaryNextStep() {
    // The step advances before its action runs, so the callback of each action enters the next
    // one. The tally moves on through the callback set in initSummary. Calls after SummaryDone
    // reach the default case and do nothing.
    switch (m_summaryStep++) {
    case SummaryIn:
        hud()->displayTowerHUD(false);
        // The gauge lies above the page's shade, bright beside the summary: it steps aside, as for the loot table.
        hud()->hideZoneHealth();
        m_summary->setVisible(true);
        m_summary->animateIn(CallFunc::create(this, &TowerMain::summaryNextStep));
        break;
    case SummaryTally:
        m_summary->doTallyDisplay();
        break;
    case SummaryOut:
        m_summary->animateOut(CallFunc::create(this, &TowerMain::summaryNextStep));
        break;
    case SummaryDone:
        setBlockerShown(false);
        hud()->openZoneHealth();
        // The pointer is cleared as the node goes, so the next summary is created afresh.
        std::exchange(m_summary, nullptr)->removeFromParent();
        m_state = TowerState::PrizeMovie;
        // start() would return at once if the flag were still set.
        m_started = false;
        start();
        break;
    default:
        break;
    }
}

// Ends the visit without giving a prize; both a confirmed forfeit and the notice of a concluded
// event come here. Health is reset before the gauge is refreshed, so that the gauge shows the new
// value.
void TowerMain::exitFloor() {
    PlayerData* player = ZVApp::playerData();
    player->resetHealth();
    if (ZoneHealth* gauge = hud()->getZoneHealth()) {
        gauge->refreshData();
    }
    session().wipeFloorProgress();
    player->setCurrentFloor(Towers::NO_FLOOR);
    player->saveDataLocalAndRemoteAsync();

    // The death look is undone, so the frames don't appear dead once the floor's progress is gone.
    for (EnemyFrame* frame : m_enemyFrames) {
        frame->unKillAnim();
        frame->setActive(false);
    }
    if (m_bossFrame) {
        m_bossFrame->unKillAnim();
    }
    updateCoinCounter();
    // Until the list is back the page still offers the fights of the floor that was left.
    setButtonsEnabled(false);
    // The list slides in only after the HUD has finished changing.
    hud()->displayTowerHUD(false, guarded(this, [this] { slideSidebar(false, false); }));
}

void TowerMain::forfeitResult(bool stay) {
    if (stay) {
        // Asking the question hid the launch button and blocked the HUD, so staying has to bring
        // the floor's HUD back.
        hud()->displayTowerHUD(true);
        setButtonsEnabled(true);
    } else {
        exitFloor();
    }
}
