/*
 * Runs queued jobs one after another on a thread that the first add() starts, and that close()
 * joins.
 */
#include "desktop/http/JobQueue.h"

namespace desktop {

void JobQueue::add(std::function<void()> job) {
    const std::lock_guard lock(m_mutex);
    if (m_closed) {
        return;
    }
    if (!m_thread.joinable()) {
        m_thread = std::thread([this] { work(); });
    }
    m_jobs.push_back({sys::Work::begin(), std::move(job)});
    m_wake.notify_one();
}

void JobQueue::close() {
    {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void JobQueue::work() {
    while (true) {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_closed || !m_jobs.empty(); });
        // After close() the thread still runs what is queued and ends only here, with nothing
        // left.
        if (m_jobs.empty()) {
            return;
        }
        const Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Unlocked during the job, so that add() need not wait for it.
        lock.unlock();
        job.run();
    }
}

} // namespace desktop
