#pragma once

#include "rurered/Types.h"
#include "rurered/core/FadeInfo.h"

#include <cstdint>

namespace rurered_private {

/// Label index, port index and serial number in one; 0 means no instance.
using InstanceId = std::uint64_t;

/// The core's voice: one sounding instance of a label, with its fades and its voice on the device.
struct SoundPort {
    /// A port that a fade has paused stays Pausing.
    enum class State { Released = 0, Stopping = 1, Pausing = 2, Stopped = 3, Paused = 4, Playing = 5 };

    int index = 0;
    InstanceId instanceId = 0;
    int label = rurered::NoIndex;
    int category = rurered::NoIndex;
    int master = rurered::NoIndex;
    State state = State::Released;
    bool started = false;
    std::uint64_t voice = 0;

    _FadeInfo_ volumeFade;
    _FadeInfo_ panFade;
    _FadeInfo_ pitchFade;
    /// It was sounding, or about to, when the system was suspended.
    bool resumePending = false;
    float labelVolume = 1.0f;
    float instanceVolume = 1.0f;
    /// The instance volume to come back to after a pause.
    float savedVolume = 1.0f;
    float pan = 0.0f;
    int pitch = 0;
    int loopStep = -1;

    /// The reserved label waits for the port's old sound to fade out.
    bool reservePending = false;
    /// The reserved label waits for its ducking delay.
    bool delayedStart = false;
    int reservedLabel = rurered::NoIndex;
    rurered::_SoundParams_ reservedParams;
    /// The waiting start has been paused.
    bool held = false;
    bool startNow = false;
    double delayLeft = 0.0;
    /// The label whose ducking is released when the port's voice ends, if any.
    int duckingToRelease = rurered::NoIndex;

    /// Whether it counts against the limits of its label, group and category.
    bool isOccupied() const { return state == State::Pausing || state == State::Paused || state == State::Playing; }
    bool isWaiting() const { return reservePending || delayedStart; }
    bool isFading() const { return volumeFade.active || panFade.active || pitchFade.active; }
};

} // namespace rurered_private
