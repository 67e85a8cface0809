#pragma once

#include "engine/scene/Node.h"
#include "shell/ZVLayerType.h"

class CharacterData;

/// The HUD's book of star goals and combatant statistics.
class StatusBook : public engine::Node {
public:
    CharacterData* getOpponentData() const;
    void adjustToLayer(ZVLayerType type);
};
