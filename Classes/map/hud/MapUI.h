#pragma once

#include "engine/scene/Node.h"
#include "shell/popups/SharedUI.h"

/// The top bar of the map screens.
class MapUI : public engine::Node, public SharedUI {
public:
    void updateRefreshTime();
    void updateMessageCounterWithLocalChange(int delta);
};
