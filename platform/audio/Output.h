#pragma once

#include "audio/Mixer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace audio {

class Sink;

/// The way out to the loudspeakers: while an Output exists its mixer is drained. A process has one at a time.
class Output {
public:
    enum class Mode {
        /// The system's audio device. Without one there is one warning and the output is Silent.
        Device,
        /// Mixes in real time to nowhere, so that sounds still take their time and end.
        Silent,
        /// Mixes only when pull is called.
        Manual
    };

    using Tap = std::function<void(std::span<const std::int16_t>)>;

    /// Chooses how outputs opened from now on are drained.
    static void setMode(Mode mode);

    /// Hands every mixed block to the tap, on the mixing thread. An empty function removes it.
    static void setTap(Tap tap);

    /// Mixes the next frames of the open Manual output; silence when there is none.
    static std::vector<std::int16_t> pull(std::size_t frames);

    Output();
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    Mixer& getMixer();

private:
    void fill(std::span<std::int16_t> block);

    Mixer m_mixer;
    std::unique_ptr<Sink> m_sink;
};

} // namespace audio
