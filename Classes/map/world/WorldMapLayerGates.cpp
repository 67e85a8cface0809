// The gates between the worlds: their popups, the keys that friends have sent, and their opening.

#include "map/world/WorldMapLayer.h"

#include "data/PlayerData.h"
#include "liveops/AnalyticsEvent.h"
#include "map/world/WorldMap.h"
#include "rurered/RUReredManager.h"
#include "shell/ZVApp.h"
#include "social/GateKeys.h"
#include "social/Request.h"
#include "social/SocialServices.h"

#include <utility>

namespace {

constexpr int GATE_OPENED = 1;
constexpr std::size_t KEYS_TO_OPEN = 3;
constexpr float UNLOCK_DELAY_AFTER_POPUP = 0.5f;
constexpr float UNLOCK_DELAY_AFTER_KEYS = 1;

/// Adds the keys that have arrived to the saved ones, and gives the friends who sent them all.
Request::Ids collectKeys(const std::string& gate) {
    GateKeys* saved = ZVApp::playerData()->getGateKeys();
    const Request request;
    // Both sources must be in the cache before the senders are read back. Read any earlier, the
    // list could lack the saved keys, and the count that checkSocialGateIsUnblocked() compares
    // with KEYS_TO_OPEN would fall short.
    request.moveSentGateKeysToCache(gate);
    request.insertStoredGateKeysToCache(gate, saved->getGateKeysForId(gate));
    Request::Ids senders = request.getFacebookIdsForSentGateKeys(gate);
    saved->addGateKeysForId(gate, senders);
    return senders;
}

} // namespace

void WorldMapLayer::onSocialGateIconTouch(SocialGateIcon* /*icon*/) {
    if (!m_uiLocked) {
        RUReredManager::getInstance()->play("se_decide");
        showPopup(Popup::Type::SocialGate, &WorldMapLayer::sgPopupClosedCallback);
    }
}

void WorldMapLayer::sgPopupClosedCallback(const int& result) {
    // An opened gate goes on to the unlock popup after half a second. Otherwise std::exchange
    // clears the flow flag as it reads it, so a later popup opened by touching the icon isn't
    // taken for a step of the entry flow.
    if (result == GATE_OPENED) {
        scheduleOnce(&WorldMapLayer::displayUnlockGateAnim, UNLOCK_DELAY_AFTER_POPUP);
    } else if (std::exchange(m_gatePopupInFlow, false)) {
        checkNextFlow();
    } else {
        m_worldMap->popButtonIgnoreStates();
    }
}

void WorldMapLayer::checkSocialGateIsUnblocked() {
    // Held as a copy, because openGateWithKeys() clears the player's current gate while it is
    // still using this string.
    const std::string gate = ZVApp::playerData()->getCurrentGate();
    std::size_t keys = 0;
    if (gate.empty()) {
        // With no current gate the sent keys are still moved, but the count stays 0, so no gate
        // can open.
        Request().moveSentGateKeysToCache("notValid");
    } else {
        keys = collectKeys(gate).size();
    }

    // Two keys refresh the icon and post the achievement, then let a waiting entry flow go on.
    // Three keys do the same but open the gate, and checkNextFlow() isn't called here.
    if (keys > 0) {
        m_worldMap->updateSocialGateIconDisplay();
        SocialServices::getInstance()->postAchievement(AchievementId::HelpFromMyFriends);
        SocialServices::getInstance()->saveAchievementData();
    }
    if (keys >= KEYS_TO_OPEN) {
        openGateWithKeys(gate);
    } else if (entryFlowWaits()) {
        checkNextFlow();
    }
}

void WorldMapLayer::openGateWithKeys(const std::string& gate) {
    AnalyticsEvent("Gate_Unlock_Friends")
        .level(GateKeys::getIdForGateKey(gate))
        .value(1)
        .funnel("Social_Gate")
        .with("Gate_ID", gate)
        .send();
    PlayerData* player = ZVApp::playerData();
    // The gate's id is stored before the current gate is emptied, and both changes come before the
    // save, so they are saved together.
    player->setSgIdJustUnblocked(gate);
    player->setCurrentGate("");
    player->saveDataLocalAndRemoteAsync();
    scheduleOnce(&WorldMapLayer::displayUnlockGateAnim, UNLOCK_DELAY_AFTER_KEYS);
}

void WorldMapLayer::displayUnlockGateAnim(float) {
    showPopup(Popup::Type::SocialGateUnblock, &WorldMapLayer::sgUnblockPopupClosedCallback);
}

void WorldMapLayer::sgUnblockPopupClosedCallback(const int& /*result*/) {
    UnBlockGateAnimDone();
}

void WorldMapLayer::UnBlockGateAnimDone() {
    m_worldMap->popSocialGateIconButtonIgnoreStates();
    m_worldMap->updateSocialGateIconDisplay();
    m_worldMap->updateTowerIconState();
    RUReredManager::getInstance()->play("se_gate_unlock");
    // Set before the flow is scheduled, because WorldMap::nextStep() plays the new zone's
    // animation only while this is true.
    ZVApp::playerData()->setNewZoneUnlockedFromLastGame(true);
    m_worldMap->setIsGateUnblockFlow(true);
    scheduleZoneClearAnimFlow();
}
