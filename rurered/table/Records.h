#pragma once

#include "rurered/Types.h"

#include <string>
#include <vector>

namespace rurered {

/// The top of the volume tree, such as all music or all effects.
struct _SoundMaster_ {
    int index = 0;
    std::string name;
    float tableVolume = 0.0f;
    float volume = 0.0f;
    /// The volume that the game sets and fades.
    float fadeVolume = 1.0f;
    int tableId = 0;
};

/// Labels that share a volume and a number of ports.
struct _SoundCategory_ {
    int index = 0;
    std::string name;
    float tableVolume = 0.0f;
    float volume = 0.0f;
    float fadeVolume = 1.0f;
    float duckingLevel = 1.0f;
    int maxPlaybacks = 0;
    int masterIndex = 0;
    /// The lower value wins a port.
    int priority = 0;
    int tableId = 0;
};

/// In frames. An end of 0 means "does not loop", a negative one "the end of the file".
struct LoopRegion {
    int start = 0;
    int end = 0;
};

/// One sound and the rules for playing it. Times are milliseconds.
struct _SoundLabel_ {
    /// The limit rule under which a play beyond maxPlaybacks is refused; under any other it replaces the oldest.
    static constexpr int RefuseAtLimit = 1;

    std::string name;
    int categoryIndex = 0;
    float tableVolume = 0.0f;
    float volume = 0.0f;
    int priority = 0;
    /// One sound of a group plays at a time. Empty for none.
    std::string group;
    float pan = 0.0f;
    float currentPan = 0.0f;
    int pitch = 0;
    int currentPitch = 0;
    int fadeInTime = 0;
    int fadeOutTime = 0;
    /// This is the first of several labels with one file.
    bool sharedFile = false;
    int audioId = 0;
    std::string file;
    int loadType = 0;
    int loopStart = 0;
    int loopEnd = 0;
    int limitRule = 0;
    /// Waits for the sound that it replaces to fade out, and then starts in that sound's port.
    bool reserve = false;
    int maxPlaybacks = 0;
    int duckingCategoryIndex = NoIndex;
    int duckingDelay = 0;
    int duckingFadeTime = 0;
    int duckingReleaseTime = 0;
    float duckedLevel = 0.0f;
    /// Starts again from where it was stopped.
    bool resume = false;
    int rememberedPosition = 0;
    int resumeFadeInTime = 0;
    int pauseFadeTime = 0;
    int unpauseFadeTime = 0;
    int tableId = 0;
    std::vector<LoopRegion> loops;
    bool added = false;
};

/// Labels that are loaded and unloaded together.
struct _SoundStage_ {
    std::string name;
    std::vector<int> labels;
    int tableId = 0;
};

} // namespace rurered
