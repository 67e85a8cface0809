#pragma once

#include "engine/scene/Node.h"

/// The status book's page about the opponent.
class NPCStatsContent : public engine::Node {
public:
    void setEnabled(bool enabled);
};
