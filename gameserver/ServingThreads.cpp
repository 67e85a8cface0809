/*
 * Runs the lanes' threads and adds more where calls block. Each thread publishes the start of its
 * call in a slot of its lane, and the watch thread reads the slots every 10 ms. The mutex guards
 * the lanes' thread lists, the count and the stop flag; the slots are atomic, so calls never take
 * it.
 */
#include "gameserver/ServingThreads.h"

#include <pthread.h>

namespace gameserver {

namespace {

constexpr std::chrono::milliseconds WATCH_INTERVAL{10};

/// The slot of the call that this thread is in.
thread_local std::atomic<std::chrono::steady_clock::rep>* t_callStart = nullptr;

} // namespace

ServingThreads::ServingThreads() {
    for (std::size_t index = 0; index < LANES; ++index) {
        m_lanes.push_back(std::make_unique<Lane>());
    }
}

boost::asio::io_context& ServingThreads::nextLane() {
    return m_lanes[m_turn++ % m_lanes.size()]->io;
}

void ServingThreads::start() {
    const std::lock_guard lock(m_mutex);
    for (const std::unique_ptr<Lane>& lane : m_lanes) {
        add(*lane);
    }
    m_watch = std::thread([this] { watch(); });
}

void ServingThreads::beginCall() {
    // Works only on a thread made by add, which sets the pointer; elsewhere it is null.
    t_callStart->store(Clock::now().time_since_epoch().count());
}

void ServingThreads::endCall() {
    t_callStart->store(0);
}

void ServingThreads::stop() {
    std::vector<std::thread> threads;
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        for (const std::unique_ptr<Lane>& lane : m_lanes) {
            lane->io.stop();
            // The threads are taken out under the lock but joined after it, as the watch needs the
            // mutex to see m_stopping and end. A second stop, as from the destructor, finds
            // nothing left to join.
            std::move(lane->threads.begin(), lane->threads.end(), std::back_inserter(threads));
            lane->threads.clear();
        }
    }
    m_wake.notify_all();
    if (m_watch.joinable()) {
        m_watch.join();
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

void ServingThreads::add(Lane& lane) {
    // A deque keeps its elements in place as it grows, so the references held by running threads
    // stay valid.
    std::atomic<Clock::rep>& callStart = lane.callStarts.emplace_back(0);
    ++m_threadCount;
    lane.threads.emplace_back([&lane, &callStart] {
        t_callStart = &callStart;
        pthread_setname_np(pthread_self(), "zv-serving");
        lane.io.run();
    });
}

void ServingThreads::watch() {
    std::unique_lock lock(m_mutex);
    while (!m_wake.wait_for(lock, WATCH_INTERVAL, [this] { return m_stopping; })) {
        const Clock::rep stuckSince = (Clock::now() - STUCK_TIME).time_since_epoch().count();
        for (const std::unique_ptr<Lane>& lane : m_lanes) {
            std::size_t free = 0;
            for (const std::atomic<Clock::rep>& start : lane->callStarts) {
                const Clock::rep began = start.load();
                // Free means outside a call, or in one for less than STUCK_TIME. With one thread
                // 60 ms into a call and another 20 ms, the lane still has one free.
                free += began == 0 || began > stuckSince;
            }
            // At most one thread per lane and pass, with the cap shared by all lanes. Added
            // threads stay until stop.
            if (free == 0 && m_threadCount < MAX_THREADS) {
                add(*lane);
            }
        }
    }
}

} // namespace gameserver
