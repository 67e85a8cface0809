/*
 * Plays one sound on one device player, in one of two ways. A memory sound is queued whole and
 * queues its loop region again from bufferDone; a stream has a ring of buffers that its own thread
 * keeps filled, and m_ring being set is what marks it as a stream. For a stream, play asks that
 * thread to start the device, while a memory sound starts directly. m_lock keeps the playback
 * steps of callers, stream thread and device callbacks apart, and finish and feed expect it to be
 * held.
 */
#include "rurered/device/AudioPlayer.h"

#include "audio/Mixer.h"
#include "rurered/device/AudioFileReader.h"
#include "rurered/device/StreamRing.h"

#include <algorithm>
#include <cmath>

namespace rurered_sdlib {
namespace {

using rurered::Mutex;
using DeviceState = audio::Player::State;

constexpr int PrefillBuffers = 7;
constexpr int StreamPollMilliseconds = 20;
constexpr std::int64_t MillisecondsPerSecond = 1000;

// Step 0 is handled apart because its logarithm is minus infinity. At half volume, 5 * log10(0.5)
// rounds to -1.505, and -1.505 / -120 gives about 1.25% of SilentLevel.
int millibelsOf(int volumeStep) {
    constexpr double SilentCurve = -120.0;
    constexpr double CurvePerDecade = 5.0;
    constexpr double ThreeDecimals = 1000.0;
    if (volumeStep == 0)
        return audio::Player::SilentLevel;
    const double curve = CurvePerDecade * std::log10(static_cast<double>(volumeStep) / AudioPlayer::FullVolumeStep);
    return static_cast<int>(std::round(curve * ThreeDecimals) / ThreeDecimals * audio::Player::SilentLevel /
                            SilentCurve);
}

// A rise of 1200 cents is 12 semitones, which comes to about twice NormalRate; -1200 comes to
// about half.
int permilleOf(int cents) {
    constexpr double Semitone = 1.0594631;
    constexpr double CentsPerSemitone = 100.0;
    return static_cast<int>(audio::Player::NormalRate * std::pow(Semitone, cents / CentsPerSemitone));
}

} // namespace

AudioPlayer::AudioPlayer() = default;

AudioPlayer::~AudioPlayer() {
    release();
}

int AudioPlayer::create(audio::Mixer& outputMix, AudioFileReader& reader, int startFrame) {
    m_reader = &reader;
    m_status = PlayerCreated;
    if (!reader.isStream() && !reader.isInMemory())
        return fail(BadArgument);
    m_device = outputMix.createPlayer({reader.getSampleRate(), reader.getChannels()},
                                      reader.isStream() ? StreamRing::BufferCount : 1,
                                      {[this] { bufferDone(); }, [this] { markerReached(); }});
    if (!m_device)
        return fail(DeviceFailed);
    return reader.isStream() ? createStream(startFrame) : createMemorySound();
}

int AudioPlayer::createStream(int startFrame) {
    if (const int error = m_reader->prepare())
        return fail(error);
    // The position and the ring must be in place before the thread starts, as it begins to read at
    // once.
    m_reader->setPosition(startFrame);
    m_startRequested = false;
    m_ring = std::make_unique<StreamRing>();
    return startStreamThread() ? DeviceOk : fail(DeviceFailed);
}

int AudioPlayer::createMemorySound() {
    const auto data = m_reader->getData();
    // A loop's first pass runs from the beginning of the sound to the loop end; bufferDone queues
    // later passes from the loop start.
    if (!m_device->enqueue(m_reader->isLooping() ? data.first(m_reader->getEndOffset()) : data))
        return fail(DeviceFailed);
    if (!m_reader->isLooping()) {
        const int frames = m_reader->getEndOffset() / m_reader->getFrameBytes();
        // The extra millisecond puts the marker past the last frame, in the silent tail: 44100
        // frames at 44100 Hz give 1001. The 64-bit constant keeps the product from overflowing in
        // long sounds.
        m_device->setMarker(static_cast<int>(frames * MillisecondsPerSecond / m_reader->getSampleRate()) + 1);
    }
    return DeviceOk;
}

int AudioPlayer::fail(int error) {
    release();
    // Set after release, whose stop would replace it with PlayerStopped.
    m_status = PlayerFailed;
    return error;
}

void AudioPlayer::release() {
    if (m_device) {
        stop();
        // stop has cleared m_running, so the thread leaves its loop; the device and the ring it
        // feeds must outlast it.
        joinStreamThread();
        m_device->close();
        m_device.reset();
        m_reader->clear();
    }
    m_ring.reset();
}

int AudioPlayer::play() {
    if (!m_device)
        return NotReady;
    const Mutex lock(m_lock);
    if (m_ring) {
        m_startRequested = true;
        m_alarm.ring();
    } else {
        m_status = PlayerPlaying;
        m_device->setState(DeviceState::Playing);
    }
    return DeviceOk;
}

int AudioPlayer::stop() {
    if (!m_device)
        return NotReady;
    const Mutex lock(m_lock);
    finish(PlayerStopped);
    return DeviceOk;
}

int AudioPlayer::onPause() {
    if (!m_device)
        return NotReady;
    const Mutex lock(m_lock);
    if (!hasEnded()) {
        m_status = PlayerPaused;
        // Makes the stream thread end at its next turn; offPause starts another.
        m_running = false;
        m_device->setState(DeviceState::Paused);
    }
    return DeviceOk;
}

int AudioPlayer::offPause() {
    if (!m_device)
        return NotReady;
    {
        // The lock ends with this block, since the old thread may need it to leave pump and
        // startStreamThread takes it again.
        const Mutex lock(m_lock);
        if (hasEnded())
            return DeviceOk;
        m_status = PlayerPlaying;
        m_device->setState(DeviceState::Playing);
        if (!m_ring || m_running)
            return DeviceOk;
    }
    joinStreamThread();
    return startStreamThread() ? DeviceOk : fail(DeviceFailed);
}

int AudioPlayer::setVolume(int step) {
    if (!m_device)
        return NotReady;
    if (step < 0 || step > FullVolumeStep)
        return BadArgument;
    m_device->setLevel(millibelsOf(step));
    return DeviceOk;
}

int AudioPlayer::setPan(float pan) {
    if (!m_device)
        return NotReady;
    if (!rurered::isValidPan(pan))
        return BadArgument;
    m_device->setPan(static_cast<int>(pan * audio::Player::FullPan));
    return DeviceOk;
}

int AudioPlayer::setPitch(int cents) {
    if (!m_device)
        return NotReady;
    if (!rurered::isValidPitch(cents))
        return BadArgument;
    m_device->setRate(permilleOf(cents));
    return DeviceOk;
}

int AudioPlayer::stepNextLoop(int start, int end) {
    if (!m_device)
        return NotReady;
    const Mutex lock(m_lock);
    m_reader->setLoop(start, end);
    return DeviceOk;
}

int AudioPlayer::getStatus() const {
    const PlayerStatus status = m_status;
    // A stream still filling its first buffers, or waiting for play, already counts as playing.
    return m_ring && status == PlayerCreated ? PlayerPlaying : status;
}

int AudioPlayer::getCurrentPosition() const {
    return m_ring ? m_reader->getCurrentPosition() : 0;
}

bool AudioPlayer::hasEnded() const {
    return m_status == PlayerStopped || m_status == PlayerFailed;
}

void AudioPlayer::finish(PlayerStatus status) {
    m_device->setState(DeviceState::Stopped);
    m_running = false;
    m_status = status;
}

void AudioPlayer::bufferDone() {
    const Mutex lock(m_lock);
    if (hasEnded())
        return;
    if (m_ring) {
        m_ring->bufferDone();
        return;
    }
    const int start = m_reader->getLoopStartOffset();
    // std::max keeps an end before the start from turning into a huge unsigned length.
    const auto loop = m_reader->getData().subspan(start, std::max(m_reader->getEndOffset() - start, 0));
    if (!m_reader->isLooping() || !m_device->enqueue(loop))
        finish(PlayerStopped);
}

void AudioPlayer::markerReached() {
    const Mutex lock(m_lock);
    // stepNextLoop may have made the sound loop after the marker was set.
    if (!hasEnded() && !m_reader->isLooping())
        finish(PlayerStopped);
}

bool AudioPlayer::startStreamThread() {
    // Held until m_running and m_thread are set, so that the new thread can't test m_running too
    // early.
    const Mutex lock(m_lock);
    AudioThread thread;
    m_running = AudioThreadCreate(&thread, StreamUpdate, this);
    if (m_running)
        m_thread = thread;
    return m_running;
}

void AudioPlayer::joinStreamThread() {
    if (!m_thread)
        return;
    m_alarm.ring();
    AudioThreadTerminate(*m_thread);
    m_thread.reset();
}

void* AudioPlayer::StreamUpdate(void* player) {
    auto& self = *static_cast<AudioPlayer*>(player);
    self.prefill();
    while (self.pump())
        self.m_alarm.sleep(StreamPollMilliseconds);
    return nullptr;
}

void AudioPlayer::prefill() {
    for (int i = 0; i < PrefillBuffers; ++i) {
        const Mutex lock(m_lock);
        if (m_status != PlayerCreated || m_ring->hasReadLastBuffer())
            return;
        feed();
    }
}

/// One turn of the stream thread; false when the thread is to end.
bool AudioPlayer::pump() {
    const Mutex lock(m_lock);
    if (!m_running)
        return false;
    // Comes after prefill, so the device starts with buffers already queued.
    if (m_status == PlayerCreated && m_startRequested) {
        m_device->setState(DeviceState::Playing);
        m_status = PlayerPlaying;
    }
    feed();
    if (m_ring->isPlayedOut())
        finish(PlayerStopped);
    // feed or finish may have cleared it during this turn.
    return m_running;
}

void AudioPlayer::feed() {
    m_ring->write(*m_reader);
    if (!m_ring->enqueue(*m_device))
        finish(PlayerFailed);
}

} // namespace rurered_sdlib
