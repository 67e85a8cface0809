/*
 * Joins a mixer to whatever drains it: a sink that calls fill by itself, or pull for a manual
 * output. The constructor chooses by the mode at that moment, so the mode must be set first. Mode,
 * tap and the current manual output are shared by the whole process.
 */
#include "audio/Output.h"

#include "audio/Sink.h"

#include <atomic>
#include <mutex>

namespace audio {
namespace {

struct Shared {
    std::atomic<Output::Mode> mode = Output::Mode::Device;
    std::mutex tapLock;
    Output::Tap tap;
    std::mutex manualLock;
    Output* manual = nullptr;
};

/// Never destroyed, because a sink may still be mixing while the process exits.
Shared& shared() {
    static auto* const instance = new Shared;
    return *instance;
}

} // namespace

void Output::setMode(Mode mode) {
    shared().mode = mode;
}

void Output::setTap(Tap tap) {
    const std::lock_guard lock(shared().tapLock);
    shared().tap = std::move(tap);
}

std::vector<std::int16_t> Output::pull(std::size_t frames) {
    std::vector<std::int16_t> block(frames * MixChannels);
    // Held during the mix, so the destructor, which takes the same lock, cannot let the output go
    // while it is being filled.
    const std::lock_guard lock(shared().manualLock);
    if (shared().manual) {
        shared().manual->fill(block);
    }
    return block;
}

Output::Output() {
    const Mode mode = shared().mode;
    if (mode == Mode::Manual) {
        const std::lock_guard lock(shared().manualLock);
        shared().manual = this;
        return;
    }

    const Sink::Source source = [this](std::span<std::int16_t> block) { fill(block); };
    if (mode == Mode::Device) {
        m_sink = openDeviceSink(source);
    }
    // Reached in Silent mode and also when no device could be opened.
    if (!m_sink) {
        m_sink = openSilentSink(source);
    }
}

Output::~Output() {
    const std::lock_guard lock(shared().manualLock);
    // A newer manual output may have taken the place, and it must stay registered.
    if (shared().manual == this) {
        shared().manual = nullptr;
    }
}

Mixer& Output::getMixer() {
    return m_mixer;
}

void Output::fill(std::span<std::int16_t> block) {
    m_mixer.mix(block);
    // The tap runs under this lock, so setTap waits for a running call to end, and a tap must not
    // call setTap itself.
    const std::lock_guard lock(shared().tapLock);
    if (shared().tap) {
        shared().tap(block);
    }
}

} // namespace audio
