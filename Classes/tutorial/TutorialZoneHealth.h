#pragma once

#include "map/hud/ZoneHealth.h"

/// The health gauge of the tutorial's village, with its lesson about the refill chip.
class TutorialZoneHealth : public ZoneHealth {
public:
    static TutorialZoneHealth* createCCB(engine::Node* unused = nullptr);
};
