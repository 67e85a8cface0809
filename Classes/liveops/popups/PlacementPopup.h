#pragma once

#include "liveops/PlayHavenManager.h"
#include "shell/popups/PopupBase.h"

/// An empty popup that holds the queue while the monetisation service draws its content over the game.
class PlacementPopup : public PopupBase {
public:
    /// The result when the content was shown and has gone.
    static constexpr int DISMISSED = 1;

    void popupClosed(int flag);

protected:
    void showContent(PlayHavenPlacement placement);
};
