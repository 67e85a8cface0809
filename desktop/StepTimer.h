#pragma once

#include "system/Clock.h"

namespace desktop {

/// Turns the passing of time into sixty steps a second, whatever the monitor's rate.
class StepTimer {
public:
    static constexpr sys::Clock::Duration STEP = sys::Clock::Duration(16'666'667);

    /// Forgets the time that has passed; the next step is due now.
    void restart();
    /// The steps that have fallen due. After a long stall the game slows down rather than leaps.
    int takeSteps();
    sys::Clock::Duration untilNextStep() const;

private:
    sys::Clock::Duration m_nextStep = sys::Clock::monotonic();
};

} // namespace desktop
