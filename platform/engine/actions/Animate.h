#pragma once

#include "engine/actions/Action.h"
#include "engine/render/SpriteFrame.h"

#include <limits>
#include <vector>

namespace engine {

/// Sprite frames shown for equal times.
class Animation : public Ref {
public:
    static constexpr unsigned LOOP_FOREVER = std::numeric_limits<unsigned>::max();

    static Animation* create() { return autoreleased<Animation>(); }
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops = 1);

    /// Null is ignored.
    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<Handle<SpriteFrame>>& getFrames() const { return m_frames; }
    /// Seconds for each frame.
    void setDelayPerUnit(float seconds) { m_delayPerUnit = seconds; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    void setLoops(unsigned loops) { m_loops = loops; }
    unsigned getLoops() const { return m_loops; }
    /// Whether the sprite gets its earlier frame back at the end.
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }
    /// Of one loop.
    float getDuration() const { return m_delayPerUnit * static_cast<float>(m_frames.size()); }

private:
    std::vector<Handle<SpriteFrame>> m_frames;
    float m_delayPerUnit = 0;
    unsigned m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

/// Plays an animation on a sprite; does nothing to any other node.
class Animate : public ActionInterval {
public:
    /// Null for a null animation.
    static Animate* create(Animation* animation);
    explicit Animate(Animation* animation);

    Animation* getAnimation() const { return m_animation; }
    Animate* clone() const override { return withSameTag(create(m_animation)); }
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Handle<Animation> m_animation;
    Handle<SpriteFrame> m_originalFrame;
};

} // namespace engine
