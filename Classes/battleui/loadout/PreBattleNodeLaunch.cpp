// The start and close buttons of the pre-battle screen, and the flight of the energy that a battle costs.

#include "battleui/loadout/PreBattleCenterContent.h"
#include "battleui/loadout/PreBattleNode.h"
#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "liveops/AnalyticsEvent.h"
#include "map/hud/HUDLayer.h"
#include "map/hud/MapUI.h"
#include "map/hud/ZoneHealth.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/Settings.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVActions.h"
#include "shell/effects/ZVParticleNode.h"

using namespace engine;

namespace {

// Handles the panel's two buttons and the steps from a press to the panel closing. Back closes at
// once, while start first checks the player's energy if the battle is a zone one, and may end in a
// refill popup instead. A start that goes ahead runs prepareForBattle, then the energy sequence: a
// bolt flies from the top bar to the cost icon, bursts there, and only then does the panel close.
// The steps are chained by callbacks inside particle actions, and each has a fallback that moves
// on directly when an effect can't be created. m_result is set before doClose, which ends both
// routes.
constexpr int INFINITE_ENERGY_BOUGHT = 50;

constexpr float EMIT_SECONDS = 1;
constexpr float LINGER_SECONDS = 2;
constexpr float BOLT_DELAY = 0.1f;
constexpr float BOLT_FLIGHT_SECONDS = 0.9f;
// Must stay below BOLT_FLIGHT_SECONDS, because boltFlight waits for the difference before it
// shrinks the bolt.
constexpr float BOLT_SHRINK_SECONDS = 0.2f;
constexpr float BOLT_ARRIVAL_SCALE = 0.5f;
constexpr float FRAME_DELAY = 0.4f;
constexpr float BURST_SETTLE_SECONDS = 0.5f;

HUDLayer* hud() {
    return ZVApp::layerManager()->getHUD();
}

const char* startSoundFor(const CharacterData& target) {
    if (target.getIsChest()) {
        return "se_chest_open";
    }
    return target.getIsBoss() ? "se_entering_battle_boss" : "se_entering_battle";
}

// Hands back null when the effect could not be created, so callers test the result to decide
// whether to animate or to go on without it. The parent must exist whenever the particles do.
Node* placed(ZVParticleNode* particles, Node* parent, Vec2 position, float scale) {
    if (particles) {
        particles->setScale(scale);
        particles->setPosition(position);
        parent->addChild(particles);
    }
    return particles;
}

// Emission stops after 1 second, but the node stays 2 seconds more so that particles already in
// the air can die out before it is removed.
FiniteTimeAction* emitAndVanish() {
    return Sequence::create(DelayTime::create(EMIT_SECONDS), ZVParticleActive::create(false),
                            DelayTime::create(LINGER_SECONDS), RemoveSelf::create());
}

void pulseAt(Node* anchor) {
    auto* pulse = ZVParticleNode::createWithEffect("ZV_Energy_Icon_Pulse", "Energy Consumption Source");
    if (placed(pulse, anchor, anchor->getAnchorPointInPoints(), anchor->getScale())) {
        pulse->runAction(emitAndVanish());
    }
}

void lightUp(Node* button) {
    auto* frame = ZVParticleNode::createWithEffect("ZV_EnergyConsumption_Frame_01", "Energy Consumption Button");
    if (placed(frame, button, button->getContentSize() / 2, button->getScale())) {
        // Hidden and inactive at first, so nothing shows during the 0.4 second delay. The restart
        // makes the effect play from its beginning once it appears. It emits until 1.4 seconds and
        // is removed at 3.4.
        frame->setVisible(false);
        frame->setEffectsActive(false);
        frame->runAction(Sequence::create(DelayTime::create(FRAME_DELAY), Show::create(), ZVParticleRestart::create(),
                                          ZVParticleActive::create(true), emitAndVanish()));
    }
}

ZVParticleNode* createBolt() {
    return ZVApp::playerData()->getInfiniteEnergyAvailable()
               ? ZVParticleNode::createWithEffect("ZV_EnergyConsumption_Inf_01", "Premium Energy Bolt")
               : ZVParticleNode::createWithEffect("ZV_EnergyConsumption_Bolt_01", "Freemium Energy Bolt");
}

ZVParticleNode* createBurst() {
    return ZVApp::playerData()->getInfiniteEnergyAvailable()
               ? ZVParticleNode::createWithEffect("ZV_EnergyConsumption_Inf_Burst_01", "Energy Infinite Burst")
               : ZVParticleNode::createWithEffect("ZV_EnergyConsumption_Pulse", "Energy Consumption Destination");
}

// The shrink runs inside the move and ends with it: it waits 0.9 - 0.2 = 0.7 seconds, then scales
// for 0.2. With the initial delay, `arrived` runs 1 second after the start, and the node is
// removed 2 seconds later.
FiniteTimeAction* boltFlight(Vec2 destination, CallFunc* arrived) {
    auto* shrink = Sequence::create(DelayTime::create(BOLT_FLIGHT_SECONDS - BOLT_SHRINK_SECONDS),
                                    ScaleTo::create(BOLT_SHRINK_SECONDS, BOLT_ARRIVAL_SCALE));
    return Sequence::create(
        DelayTime::create(BOLT_DELAY), Spawn::create(MoveTo::create(BOLT_FLIGHT_SECONDS, destination), shrink),
        ZVParticleActive::create(false), arrived, DelayTime::create(LINGER_SECONDS), RemoveSelf::create());
}

} // namespace

