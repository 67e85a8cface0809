/*
 * Sends tutorial steps to analytics as funnel events; the caller owns the flag that keeps a step
 * from counting twice.
 */
#include "tutorial/TutorialTracking.h"

#include "liveops/AnalyticsEvent.h"

void trackTutorialStep(const std::string& step) {
    AnalyticsEvent("Tutorial_Step_" + step).value(1).funnel("First_time_play").send();
}

bool trackTutorialStepOnce(bool& armed, const std::string& step) {
    if (!armed)
        return false;
    armed = false;
    trackTutorialStep(step);
    return true;
}
