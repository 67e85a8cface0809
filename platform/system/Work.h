#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace sys {

/// Counts the jobs that other threads are doing for the engine thread, so that a driver can let them finish before
/// the next frame and a run repeats.
class Work {
public:
    /// The job lasts until the last copy of its ticket is gone.
    using Ticket = std::shared_ptr<void>;

    /// Take the ticket on the thread that asks for the job, and drop it after the result has been posted.
    [[nodiscard]] static Ticket begin();
    /// Runs the job on a thread of its own, which is work until it has ended and been joined: once idle, no thread is
    /// still on its way out, as the process may be. Throws std::system_error when no thread can start.
    static void start(std::function<void()> job);
    static bool isIdle();
    /// False when jobs are still running after that much real time.
    static bool waitUntilIdle(std::chrono::milliseconds limit);
};

} // namespace sys
