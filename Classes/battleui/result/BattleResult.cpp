/*
 * Runs the end of a battle as a chain of steps. showBattleWin or showBattleLoss drops the old
 * children, builds the panels, sets m_step and calls next(), which runs one step and leaves m_step
 * on the following one. A step starts an animation or waits for an answer, and the flow moves on
 * when next() is called again. report() ends it: it removes the children and passes
 * completionCallback true after a revive or a cancelled forfeit, and false otherwise.
 */
#include "battleui/result/BattleResult.h"

#include "battle/combatant/BattleSettings.h"
#include "battleui/result/BattleLossRevive.h"
#include "battleui/result/BattleWin.h"
#include "battleui/result/ForfeitConfirmation.h"
#include "battleui/result/ResultPanels.h"
#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "liveops/AnalyticsEvent.h"
#include "shell/ZVApp.h"
#include "shell/popups/LayerBlocker.h"

using namespace engine;

namespace {

// Opacity out of 255: about a half, three quarters and nine tenths.
constexpr std::uint8_t VICTORY_SHADE = 127;
constexpr std::uint8_t FORFEIT_SHADE = 191;
constexpr std::uint8_t DEFEAT_SHADE = 229;
constexpr int BLOCKER_Z = -1;

void playTimeline(GenericCCB* panel, const char* name) {
    panel->getAnimationManager()->runAnimationsForSequenceNamed(name);
}

} // namespace

BattleResult* BattleResult::create(CharacterData* character, BattleSettings* settings) {
    return createWith<BattleResult>([=](BattleResult& result) { return result.initWithData(character, settings); });
}

BattleResult* BattleResult::create(CharacterData* character, Battle::Type type) {
    return createWith<BattleResult>([=](BattleResult& result) { return result.initWithData(character, type); });
}

bool BattleResult::initWithData(CharacterData* character, BattleSettings* settings) {
    m_character = character;
    m_settings = settings;
    m_battleType = settings ? settings->getBattleType() : Battle::Type::Zone;

    const Size screen = ZVApp::screenSize();
    m_blocker = LayerBlocker::create(Color4B(Color3B::BLACK, FORFEIT_SHADE), screen.width, screen.height);
    m_blocker->setName("BattleResult");
    m_blocker->setEnabled(false);
    addChild(m_blocker, BLOCKER_Z);
    return true;
}

bool BattleResult::initWithData(CharacterData* character, Battle::Type type) {
    const bool ready = initWithData(character, nullptr);
    // Set after the shared set-up, which falls back to Zone when settings are null.
    m_battleType = type;
    return ready;
}

void BattleResult::addPanel(Node* panel) {
    // Hidden until its slide-in step shows it.
    panel->setVisible(false);
    panel->setPosition(ZVApp::screenCenter());
    addChild(panel);
}

void BattleResult::showBattleWin(int turnBonus, int handBonus, bool monsterEscaped) {
    // The panels of an unfinished flow would go on calling `next`.
    removeAllChildren();
    m_blocker->setEnabled(true);
    m_offerRevive = false;
    m_forfeitCancelled = false;

    m_victoryPanel = BattleWin::createCCB(this);
    m_victoryPanel->start(m_character, turnBonus, handBonus, monsterEscaped);
    m_victoryPanel->setProperties(m_settings);
    addPanel(m_victoryPanel);

    m_step = VictoryIn;
    next();
}

void BattleResult::showBattleLoss(bool offerRevive) {
    removeAllChildren();
    m_blocker->setVisible(true);
    m_blocker->setEnabled(true);
    m_revived = false;
    m_forfeitCancelled = false;
    m_offerRevive = offerRevive;

    m_revivePanel = BattleLossRevive::createCCB(this);
    m_revivePanel->setProperties(m_character, m_settings);
    addPanel(m_revivePanel);

    m_forfeitPanel = ForfeitConfirmation::createCCB(this);
    m_forfeitPanel->setProperties(m_battleType, m_settings ? m_settings->getBattleSkinName() : std::string());
    m_forfeitPanel->start();
    addPanel(m_forfeitPanel);

    m_step = offerRevive ? ReviveIn : ForfeitIn;
    ZVApp::playerData()->saveDataLocal();
    next();
}

