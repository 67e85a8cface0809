#include "liveops/popups/PlacementPopup.h"

void PlacementPopup::popupClosed(int flag) {
    doCallback(flag == PlayHavenCallbacks::DISMISSED ? DISMISSED : Popup::NO_CHOICE);
}

void PlacementPopup::showContent(PlayHavenPlacement placement) {
    PlayHavenCallbacks callbacks;
    callbacks.dismissCallback = engine::guarded(this, &PlacementPopup::popupClosed);
    callbacks.failCallback = callbacks.dismissCallback;
    PlayHavenManager().showContent(placement, &callbacks);
}
