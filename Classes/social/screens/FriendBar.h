#pragma once

#include "engine/scene/Node.h"

/// The bar of friends at the bottom of the map screens.
class FriendBar : public engine::Node {
public:
    void clearLoadedAppFriends();
};
