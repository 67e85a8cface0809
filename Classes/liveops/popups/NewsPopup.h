#pragma once

#include "liveops/popups/PlacementPopup.h"

/// Shows the news placement; the back key also closes it.
class NewsPopup : public PlacementPopup {
public:
    static NewsPopup* createCCB() { return loadPopup<NewsPopup>("NewsPopup.ccbi"); }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

private:
    void onKeyReleased(engine::KeyCode code, engine::Event* event);
};
