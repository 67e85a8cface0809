// The opening: the boss, the first deal, the abilities and the first turn.

#include "battle/BattleManager.h"
#include "battle/combatant/BattleSettings.h"
#include "battle/combatant/CharacterData.h"
#include "battle/table/CardManager.h"
#include "battleui/BossIntro.h"
#include "battleui/MonsterAbility.h"
#include "battleui/tray/CharacterTray.h"
#include "battleui/tray/TrayUI.h"
#include "map/hud/HUDLayer.h"
#include "menus/StatusBook.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"

using namespace engine;

namespace {

// Plays a battle's opening as a chain of steps counted in m_battleStep. Each call of
// startBattleSequence takes one step, and the step either passes that method on as its callback or
// calls it at once when it has nothing to show. The boss comes first, then the deals, the
// abilities and the board's mechanic. The last step leaves the chain and gives the turn to the
// computer or the player.
enum class OpeningStep {
    Prepare,
    ShowBoss,
    DealCenter,
    DealToWaitingSide,
    DealToActiveSide,
    FillActiveHand,
    Script,
    AnnounceActiveAbility,
    UnmaskActiveSide,
    AnnounceWaitingAbility,
    UnmaskWaitingSide,
    ShowBoardMechanic,
    OpenFirstTurn,
};
// Ties the enum to the limit in BattleManager: adding or removing a step without changing that
// constant stops the build.
static_assert(static_cast<int>(OpeningStep::OpenFirstTurn) == BattleManager::MAX_START_BATTLE_SEQUENCE_STEP);

// Slots left empty in the two first deals. Only the active side is filled up later in the opening.
constexpr int HALF_A_HAND = 2;
constexpr float SINGLE_PLAYER_TAB_Y = 150;
// Just under one, so that a scale that misses 1 by float rounding still counts as full size.
constexpr float FULL_DESIGN_SCALE = 0.9999999f;

} // namespace

void BattleManager::startBattleSequence() {
    // A lambda, so that a callback is made only in the steps that use one.
    const auto next = [this] { return then(&BattleManager::startBattleSequence); };
    switch (takeStep<OpeningStep>(m_battleStep)) {
    case OpeningStep::Prepare:
        return openBattle();
    case OpeningStep::ShowBoss:
        // Both tests are needed: a boss battle may have no intro. Skipping goes straight to the
        // next step.
        if (!m_isBossBattle || !m_bossIntro) {
            return startBattleSequence();
        }
        m_bossIntro->setVisible(true);
        return m_bossIntro->show(next());
    case OpeningStep::DealCenter:
        return dealCenterBlock();
    case OpeningStep::DealToWaitingSide:
        return dealHand(*getNextPlayer(), HALF_A_HAND, next());
    case OpeningStep::DealToActiveSide:
        return dealHand(*m_activePlayer, HALF_A_HAND, next());
    case OpeningStep::FillActiveHand:
        return dealHand(*m_activePlayer, 0, next());
    case OpeningStep::Script:
        // True means that the script has taken over, and the opening then rests until
        // startBattleSequence is called again.
        if (!doCustomStartBattleSequence()) {
            startBattleSequence();
        }
        return;
    case OpeningStep::AnnounceActiveAbility:
        return announceAbility(*m_activePlayer);
    case OpeningStep::UnmaskActiveSide:
        return dropDisguise(*m_activePlayer);
    case OpeningStep::AnnounceWaitingAbility:
        return announceAbility(*getNextPlayer());
    case OpeningStep::UnmaskWaitingSide:
        return dropDisguise(*getNextPlayer());
    case OpeningStep::ShowBoardMechanic:
        // Must come before the trail, since showBoardTrail compares the current behavior with the
        // indexed one to decide whether to build new indices.
        refreshBoardBehavior();
        return showBoardTrail(next());
    case OpeningStep::OpenFirstTurn:
        return openFirstTurn();
    }
}

void BattleManager::openBattle() {
    m_round = 1;
    m_turn = 1;
    BattlePlayer* boss = nullptr;
    for (const auto& side : m_players) {
        side->getTrayUI()->setRound(m_round);
        side->getTrayUI()->setTurn(m_turn, TURNS_PER_ROUND);
        if (AbilityData* ability = side->getAbilityData()) {
            ability->refresh(side->getCharacterData());
        }
        // The first boss found wins; a second one among the sides would get no intro.
        if (!boss && side->getCharacterData()->getIsBoss()) {
            boss = side.get();
        }
    }
    m_isBossBattle = boss != nullptr;

    setBattleState(BattleState::SettingUp);
    setNextPlayer();
    for (const auto& side : m_players) {
        side->getTray()->refreshShield();
    }

    // With a boss the chain waits for the notification's callback; without one it goes on at once.
    if (boss) {
        announceBoss(*boss);
    } else {
        startBattleSequence();
    }
}

