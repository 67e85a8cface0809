/*
 * Shows the player's energy and the time to the next point, and refreshes both once a second while
 * the popup runs. The repeating action is built in init and held in a handle until setupPopup
 * starts it. Each round compares the energy with the last count seen and plays a pulse on the icon
 * when it has grown. A refill fills the energy, saves it and finishes the popup.
 */
#include "shopui/popups/EnergyCountdownPopup.h"

#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "shell/effects/ZVParticleNode.h"
#include "shell/util/Utils.h"

using namespace engine;

namespace {

constexpr int UPDATE_TAG = 26;
constexpr float UPDATE_INTERVAL = 1;
constexpr float PULSE_TIME = 1;
constexpr float PULSE_FADE_TIME = 3;
constexpr int LAST_MINUTE = 59;

std::string countdownText(const PlayerData::Countdown& countdown) {
    // The text has room for minutes and seconds alone, so a longer wait is capped: 1 hour 5
    // minutes shows as 59:59, while 4 minutes 7 seconds shows as 04:07.
    if (countdown.hours > 0 || countdown.minutes > LAST_MINUTE) {
        return "59:59";
    }
    return Utils::stringWithFormat("%02d:%02d", countdown.minutes, countdown.seconds);
}

} // namespace

bool EnergyCountdownPopup::init() {
    // Starting from the maximum keeps the first update from passing for a gain, so opening the
    // popup plays no pulse.
    m_lastEnergyCount = PlayerData::MAX_ENERGY;
    auto* update = CallFunc::create(this, &EnergyCountdownPopup::updateEnergyTime);
    // The update stands before the delay, so the labels are filled at once and not a second late.
    m_updateAction =
        tagged(RepeatForever::create(Sequence::create(update, DelayTime::create(UPDATE_INTERVAL))), UPDATE_TAG);
    return PopupBase::init();
}

void EnergyCountdownPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    Utils::recursiveSetCascadeOpacity(this, true);
    getButtons().finalize();
    const Vec2 padding(m_closeButton->getContentSize().width / 2, m_closeButton->getContentSize().height / 2);
    m_closeButton->setHitboxPadding(padding, padding);
    m_closeButton->enableExitOnBackButton();

    m_headerLabel->setString(ZVApp::stringForKey("refill_energy_header"));
    m_nextEnergyLabel->setString(ZVApp::stringForKey("refill_next_energy"));
    m_timeLabel->setString("");
    m_energyCountLabel->setString(std::to_string(ZVApp::playerData()->getEnergyCount()));
    m_refillButtonHeaderLabel->setString(ZVApp::stringForKey("label_instant"));
    m_refillButtonCountLabel->setString(ZVApp::stringForKey("full"));
}

bool EnergyCountdownPopup::setupPopup() {
    setEnabled(true);
    // A repeated setup must not start a second timer.
    if (!getActionByTag(UPDATE_TAG)) {
        runAction(m_updateAction);
    }
    return true;
}

void EnergyCountdownPopup::updateEnergyTime() {
    PlayerData* player = ZVApp::playerData();
    player->checkEnergy();
    const int energy = player->getEnergyCount();
    const bool full = energy == PlayerData::MAX_ENERGY;
    m_nextEnergyLabel->setVisible(!full);
    m_timeLabel->setString(full ? ZVApp::stringForKey("full") : countdownText(player->getEnergyCountdown()));
    // A refill raises the count too, but the popup is then on its way out and gets no pulse.
    if (!m_scheduledToClose && m_lastEnergyCount < energy) {
        playPulse();
    }
    m_lastEnergyCount = energy;
    m_energyCountLabel->setString(std::to_string(energy));
}

void EnergyCountdownPopup::playPulse() {
    ZVParticleNode* pulse = ZVParticleNode::createWithEffect("ZV_Energy_Icon_Pulse", "energy_update_glow");
    if (!pulse) {
        return;
    }
    pulse->setPosition(m_energyIcon->getContentSize().width / 2, m_energyIcon->getContentSize().height / 2);
    m_energyIcon->addChild(pulse);
    // The effects run for 1 second, then stop, and the node stays 3 seconds more so that live
    // particles can fade. It is removed after 4 seconds in all.
    pulse->runAction(Sequence::create(DelayTime::create(PULSE_TIME),
                                      CallFunc::create(pulse, &ZVParticleNode::setEffectsActive, false),
                                      DelayTime::create(PULSE_FADE_TIME), RemoveSelf::create()));
}

void EnergyCountdownPopup::grantRefill() {
    ZVApp::playerData()->fillEnergyCount();
    ZVApp::playerData()->saveDataLocalAndRemoteAsync();
    m_scheduledToClose = true;
    finish(DONE);
}