void PreBattleNode::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender == m_startButton) {
        startPressed();
    } else if (sender == m_closeButton) {
        closePressed();
    }
}

void PreBattleNode::closePressed() {
    RUReredManager::getInstance()->play("se_cancel");
    m_result = BACK;
    collapseCenterContent();
    setEnabled(false);
    doClose();
}

// Needs a target from setData, which is dereferenced at once.
void PreBattleNode::startPressed() {
    RUReredManager::getInstance()->play(startSoundFor(*m_targetData));
    if (m_battleType == Battle::Type::Zone) {
        const PlayerData* player = ZVApp::playerData();
        // Energy equal to the cost is enough: 5 energy pays for a cost of 5, and 4 leads to the
        // refill offer. Infinite energy passes whatever the count.
        if (player->getEnergyCount() < m_targetData->getCost() && !player->getInfiniteEnergyAvailable()) {
            offerEnergyRefill();
            return;
        }
        completeWalkToBattle();
    }
    prepareForBattle();
}

void PreBattleNode::offerEnergyRefill() {
    // Both buttons stay off until the popup answers through unlockButtons. The battle is not
    // retried from there, so the player has to press start again.
    ButtonGroup{m_startButton, m_closeButton}.setEnabled(false);
    // Once the free refill has been used, the popup offers the paid one, and the analytics event
    // changes its name to match.
    const bool paid = ZVApp::playerData()->getFreeRefillEnergyUsed();
    AnalyticsEvent(paid ? "Energy_Insufficient" : "Energy_FreeRefill_Insufficient")
        .levelZone()
        .value(1)
        .funnel("Energy")
        .withZoneAndBattle()
        .send();
    ZVApp::layerManager()->showPopupNotification(this, paid ? Popup::Type::RefillEnergy : Popup::Type::RefillEnergyFree,
                                                 guarded(this, &PreBattleNode::unlockButtons));
}

void PreBattleNode::unlockButtons(const int& popupResult) {
    ButtonGroup{m_startButton, m_closeButton}.setEnabled(true);
    // The buttons come back for any popup result; only this one also redraws the top bar's energy
    // icon, and only if there is a HUD with a top bar.
    if (popupResult == INFINITE_ENERGY_BOUGHT && hud() && hud()->getMapUI()) {
        hud()->getMapUI()->updateEnergyIcon();
    }
}

void PreBattleNode::prepareForBattle() {
    // LAUNCH also tells completedCenterContentTransition that a battle is on its way, so it has to
    // be set before the picker is collapsed.
    m_result = LAUNCH;
    ZVApp::playerData()->lockSelectedMagicIds();
    setEnabled(false);
    if (ZoneHealth* gauge = hud()->getZoneHealth()) {
        gauge->setBlocked(true, false);
    }
    hud()->hideLaunchButton();
    // A tower battle skips the sequence that spends energy, so nothing is deducted here.
    if (m_battleType == Battle::Type::Tower) {
        energyUsageSequenceFinish();
    } else {
        energyUsageSequenceStart();
    }
}

void PreBattleNode::energyUsageSequenceStart() {
    const MapUI* topBar = hud()->getMapUI();
    // With nothing to pay, particles switched off or no top bar to fly from, the cost is spent at
    // once and the panel closes without animation. Otherwise energyUsageSequenceBursted does the
    // spending, so each route charges once.
    if (m_targetData->getCost() <= 0 || !Settings::particlesEnabled() || !topBar) {
        ZVApp::playerData()->spendEnergyOnBattle(m_targetData->getCost());
        energyUsageSequenceFinish();
        return;
    }
    Node* source = topBar->getEnergyIconAnchor();
    pulseAt(source);
    // The bolt's start and end are both world positions, used as they are in the animation node,
    // so that node's space has to match world space.
    if (Node* bolt = placed(createBolt(), hud()->getAnimationNode(), source->convertToWorldSpaceAR(Vec2::ZERO),
                            source->getScale())) {
        bolt->runAction(boltFlight(m_energyIcon->convertToWorldSpaceAR(Vec2::ZERO),
                                   CallFunc::create(this, &PreBattleNode::energyUsageSequenceBursted)));
    } else {
        energyUsageSequenceBursted();
    }
    lightUp(m_startButton);
}

void PreBattleNode::energyUsageSequenceBursted() {
    if (Node* burst = placed(createBurst(), m_energyIcon, m_energyIcon->getContentSize() / 2, 1)) {
        // The panel begins to close 1 + 0.5 = 1.5 seconds into the burst, and the burst node goes
        // 1.5 seconds after that. Counted from the bolt's launch, closing starts at about 2.5
        // seconds.
        burst->runAction(Sequence::create(
            DelayTime::create(EMIT_SECONDS), ZVParticleActive::create(false), DelayTime::create(BURST_SETTLE_SECONDS),
            CallFunc::create(this, &PreBattleNode::energyUsageSequenceFinish),
            DelayTime::create(LINGER_SECONDS - BURST_SETTLE_SECONDS), RemoveSelf::create()));
    } else {
        energyUsageSequenceFinish();
    }
    ZVApp::playerData()->spendEnergyOnBattle(m_targetData->getCost());
}

void PreBattleNode::energyUsageSequenceFinish() {
    collapseCenterContent();
    doClose();
}

void PreBattleNode::collapseCenterContent() {
    // The centre content may not be loaded, in which case there is nothing to fold.
    if (m_centerContent) {
        m_centerContent->setExpanded(false);
    }
}
