#pragma once

#include <string>

/// Counts a step of the first-play funnel in analytics, as "Tutorial_Step_" and the step.
void trackTutorialStep(const std::string& step);
/// Counts the step if its one-shot flag is armed, and disarms the flag. True when it did.
bool trackTutorialStepOnce(bool& armed, const std::string& step);
