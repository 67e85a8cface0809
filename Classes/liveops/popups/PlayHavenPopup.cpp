#include "liveops/popups/PlayHavenPopup.h"

#include "liveops/TriggeredPopupManager.h"
#include "shell/popups/PopupFactory.h"

namespace {
const PopupRegistration registration(Popup::Type::PlayHaven, &PlayHavenPopup::createCCB);
}

void PlayHavenPopup::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    const PlayHavenPlacement placement = ZVApp::getTriggeredPopupManager()->getCurrentPlayHavenPlacement();
    // Nobody listens for a result yet, so doCallback() would be lost.
    if (placement == PlacementNone)
        setScheduledToClose(true);
    else
        showContent(placement);
}
