/*
 * Keeps the clock of a timed action and turns elapsed seconds into the fraction that `update`
 * receives.
 */
#include "engine/actions/Action.h"

#include <cmath>

namespace engine {

void Action::startWithTarget(Node* target) {
    m_target = target;
    ++m_runSerial;
}

void Action::stop() {
    m_target = nullptr;
    ++m_runSerial;
}

void FiniteTimeAction::setDuration(float seconds) {
    m_duration = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

bool ActionInterval::initWithDuration(float duration) {
    setDuration(duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
    m_done = false;
}

// The tolerance lets a sum of frame times that falls just short still finish. A duration of 0 is
// done at once, so it never becomes a divisor.
void ActionInterval::step(float seconds) {
    m_elapsed += seconds;
    m_done = m_elapsed + TIME_TOLERANCE >= m_duration;
    update(m_done ? 1 : static_cast<float>(m_elapsed / m_duration));
}

} // namespace engine
