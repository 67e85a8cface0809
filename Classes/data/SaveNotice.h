#pragma once

#include <string>

/// What the player must hear about their saved progress: a save that failed, or a copy that was brought back in place
/// of the newest. It shows once, in the game's alert, as soon as the screens let it: a notice posted while the game
/// starts waits for the first screen. A later notice takes the place of one still waiting. Engine thread only.
class SaveNotice {
public:
    /// A warning, such as a failed save, or good news, such as progress brought back.
    enum class Tone { Warning, News };

    static void post(const std::string& title, const std::string& message, Tone tone = Tone::Warning);
    /// The message still waiting to be shown; empty when none is.
    static const std::string& waiting();

    /// "the disk is full." and the like: why a write failed, from its errno value.
    static std::string describeFailure(int error);
    /// "12/28 02:02:00 PM", in local time, with no-break spaces.
    static std::string describeTime(long secondsSinceEpoch);

private:
    static void tryToShow();
};
