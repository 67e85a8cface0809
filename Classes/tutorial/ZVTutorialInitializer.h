#pragma once

/// Keeps the tutorial's progress in step with screen changes.
class ZVTutorialInitializer {
public:
    /// Runs before every push and stack of a screen.
    static void preprocessCurrentTutorialSequence();
    /// True when it has opened the screen that resumes an interrupted tutorial step.
    static bool processTutorialRestore();
    static int hugs() { return 0; }
};
