/*
 * Keeps a gauge value clamped to 0 to 1, with later changes passing through set(), which saves the
 * old value first.
 */
#include "battle/GaugeData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float TOLERANCE = std::numeric_limits<float>::min();

bool isAtTop(float value) {
    return std::abs(value - 1.0f) < TOLERANCE;
}

} // namespace

void GaugeData::set(float value) {
    m_previous = m_current;
    m_current = value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

void GaugeData::increment(float extraSteps) {
    incrementBy((extraSteps + 1.0f) * m_step);
}

int GaugeData::remainingSteps() const {
    // A part step counts as a whole one: at 0.5 with a step of 0.2, 2.5 becomes 3.
    return static_cast<int>(std::ceil((1.0f - m_current) / m_step));
}

bool GaugeData::isFull() const {
    return isAtTop(m_current);
}

bool GaugeData::wasPreviouslyFull() const {
    return isAtTop(m_previous);
}

bool GaugeData::isEmpty() const {
    return m_current < TOLERANCE;
}
