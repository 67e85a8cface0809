/*
 * Answers who has sent keys for the player's current gate, from the friend list when logged in and
 * from the profile's key count otherwise.
 */
#include "social/screens/KeySenders.h"

#include "data/PlayerData.h"
#include "shell/ZVApp.h"
#include "social/GateKeys.h"
#include "social/Request.h"
#include "social/ZVSocial.h"

std::vector<FBBasicUserData> currentGateKeySenders() {
    const PlayerData* player = ZVApp::playerData();
    const std::string gate = player->getCurrentGate();
    const ZVSocial* social = ZVSocial::getInstance();
    if (!social->isLoggedIn()) {
        const std::size_t keys = player->getGateKeys()->getGateKeysForId(gate).size();
        return std::vector<FBBasicUserData>(keys, {.id = "No ID", .name = "No Name"});
    }
    // Without a current gate the id list is empty, and no sent keys are looked up.
    return social->getAppFriendsWithIds(gate.empty() ? Request::Ids() : Request().getFacebookIdsForSentGateKeys(gate));
}
