#pragma once

#include "shell/ZVLayer.h"

/// The overlay that holds the tutorial's arrows, speech bubble and touch blocker.
class TutorialLayer : public ZVLayer {
public:
    static TutorialLayer* create(ZVLayerType type);

    void reset();
};
