#pragma once

#include "engine/scene/Sprite.h"
#include "shell/ZVLayer.h"

class TutorialLayerBlocker;

/// The overlay that holds the tutorial's arrows, speech bubble and touch blocker.
class TutorialLayer : public ZVLayer {
public:
    static TutorialLayer* create(ZVLayerType type);

    void reset();

    TutorialLayerBlocker* getBlocker() const;
    engine::Sprite* getDownArrow(bool reset);
    engine::Sprite* getLeftArrow(bool reset);
    engine::Action* getHorizBounce() const;
    engine::Action* getVertBounce() const;
    void fadeInArrow(engine::Sprite* arrow, bool fromTransparent, const std::function<void()>& done = {});
    void fadeOutArrow(engine::Sprite* arrow, bool fromOpaque, const std::function<void()>& done = {});
};
