#pragma once

#include <memory>

namespace audio {
class Output;
}

namespace rurered_sdlib {

class AudioFileReader;
class AudioPlayer;

/// The connection to the platform's audio output. Its players must be gone before it is terminated.
class AudioEngine {
public:
    AudioEngine();
    ~AudioEngine();

    int start();
    void terminate();
    /// Null when the sound cannot be played.
    std::unique_ptr<AudioPlayer> prepare(AudioFileReader& reader, int startFrame);

private:
    std::unique_ptr<audio::Output> m_output;
};

} // namespace rurered_sdlib
