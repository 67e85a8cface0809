#pragma once

#include "server/ServerAPI.h"
#include "shell/ZVLayer.h"

/// The world map screen.
class WorldMapLayer : public ZVLayer {
public:
    /// True while the screen runs the popups that it shows on entering.
    bool getIsInEntryFlow() const;
    void addFriendNodes(const std::vector<ServerAPI::Zone::PlayerZoneId>& friendZones);
    void removeFriendNodes();
};
