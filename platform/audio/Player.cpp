/*
 * Adds queued 16-bit PCM to a float mix, resampled and scaled by level and pan. mixInto alternates
 * between render, which works under m_lock and stops at each event, and notify, which runs the
 * callback after m_lock is released, so a callback can enqueue the next buffer. The queue holds
 * views, not copies: a buffer's memory must stay valid until it is done or the player is stopped.
 */
#include "audio/Player.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace audio {
namespace {

constexpr int Left = 0;
constexpr int Right = 1;
constexpr float MillibelsPerDecade = 2000.0f;
constexpr int MillisecondsPerSecond = 1000;
constexpr int SlowestRate = 500;
constexpr int FastestRate = 2000;

/// A change of level or pan is spread over up to 6 ms, since a jump would click.
constexpr float GainChangePerFrame = 1.0f / 256.0f;

std::size_t frameBytes(Format format) {
    return format.channels * sizeof(std::int16_t);
}

// The curve passes through its middle points: t = 0 gives from and t = 1 gives to, while the outer
// two only shape the slope.
float catmullRom(float before, float from, float to, float after, float t) {
    const float cubic = 3.0f * (from - to) + after - before;
    const float square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    return from + 0.5f * t * (to - before + t * (square + t * cubic));
}

} // namespace

Player::Player(Format format, std::size_t queueLength, Callbacks callbacks)
    : m_format(format), m_queueLength(queueLength), m_callbacks(std::move(callbacks)) {
    m_queue.reserve(queueLength);
}

bool Player::enqueue(std::span<const std::byte> pcm) {
    const std::lock_guard lock(m_lock);
    // Refusing less than one frame lets readFrame copy from the front buffer without checking its
    // size.
    if (m_queue.size() >= m_queueLength || pcm.size() < frameBytes(m_format)) {
        return false;
    }
    m_queue.push_back(pcm);
    return true;
}

void Player::setState(State state) {
    const std::lock_guard lock(m_lock);
    m_state = state;
    if (state == State::Stopped) {
        m_queue.clear();
        m_framesPlayed = 0;
        m_history = {};
        // A phase of 1 makes render read a frame before it produces any output. Other states keep
        // queue and position, so playing resumes where it left off.
        m_phase = 1.0;
    }
}

Player::State Player::getState() const {
    const std::lock_guard lock(m_lock);
    return m_state;
}

void Player::setLevel(int millibels) {
    const std::lock_guard lock(m_lock);
    // Levels above 0 are cut to 0, so a player is never amplified. -2000 millibels give 0.1, and
    // -600 about 0.5.
    m_amplitude = std::pow(10.0f, static_cast<float>(std::min(millibels, 0)) / MillibelsPerDecade);
}

void Player::setPan(int permille) {
    const std::lock_guard lock(m_lock);
    m_pan = static_cast<float>(std::clamp(permille, -FullPan, FullPan)) / FullPan;
}

void Player::setRate(int permille) {
    const std::lock_guard lock(m_lock);
    m_speed = static_cast<double>(std::clamp(permille, SlowestRate, FastestRate)) / NormalRate;
}

void Player::setMarker(int milliseconds) {
    const std::lock_guard lock(m_lock);
    // Widened first, since a minute at 44100 Hz already overflows 32 bits before the division. 250
    // ms at that rate is frame 11025, counted in source frames, so the playing rate does not shift
    // the marker.
    m_markerFrame = std::int64_t{milliseconds} * m_format.sampleRate / MillisecondsPerSecond;
}

void Player::close() {
    // Waits for a callback running on another thread. Once m_closed is set, notify starts no more
    // of them.
    const std::lock_guard lock(m_callbackLock);
    m_closed = true;
    setState(State::Stopped);
}

void Player::mixInto(std::span<float> mix) {
    for (Event event = render(mix); event != Event::None; event = render(mix)) {
        notify(event);
    }
}

/// Renders until the mix is full, the queue is dry or a callback is due, and leaves the rest of the mix in `mix`.
Player::Event Player::render(std::span<float>& mix) {
    const std::lock_guard lock(m_lock);
    if (m_state != State::Playing) {
        return Event::None;
    }

    const Frame target = targetGain();
    // At the start there is no earlier sound to click against, so the gain begins at its target
    // instead of ramping up.
    if (m_framesPlayed == 0) {
        m_gain = target;
    }
    // Source frames per output frame: 22050 Hz at normal speed into a 44100 Hz mix steps by 0.5,
    // so each source frame covers two output frames.
    const double step = m_speed * m_format.sampleRate / MixRate;
    while (mix.size() >= MixChannels) {
        // A step above 1 can require several source frames for one output frame. Leaving with an
        // event loses nothing, because m_phase and the shortened mix record where the next render
        // goes on.
        while (m_phase >= 1.0) {
            if (m_queue.empty()) {
                return Event::None;
            }
            if (const Event event = readFrame(); event != Event::None) {
                return event;
            }
        }
        const Frame frame = interpolate();
        for (const int channel : {Left, Right}) {
            m_gain[channel] += std::clamp(target[channel] - m_gain[channel], -GainChangePerFrame, GainChangePerFrame);
            mix[channel] += frame[channel] * m_gain[channel];
        }
        mix = mix.subspan(MixChannels);
        m_phase += step;
    }
    return Event::None;
}

Player::Event Player::readFrame() {
    // Checked before a frame is consumed, and cleared so that it fires once; the next call then
    // reads the frame.
    if (m_markerFrame && m_framesPlayed >= *m_markerFrame) {
        m_markerFrame.reset();
        return Event::MarkerReached;
    }

    std::span<const std::byte>& buffer = m_queue.front();
    std::int16_t left = 0;
    std::int16_t right = 0;
    std::memcpy(&left, buffer.data(), sizeof left);
    // Takes the last sample of the frame: offset 2 for stereo, but 0 for mono, which puts the same
    // sample on both sides.
    std::memcpy(&right, buffer.data() + frameBytes(m_format) - sizeof right, sizeof right);
    m_history = {m_history[1], m_history[2], m_history[3], Frame{static_cast<float>(left), static_cast<float>(right)}};
    m_phase -= 1.0;
    ++m_framesPlayed;

    // The reference trims the queued view itself, which is how progress is kept. An incomplete
    // frame at the end is dropped with the buffer.
    buffer = buffer.subspan(frameBytes(m_format));
    if (buffer.size() >= frameBytes(m_format)) {
        return Event::None;
    }
    m_queue.erase(m_queue.begin());
    return Event::BufferDone;
}

Player::Frame Player::interpolate() const {
    // Output lies between the second and third of the four frames, so the newest one read serves
    // only as look-ahead.
    const auto& [before, from, to, after] = m_history;
    const auto t = static_cast<float>(m_phase);
    return {catmullRom(before[Left], from[Left], to[Left], after[Left], t),
            catmullRom(before[Right], from[Right], to[Right], after[Right], t)};
}

Player::Frame Player::targetGain() const {
    // Panning only lowers the opposite side: 0.5 gives left 0.5 and right 1, and the centre leaves
    // both at full amplitude.
    return {m_amplitude * std::min(1.0f, 1.0f - m_pan), m_amplitude * std::min(1.0f, 1.0f + m_pan)};
}

void Player::notify(Event event) {
    const std::lock_guard lock(m_callbackLock);
    const auto& callback = event == Event::BufferDone ? m_callbacks.bufferDone : m_callbacks.markerReached;
    if (!m_closed && callback) {
        callback();
    }
}

} // namespace audio
