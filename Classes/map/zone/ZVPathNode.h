#pragma once

#include "engine/core/Geometry.h"

#include <vector>

/// One node of a zone's graph of paths.
struct ZVPathNode {
    static constexpr int NO_ID = -1;

    /// Also its place in the list of nodes.
    int id = NO_ID;
    engine::Vec2 position;
    /// An uncleared enemy stands on it.
    bool blocked = false;
    std::vector<int> connections;

    /// Left by the last search. The parent of a blocked node is the way back from it.
    ZVPathNode* parent = nullptr;
    bool closed = false;
    float fCost = 0;
    float gCost = 0;
    float hCost = 0;
};
