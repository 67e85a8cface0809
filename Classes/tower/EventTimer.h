#pragma once

#include "engine/scene/Node.h"
#include "shell/popups/SharedUI.h"
#include "shell/scenes/GenericCCB.h"

/// The HUD's banner that leads from the world map to the towers.
class EventTimer : public engine::Node, public GenericCCB, public SharedUI {
public:
    static EventTimer* createCCB(engine::Node* unused = nullptr);

    void setEvent(const std::string& name);
    void enableButtons(bool enabled);
    void setTouchCallback(const std::function<void()>& callback);
};
