#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace audio {

/// The mix is interleaved 16-bit stereo at this rate.
inline constexpr int MixRate = 44100;
inline constexpr int MixChannels = 2;

/// What a player is fed with: signed 16-bit PCM, mono or interleaved stereo.
struct Format {
    int sampleRate = MixRate;
    int channels = 1;
};

/// One voice of the mix: a short queue of PCM buffers with a level, a pan and a rate. Safe from any thread.
class Player {
public:
    enum class State { Stopped, Paused, Playing };

    /// Called on the mixing thread, from where they may call anything on the player.
    struct Callbacks {
        /// A buffer has been played. One that is enqueued from here follows it with no gap.
        std::function<void()> bufferDone;
        std::function<void()> markerReached;
    };

    static constexpr int SilentLevel = -32768;
    static constexpr int FullPan = 1000;
    static constexpr int NormalRate = 1000;

    /// Players come from Mixer::createPlayer.
    Player(Format format, std::size_t queueLength, Callbacks callbacks);

    /// The buffer is not copied: it must last until it is done or the player is stopped or closed.
    /// False when the queue is full or the buffer is shorter than a frame.
    bool enqueue(std::span<const std::byte> pcm);

    /// Stopping also empties the queue and rewinds the play time.
    void setState(State state);
    State getState() const;

    /// 0 is the recorded level, -2000 a tenth of it.
    void setLevel(int millibels);

    /// -1000 is left only, 1000 right only.
    void setPan(int permille);

    /// 500 is an octave down, 2000 an octave up.
    void setRate(int permille);

    /// Asks for one markerReached when this much of the PCM has been played.
    void setMarker(int milliseconds);

    /// Stops the player for good. Waits for a callback that is running on another thread; none starts afterwards.
    void close();

    /// Adds the next frames to a stereo mix, and makes the calls that fall due on the way.
    void mixInto(std::span<float> mix);

private:
    using Frame = std::array<float, MixChannels>;

    enum class Event { None, BufferDone, MarkerReached };

    Event render(std::span<float>& mix);
    Event readFrame();
    Frame interpolate() const;
    Frame targetGain() const;
    void notify(Event event);

    const Format m_format;
    const std::size_t m_queueLength;
    const Callbacks m_callbacks;

    std::recursive_mutex m_callbackLock;
    bool m_closed = false;

    mutable std::mutex m_lock;
    State m_state = State::Stopped;
    std::vector<std::span<const std::byte>> m_queue;
    std::int64_t m_framesPlayed = 0;
    std::optional<std::int64_t> m_markerFrame;
    float m_amplitude = 1.0f;
    float m_pan = 0.0f;
    double m_speed = 1.0;

    /// The last four source frames; the output lies m_phase of the way from the second to the third.
    std::array<Frame, 4> m_history{};
    double m_phase = 1.0;
    Frame m_gain{};
};

} // namespace audio
