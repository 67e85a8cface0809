#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace sys {

/// The one source of time. It follows the system's clocks until a driver takes it over and steps it by hand.
/// Safe from any thread.
class Clock {
public:
    using Duration = std::chrono::nanoseconds;

    /// Calendar time, which players can set back.
    static std::chrono::system_clock::time_point now();
    static std::time_t unixSeconds();
    static std::int64_t unixMilliseconds();

    /// Time since an arbitrary start, which never goes back.
    static Duration monotonic();
    static double monotonicSeconds();

    /// Holds up the engine thread. A stepped clock moves on at once instead, so other threads must not call this.
    static void sleep(Duration duration);

    /// Stops the clock at the given calendar time; from then on only advance() and sleep() move it.
    static void stepFrom(std::time_t unixSeconds);
    static void advance(Duration duration);
    static bool isStepped();
    /// Returns to the system's clocks.
    static void followSystem();
};

} // namespace sys
