#pragma once

#include "engine/scene/Node.h"
#include "shell/ZVLayerType.h"

/// The HUD's book of star goals and combatant statistics.
class StatusBook : public engine::Node {
public:
    void adjustToLayer(ZVLayerType type);
};
