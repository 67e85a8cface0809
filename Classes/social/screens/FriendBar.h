#pragma once

#include "engine/scene/Node.h"
#include "shell/popups/SharedUI.h"
#include "shell/scenes/GenericCCB.h"

/// The bar of friends at the bottom of the map screens.
class FriendBar : public engine::Node, public GenericCCB, public SharedUI {
public:
    static FriendBar* createCCB();

    /// True when the next open reloads.
    bool setZoneId(int zone, bool force);
    /// What the player's own entry shows, in place of the server's score.
    void setForcedRankScore(int score, int stars);
    void cancelPendingZoneScoreRequest();
    void clearLoadedAppFriends();
    engine::Node* getContentPanel() const;
};
