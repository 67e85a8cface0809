/*
 * Runs queued connections on threads made on demand, up to 512, and kept until shutdown, which
 * lets them empty the queue before it joins them.
 */
#include "gameserver/ConnectionThreads.h"

namespace gameserver {

namespace {
constexpr std::size_t MAX_THREADS = 512;
}

void ConnectionThreads::enqueue(std::function<void()> connection) {
    const std::lock_guard lock(m_mutex);
    m_waiting.push_back(std::move(connection));
    // The new connection is already counted. With one idle thread, a first enqueue finds 1 > 1
    // false; a second, before that thread wakes, finds 2 > 1 and adds a thread.
    if (m_waiting.size() > m_idleThreads && m_threads.size() < MAX_THREADS) {
        m_threads.emplace_back([this] { serve(); });
    }
    m_wake.notify_one();
}

void ConnectionThreads::shutdown() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) {
        thread.join();
    }
}

void ConnectionThreads::serve() {
    std::unique_lock lock(m_mutex);
    while (true) {
        ++m_idleThreads;
        m_wake.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
        --m_idleThreads;
        if (m_waiting.empty()) {
            return;
        }
        const std::function<void()> connection = std::move(m_waiting.front());
        m_waiting.pop_front();
        lock.unlock();
        connection();
        lock.lock();
    }
}

} // namespace gameserver
