/*
 * Remembers when the next step is due and counts those that have passed.
 */
#include "desktop/StepTimer.h"

#include <algorithm>

namespace desktop {
namespace {

constexpr int MOST_STEPS_AT_ONCE = 6;

} // namespace

void StepTimer::restart() {
    m_nextStep = sys::Clock::monotonic();
}

int StepTimer::takeSteps() {
    const auto now = sys::Clock::monotonic();
    if (now < m_nextStep)
        return 0;
    // At 40 ms past the due time, two whole steps plus the one already due make 3.
    const std::int64_t due = (now - m_nextStep) / STEP + 1;
    // Steps beyond the cap are written off too, so they never come back later.
    m_nextStep += due * STEP;
    return static_cast<int>(std::min<std::int64_t>(due, MOST_STEPS_AT_ONCE));
}

sys::Clock::Duration StepTimer::untilNextStep() const {
    return std::max(m_nextStep - sys::Clock::monotonic(), sys::Clock::Duration::zero());
}

} // namespace desktop
