#pragma once

#include "liveops/popups/PlacementPopup.h"

/// Shows the placement that TriggeredPopupManager has chosen.
class PlayHavenPopup : public PlacementPopup {
public:
    static PlayHavenPopup* createCCB() { return loadPopup<PlayHavenPopup>("PlayHavenPopup.ccbi"); }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
};
