/*
 * Answers from the system's clocks, or from two atomic counters once stepFrom() has set the flag.
 * Stepped calendar time is the stepped monotonic time plus an offset, so advance() moves both with
 * a single addition.
 */
#include "system/Clock.h"

#include <atomic>
#include <thread>

namespace sys {
namespace {

using namespace std::chrono;

std::atomic<bool> g_stepped{false};
std::atomic<Clock::Duration::rep> g_steppedMonotonic{0};
std::atomic<Clock::Duration::rep> g_calendarOffset{0};

} // namespace

system_clock::time_point Clock::now() {
    if (!g_stepped)
        return system_clock::now();
    return system_clock::time_point(Duration(g_calendarOffset + g_steppedMonotonic));
}

std::time_t Clock::unixSeconds() {
    return system_clock::to_time_t(now());
}

std::int64_t Clock::unixMilliseconds() {
    return duration_cast<milliseconds>(now().time_since_epoch()).count();
}

Clock::Duration Clock::monotonic() {
    return g_stepped ? Duration(g_steppedMonotonic) : steady_clock::now().time_since_epoch();
}

double Clock::monotonicSeconds() {
    return duration<double>(monotonic()).count();
}

void Clock::sleep(Duration duration) {
    if (g_stepped)
        advance(duration);
    else
        std::this_thread::sleep_for(duration);
}

void Clock::stepFrom(std::time_t unixSeconds) {
    // After 5 s of stepping, a start at 100 s gives an offset of 95 s, so monotonic time need not
    // jump back. The flag goes up last, so that a reader switching over finds the offset set.
    g_calendarOffset = Duration(seconds(unixSeconds)).count() - g_steppedMonotonic;
    g_stepped = true;
}

void Clock::advance(Duration duration) {
    g_steppedMonotonic += duration.count();
}

bool Clock::isStepped() {
    return g_stepped;
}

void Clock::followSystem() {
    g_stepped = false;
}

} // namespace sys