void BattleManager::announceBoss(BattlePlayer& boss) {
    // A boss of an unknown rank has no intro.
    m_bossIntro = BossIntro::create(boss.getCharacterData());
    if (m_bossIntro) {
        addChild(m_bossIntro);
        m_bossIntro->easeInBlocker();
    }
    // Shown even when there is no intro, because its callback is what moves the opening on.
    ZVApp::layerManager()->showSimpleTextNotification("textures/font_zerudar_60_stroke_inverted.fnt", "BOSS\nBATTLE",
                                                      Color3B::RED, {}, 0, then(&BattleManager::startBattleSequence));
}

// Ends the boss's part of the opening before any card is dealt. The intro pointer is cleared
// because removing the node may free it.
void BattleManager::dealCenterBlock() {
    if (m_bossIntro) {
        m_bossIntro->removeFromParent();
        m_bossIntro = nullptr;
    }
    m_isBossBattle = false;
    doCustomPreStartBattleSequence();
    m_cardManager->startRound(then(&BattleManager::startBattleSequence));
}

// A side that can escape gets no cards, but the callback must still run or the opening would stop
// here.
void BattleManager::dealHand(BattlePlayer& side, int slotsLeftEmpty, CallFunc* done) {
    if (side.hasAbility(AbilityData::Type::Escape)) {
        done->execute();
    } else {
        m_cardManager->fillHand(side.getId(), slotsLeftEmpty, done);
    }
}

void BattleManager::announceAbility(BattlePlayer& side) {
    const AbilityData* ability = side.getAbilityData();
    if (!ability) {
        return startBattleSequence();
    }
    m_monsterAbility->show(ability->getName(AbilityData::DEFAULT_LANG_KEY), true,
                           then(&BattleManager::startBattleSequence));
    // The sprite change runs alongside the announcement; the chain waits only for the
    // announcement.
    if (ability->getType() == AbilityData::Type::Copycat) {
        side.getTray()->crossfadeCharacterSprite(true);
    }
}

void BattleManager::dropDisguise(BattlePlayer& side) {
    if (side.hasAbility(AbilityData::Type::Camo)) {
        side.getTray()->initCharacterTransform(then(&BattleManager::startBattleSequence));
    } else {
        startBattleSequence();
    }
}

void BattleManager::showLaunchButtonOnce() {
    HUDLayer* hud = ZVApp::layerManager()->getHUD();
    // The HUD is tested first, so a call made while there is none does not use up the single
    // showing.
    if (!hud || std::exchange(m_launchButtonShown, true)) {
        return;
    }
    if (StatusBook* book = hud->getStatusBook()) {
        book->setEnabledContent(m_settings->getBattleType() == Battle::Type::Zone, true, true);
    }
    const float height = m_settings->isSinglePlayer() ? SINGLE_PLAYER_TAB_Y : HUDLayer::DEFAULT_TAB_Y;
    // Below full design size the design scale applies, otherwise the height scale. At a design
    // scale of 0.8 a single player battle puts the tab at 150 * 0.8 = 120.
    const float scale = ZVApp::designScalar() < FULL_DESIGN_SCALE ? ZVApp::designScalar() : ZVApp::heightScalar();
    hud->showLaunchButtonWithContentMode(StatusBook::ContentMode::Player, UserStatsContent::ContentMode::Normal,
                                         HUDLayer::TabOffset::Bottom, height * scale, true, false);
}

void BattleManager::openFirstTurn() {
    if (m_monsterAbility) {
        m_monsterAbility->removeFromParent();
    }
    for (const auto& side : m_players) {
        side->getTray()->cleanCharacterTransform();
    }
    m_cardManager->setCurrentMode(m_activePlayer->getId());
    unlockTrayForPlayer();
    showLaunchButtonOnce();
    ZVApp::layerManager()->setBattleInfoEnable(true);

    // Cleared before either branch, so that the first turn counts its steps from the start.
    m_turnStep = 0;
    if (m_activePlayer->isNPC()) {
        setBattleState(BattleState::Busy);
        runSequence(BattleSequence::AI, true);
    } else {
        // Touches are enabled last, once the card mode, the tray and the state are ready for the
        // player.
        checkForHint();
        setBattleState(BattleState::WaitingForInput);
        m_cardManager->forceTouchesEnabled();
    }
}
