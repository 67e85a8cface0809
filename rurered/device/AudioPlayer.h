#pragma once

#include "rurered/Threads.h"

#include <atomic>
#include <memory>
#include <optional>

namespace audio {
class Mixer;
class Player;
} // namespace audio

namespace rurered_sdlib {

class AudioFileReader;
class StreamRing;

enum PlayerStatus : int {
    PlayerFailed = -1,
    PlayerStopped = 0,
    PlayerPlaying = 1,
    PlayerPaused = 2,
    PlayerCreated = 3
};

/// Plays one reader on one player of the device. A memory sound is handed over whole; a stream is fed by a thread of
/// its own. One thread at a time may call it.
class AudioPlayer {
public:
    static constexpr int FullVolumeStep = 127;

    AudioPlayer();
    ~AudioPlayer();

    int create(audio::Mixer& outputMix, AudioFileReader& reader, int startFrame);
    void release();

    int play();
    /// Once this returns, the reader is not read again.
    int stop();
    /// Neither of these two revives a sound that has ended.
    int onPause();
    int offPause();

    int setVolume(int step);
    int setPan(float pan);
    int setPitch(int cents);
    int stepNextLoop(int start, int end);

    /// A stream that is waiting for its thread to start it counts as playing.
    int getStatus() const;
    /// How far a stream has been read, in frames; 0 for a memory sound.
    int getCurrentPosition() const;

private:
    int createStream(int startFrame);
    int createMemorySound();
    int fail(int error);
    bool hasEnded() const;
    /// Under the lock.
    void finish(PlayerStatus status);
    void bufferDone();
    void markerReached();

    bool startStreamThread();
    void joinStreamThread();
    static void* StreamUpdate(void* player);
    void prefill();
    bool pump();
    void feed();

    AudioFileReader* m_reader = nullptr;
    std::shared_ptr<audio::Player> m_device;
    std::atomic<PlayerStatus> m_status = PlayerStopped;
    rurered::Lock m_lock;

    std::unique_ptr<StreamRing> m_ring;
    bool m_startRequested = false;
    bool m_running = false;
    std::optional<AudioThread> m_thread;
    Alarm m_alarm;
};

} // namespace rurered_sdlib
