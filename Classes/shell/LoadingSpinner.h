#pragma once

#include "engine/actions/Animate.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

/// The loading spinner as a node of its own, for panels that show that they are waiting.
class LoadingSpinner : public engine::SpriteBatchNode {
public:
    static constexpr int SPIN_TAG = 21;

    static LoadingSpinner* create();
    /// The first picture of the spinner, with its sheet loaded; null when that is missing.
    static engine::SpriteFrame* firstFrame();
    static engine::Animate* createSpin(float secondsPerTurn);

    using SpriteBatchNode::init;
    bool init(engine::SpriteFrame* frame);

    void startAnimation();
    void stopAnimation();
    void pauseAnimation();
    void resumeAnimation();
    engine::Sprite* getSprite() const { return m_sprite; }

private:
    engine::Sprite* m_sprite = nullptr;
    engine::Handle<engine::Animate> m_spin;
};
