#include "engine/actions/LookActions.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

std::uint8_t channelBetween(float from, float to, float t) {
    return static_cast<std::uint8_t>(std::clamp<float>(from + (to - from) * t, 0, OPAQUE));
}

} // namespace

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getOpacity();
}

void FadeTo::update(float t) {
    // Fading out what is already clear has nothing to do, and must not undo a fade-in begun at the same moment:
    // a cross-fade from a page to itself ends visible.
    if (m_start != 0 || m_end != 0) {
        m_target->setOpacity(channelBetween(m_start, m_end, t));
    }
}

FadeTo* FadeIn::reverse() const {
    return FadeOut::create(m_duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getColor();
}

void TintTo::update(float t) {
    m_target->setColor({channelBetween(m_start.r, m_end.r, t), channelBetween(m_start.g, m_end.g, t),
                        channelBetween(m_start.b, m_end.b, t)});
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_wasVisible = target->isVisible();
}

void Blink::stop() {
    if (m_target) {
        m_target->setVisible(m_wasVisible);
    }
    ActionInterval::stop();
}

void Blink::update(float t) {
    m_target->setVisible(std::fmod(t * static_cast<float>(m_times), 1.f) > 0.5f);
}

} // namespace engine
