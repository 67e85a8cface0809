#pragma once

#include <functional>

/// Plays one rewarded video at a time, with the music paused.
class VungleManager {
public:
    enum class Status { Unavailable = 1, Finished = 2 };
    using Callback = std::function<void(Status)>;

    /// The callback runs at most once, and may outlive the caller. False, after Status::Unavailable, without a video.
    static bool playAd(bool, Callback onEnd, int offerId);
    /// The host's report that the video has ended. Safe from any thread.
    static void adsDone(bool);

private:
    static void report(Status status);

    static Callback callback;
    static int s_musicLabel;
};
