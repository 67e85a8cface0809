/*
 * Shows the frames of an animation on a sprite by turning the action's fraction into a frame
 * index. The animation is shared, not copied, so clones play the same one, while a reversed action
 * gets a new animation with the frames in opposite order. The frame to restore is fetched at each
 * start and put back at each stop, whether the action finished or was cancelled.
 */
#include "engine/actions/Animate.h"

#include "engine/scene/Sprite.h"

#include <algorithm>

namespace engine {

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) {
        animation->addSpriteFrame(frame);
    }
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) {
        m_frames.emplace_back(frame);
    }
}

Animate* Animate::create(Animation* animation) {
    return animation ? autoreleased<Animate>(animation) : nullptr;
}

Animate::Animate(Animation* animation)
    : ActionInterval(animation->getDuration() * static_cast<float>(animation->getLoops())), m_animation(animation) {}

Animate* Animate::reverse() const {
    const auto& frames = m_animation->getFrames();
    Animation* backwards = Animation::createWithSpriteFrames({frames.rbegin(), frames.rend()},
                                                             m_animation->getDelayPerUnit(), m_animation->getLoops());
    backwards->setRestoreOriginalFrame(m_animation->getRestoreOriginalFrame());
    return create(backwards);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const auto* sprite = dynamic_cast<Sprite*>(target);
    m_originalFrame = sprite && m_animation->getRestoreOriginalFrame() ? sprite->getSpriteFrame() : nullptr;
}

// The frame goes back first, because the base part clears the target.
void Animate::stop() {
    if (auto* sprite = dynamic_cast<Sprite*>(m_target); sprite && m_originalFrame) {
        sprite->setSpriteFrame(m_originalFrame);
    }
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    const auto& frames = m_animation->getFrames();
    if (!sprite || frames.empty()) {
        return;
    }
    // With 4 frames, 2 loops and t = 0.6 this is 4.8, cut to 4, and 4 % 4 shows the first frame of
    // the second loop. The clamp keeps an undershooting ease from giving a negative index.
    const auto shown = static_cast<std::size_t>(std::clamp<double>(t, 0, 1) * m_animation->getLoops() *
                                                static_cast<double>(frames.size()));
    // At the end the index would be 8, which wraps to the first frame, so the last one is picked
    // directly.
    SpriteFrame* frame = t >= 1 ? frames.back() : frames[shown % frames.size()];
    if (!sprite->isFrameDisplayed(frame)) {
        sprite->setSpriteFrame(frame);
    }
}

} // namespace engine
