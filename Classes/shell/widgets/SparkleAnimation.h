#pragma once

#include "engine/actions/Animate.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

/// The short sparkle played where a looted item lands.
class SparkleAnimation : public engine::SpriteBatchNode {
public:
    /// Null when its sheet is missing.
    static SparkleAnimation* create() { return engine::createObject<SparkleAnimation>(); }
    static constexpr float duration() { return 0.83f; }

    bool init() override;
    void start();

private:
    engine::Handle<engine::Sprite> m_sprite;
    engine::Handle<engine::Animation> m_animation;
};
