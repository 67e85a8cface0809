#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace audio {

/// Asks a source for the mix, block by block in real time, on a thread of its own, until it is destroyed.
class Sink {
public:
    using Source = std::function<void(std::span<std::int16_t>)>;

    /// 23 ms.
    static constexpr int BlockFrames = 1024;

    virtual ~Sink() = default;
};

/// Null, after a warning, when the system has no audio device.
std::unique_ptr<Sink> openDeviceSink(Sink::Source source);

std::unique_ptr<Sink> openSilentSink(Sink::Source source);

} // namespace audio
