#include "system/Work.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace sys {
namespace {

struct Thread {
    std::thread thread;
    /// Its job has ended, and only the thread's own exit is left.
    bool finished = false;
};

struct Jobs {
    std::mutex mutex;
    std::condition_variable ended;
    /// Tickets held, and started threads that have not yet been joined.
    int running = 0;
    std::list<Thread> threads;
};

// Never destroyed: detached threads may drop their tickets while the process exits.
Jobs& jobs() {
    static Jobs& instance = *new Jobs;
    return instance;
}

void endJob(Jobs* all) {
    const std::lock_guard lock(all->mutex);
    --all->running;
    all->ended.notify_all();
}

bool anyFinished(const Jobs& all) {
    for (const Thread& thread : all.threads) {
        if (thread.finished)
            return true;
    }
    return false;
}

/// Joins the threads whose jobs have ended, with the lock let go meanwhile.
void joinFinished(std::unique_lock<std::mutex>& lock) {
    Jobs& all = jobs();
    std::list<Thread> finished;
    for (auto thread = all.threads.begin(); thread != all.threads.end();) {
        const auto next = std::next(thread);
        if (thread->finished)
            finished.splice(finished.end(), all.threads, thread);
        thread = next;
    }
    if (finished.empty())
        return;
    lock.unlock();
    for (Thread& thread : finished)
        thread.thread.join();
    lock.lock();
    all.running -= static_cast<int>(finished.size());
    all.ended.notify_all();
}

} // namespace

Work::Ticket Work::begin() {
    const std::lock_guard lock(jobs().mutex);
    ++jobs().running;
    return Ticket(&jobs(), endJob);
}

void Work::start(std::function<void()> job) {
    Jobs& all = jobs();
    std::unique_lock lock(all.mutex);
    joinFinished(lock);
    const auto entry = all.threads.emplace(all.threads.end());
    try {
        entry->thread = std::thread([&all, entry, job = std::move(job)]() mutable {
            job();
            // What the job captured must be gone before anyone learns that it has finished.
            job = nullptr;
            const std::lock_guard lock(all.mutex);
            entry->finished = true;
            all.ended.notify_all();
        });
    } catch (...) {
        all.threads.erase(entry);
        throw;
    }
    ++all.running;
}

bool Work::isIdle() {
    std::unique_lock lock(jobs().mutex);
    joinFinished(lock);
    return jobs().running == 0;
}

bool Work::waitUntilIdle(std::chrono::milliseconds limit) {
    Jobs& all = jobs();
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::unique_lock lock(all.mutex);
    for (;;) {
        joinFinished(lock);
        if (all.running == 0)
            return true;
        if (!all.ended.wait_until(lock, deadline, [&all] { return all.running == 0 || anyFinished(all); }))
            return false;
    }
}

} // namespace sys
