#pragma once

#include "system/Work.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace desktop {

/// Runs jobs in order on one thread, each under a ticket of sys::Work. Safe from any thread.
class JobQueue {
public:
    ~JobQueue() { close(); }

    /// A job added after close() is dropped.
    void add(std::function<void()> job);
    /// Returns when the jobs added so far have run.
    void close();

private:
    struct Job {
        sys::Work::Ticket ticket;
        std::function<void()> run;
    };

    void work();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_closed = false;
    std::thread m_thread;
};

} // namespace desktop
