#include "liveops/popups/PlacementPopup.h"

void PlacementPopup::popupClosed(int flag) {
    // While the popup still waits in the queue, nobody listens for its result.
    setScheduledToClose(true);
    doCallback(flag == PlayHavenCallbacks::DISMISSED ? DISMISSED : Popup::NO_CHOICE);
}

void PlacementPopup::showContent(PlayHavenPlacement placement) {
    PlayHavenCallbacks callbacks;
    callbacks.dismissCallback = engine::guarded(this, &PlacementPopup::popupClosed);
    callbacks.failCallback = callbacks.dismissCallback;
    PlayHavenManager().showContent(placement, &callbacks);
}
