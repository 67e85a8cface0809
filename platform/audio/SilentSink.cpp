#include "audio/Player.h"
#include "audio/Sink.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace audio {
namespace {

/// Stands where a device would, and so keeps a device's time: the real one, whatever the game's clock does.
class SilentSink : public Sink {
public:
    explicit SilentSink(Source source)
        : m_source(std::move(source)), m_thread([this](std::stop_token stop) { run(stop); }) {}

private:
    void run(const std::stop_token& stop) {
        constexpr auto BlockTime = std::chrono::microseconds(std::chrono::seconds(BlockFrames)) / MixRate;
        std::array<std::int16_t, BlockFrames * MixChannels> block{};
        std::mutex mutex;
        std::condition_variable_any stopped;
        std::unique_lock lock(mutex);
        while (!stop.stop_requested()) {
            const auto due = std::chrono::steady_clock::now() + BlockTime;
            m_source(block);
            stopped.wait_until(lock, stop, due, [] { return false; });
        }
    }

    Source m_source;
    std::jthread m_thread;
};

} // namespace

std::unique_ptr<Sink> openSilentSink(Sink::Source source) {
    return std::make_unique<SilentSink>(std::move(source));
}

} // namespace audio
