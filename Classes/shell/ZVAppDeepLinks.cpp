/*
 * Finds out which request a launch link carried and acts on it. The question goes to the social
 * service, deepLinkAnswered() receives the reply, and a link that could not be shown waits in
 * s_lastDeepLinkType for the next round.
 */
#include "shell/ZVApp.h"

#include "data/PlayerData.h"
#include "map/hud/HUDLayer.h"
#include "map/hud/MapUI.h"
#include "shell/LayerManager.h"
#include "social/RequestData.h"
#include "social/ZVSocial.h"

#include <utility>

namespace {

/// Makes the inbox look for new requests at once.
void refreshItems() {
    ZVApp::playerData()->clearItemRefresh();
    const LayerManager* layers = ZVApp::layerManager();
    const HUDLayer* hud = layers->isTopLayer(ZVLayerType::WorldMap) ? layers->getHUD() : nullptr;
    if (MapUI* topBar = hud ? hud->getMapUI() : nullptr) {
        topBar->updateRefreshTime();
    }
}

} // namespace

void ZVApp::processAppDeepLink() {
    processAppDeepLink({});
}

void ZVApp::processAppDeepLink(const std::function<void(RequestType)>& callback) {
    // An empty callback replaces an older one, so the link then goes to the popup.
    s_deepLinkCallback = callback;
    doProcessAppDeepLink();
}

void ZVApp::doProcessAppDeepLink() {
    ZVSocial::getInstance()->getRequestLinkType(ZVSocial::Network::Facebook, &deepLinkAnswered);
}

void ZVApp::deepLinkAnswered(RequestType answer) {
    // Wiped even when the new answer wins, so an older link is not acted on later.
    const auto stored = static_cast<RequestType>(fetchAndWipeLastDeepLinkType());
    const RequestType link = answer == RequestType::None ? stored : answer;
    if (ZVSocial::getInstance()->isLoggedIn(ZVSocial::Network::Facebook)) {
        refreshItems();
    }
    if (link == RequestType::None) {
        return;
    }
    // Emptied before the call, so the callback runs once and may itself start another round.
    if (const auto callback = std::exchange(s_deepLinkCallback, nullptr)) {
        callback(link);
    } else if (!layerManager()->showAppDeepLinkPopupForRequest(link)) {
        s_lastDeepLinkType = static_cast<int>(link);
    }
}

int ZVApp::fetchAndWipeLastDeepLinkType() {
    return std::exchange(s_lastDeepLinkType, NO_DEEP_LINK);
}
