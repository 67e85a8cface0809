#pragma once

#include <algorithm>

namespace rurered_private {

/// A value on its way to a target, at a steady rate.
struct _FadeInfo_ {
    /// What becomes of a port's voice when the fade ends.
    enum class End { Stop = 1, Pause = 2, Nothing = 5, StartReserved = 6 };

    bool active = false;
    float target = 0.0f;
    float current = 0.0f;
    /// Change per millisecond.
    float step = 0.0f;
    End endAction = End::Nothing;

    /// Ducking fades only: how many sounds duck the category, and whether one holds it down.
    int duckingCount = 0;
    bool held = false;

    /// A time below 1 makes the whole change in one millisecond.
    void start(float from, float to, int milliseconds, End action = End::Nothing) {
        active = true;
        current = from;
        target = to;
        step = (to - from) / static_cast<float>(std::max(milliseconds, 1));
        endAction = action;
    }

    /// As start, except that a time below 1 means no fade at all.
    void startIfTimed(float from, float to, int milliseconds, End action = End::Nothing) {
        if (milliseconds >= 1)
            start(from, to, milliseconds, action);
        else
            cancel();
    }

    void cancel() {
        active = false;
        endAction = End::Nothing;
    }

    void advance(double milliseconds) {
        current += static_cast<float>(step * milliseconds);
        const bool underWay = step < 0.0f ? current > target : step > 0.0f && current < target;
        if (!underWay) {
            current = target;
            active = false;
        }
    }
};

} // namespace rurered_private