void BattleResult::next() {
    // m_step already names the following step while this one runs, so a handler can redirect the
    // flow by writing it.
    const int step = m_step++;
    // After a revive the flow ends here, in place of the forfeit confirmation.
    if (step == ForfeitIn && m_revived) {
        report(true);
        return;
    }
    // removeAllChildren at the start of a flow also takes the blocker off, so the first step puts
    // it back.
    if (!m_blocker->getParent()) {
        addChild(m_blocker, BLOCKER_Z);
    }
    switch (step) {
    case VictoryIn:
        slideVictoryIn();
        break;
    case VictoryTally:
        tallyVictory();
        break;
    case VictoryOut:
        // A second press must not cut the panel's exit short.
        m_victoryPanel->setCallback(nullptr);
        m_victoryPanel->animateOut(CallFunc::create(this, &BattleResult::next));
        break;
    case ReviveIn:
        slideReviveIn();
        break;
    case ReviveAnswer:
        awaitReviveAnswer();
        break;
    case ReviveOut:
        slideReviveOut();
        break;
    case ForfeitIn:
        slideForfeitIn();
        break;
    case ForfeitAnswer:
        // The flow rests here until forfeitResponse calls next().
        m_forfeitPanel->setCallback(guarded(this, &BattleResult::forfeitResponse));
        break;
    case ForfeitOut:
        playTimeline(m_forfeitPanel, ForfeitConfirmation::TRANSITION_OUT);
        break;
    default:
        finish();
    }
}

void BattleResult::slideVictoryIn() {
    m_blocker->setOpacity(VICTORY_SHADE);
    m_victoryPanel->setVisible(true);
    m_victoryPanel->animateIn(CallFunc::create(this, &BattleResult::next));
}

void BattleResult::tallyVictory() {
    m_blocker->setTouchCallback(guarded(this, &BattleResult::blockerTouchCallback));
    m_victoryPanel->doTallyDisplay();
    m_victoryPanel->setCallback(guarded(this, &BattleResult::next));
}

void BattleResult::slideReviveIn() {
    m_blocker->setOpacity(DEFEAT_SHADE);
    m_revivePanel->setVisible(true);
    // Until it has come in nobody takes its answer, yet giving up would already end a tower run.
    m_revivePanel->setEnabled(false);
    playTimeline(m_revivePanel, BattleLossRevive::TRANSITION_IN);
}

void BattleResult::awaitReviveAnswer() {
    m_revivePanel->setEnabled(true);
    m_revivePanel->checkReviveTutorialStep();
    m_revivePanel->setCallback(guarded(this, &BattleResult::battleReviveResponse));
}

void BattleResult::slideReviveOut() {
    m_revivePanel->setEnabled(false);
    playTimeline(m_revivePanel, BattleLossRevive::TRANSITION_OUT);
    // A tower battle that cannot be revived skips the confirmation: the step after this one
    // becomes ForfeitOut instead of ForfeitIn.
    if (isTowerBattle() && !m_settings->canRevive()) {
        m_step = ForfeitOut;
    }
}

void BattleResult::slideForfeitIn() {
    m_blocker->setOpacity(FORFEIT_SHADE);
    m_revivePanel->setVisible(false);
    m_forfeitPanel->setVisible(true);
    playTimeline(m_forfeitPanel, ForfeitConfirmation::TRANSITION_IN);
}

void BattleResult::finish() {
    // With a revive on offer, cancelling the forfeit returns to the revive panel. Otherwise the
    // flow ends: it reports true for a cancelled forfeit and false for a confirmed one or a win.
    if (!m_offerRevive || !m_forfeitCancelled) {
        report(m_forfeitCancelled);
        return;
    }
    AnalyticsEvent("Cancel_Forfeit").levelZone().value(1).funnel("Forfeit_In_Battle").withZoneAndBattle().send();
    m_forfeitPanel->setVisible(false);
    m_step = ReviveIn;
    next();
}

void BattleResult::report(bool stay) {
    // The listener may release this object, so a handle keeps it alive until the call returns; the
    // callback is copied because it may be replaced meanwhile.
    const Handle<BattleResult> alive = this;
    removeAllChildren();
    if (const auto callback = completionCallback) {
        callback(stay);
    }
}

void BattleResult::blockerTouchCallback() {
    // next() has moved m_step on before the tally starts, so during the tally it already reads
    // VictoryOut, and a touch completes the count.
    if (m_step == VictoryTally || m_step == VictoryOut) {
        m_victoryPanel->tallyComplete(true);
    }
    // One touch is enough; later ones find no callback.
    m_blocker->setTouchCallback(nullptr);
}

void BattleResult::battleReviveResponse(bool revived) {
    m_revived = revived;
    // Cleared so that a second press cannot call next() again and skip a step.
    m_revivePanel->setCallback(nullptr);
    next();
}

void BattleResult::forfeitResponse(bool cancelled) {
    m_forfeitCancelled = cancelled;
    // For a tower battle a confirmed forfeit ends the run before the flow goes on.
    if (!cancelled && isTowerBattle()) {
        ResultPanels::resetTowerRun();
    }
    m_forfeitPanel->setCallback(nullptr);
    next();
}
