#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace gameserver {

/// The threads that serve the connections, in a few lanes, each with its own wait on its own connections, so that a
/// request wakes the thread that answers it. A call runs on that thread, with no hand-over, but it may block long on
/// password hashing or on the database: a watch then gives the lane another thread, up to a cap, so that the lane's
/// other connections are still served. A connection that waits for its client holds no thread.
class ServingThreads {
public:
    /// On a busy machine of 15 cores, four lanes answered 64 clients a fifth fewer calls than a thread for each
    /// connection; eight, about as many; sixteen, as many or more.
    static constexpr std::size_t LANES = 16;
    /// Calls beyond these wait for one to end. Twice what one address may hold open, so that one client stuck in
    /// all of its calls still leaves threads for the others.
    static constexpr std::size_t MAX_THREADS = 256;
    static constexpr std::chrono::milliseconds STUCK_TIME{50};

    ServingThreads();
    ServingThreads(const ServingThreads&) = delete;
    ServingThreads& operator=(const ServingThreads&) = delete;
    ~ServingThreads() { stop(); }

    /// Where a new connection goes: the lanes in turn.
    boost::asio::io_context& nextLane();
    boost::asio::io_context& firstLane() { return m_lanes.front()->io; }

    void start();
    /// Around each call, on its thread.
    void beginCall();
    void endCall();
    /// Leaves what has not begun, and waits for the calls under way.
    void stop();

private:
    using Clock = std::chrono::steady_clock;

    struct Lane {
        boost::asio::io_context io;
        /// Keeps the threads of a lane without connections waiting for some.
        boost::asio::executor_work_guard<boost::asio::io_context::executor_type> idle{io.get_executor()};
        std::vector<std::thread> threads;
        /// When each thread began the call it is in, in the clock's ticks; 0 outside calls.
        std::deque<std::atomic<Clock::rep>> callStarts;
    };

    void add(Lane& lane);
    void watch();

    std::vector<std::unique_ptr<Lane>> m_lanes;
    std::atomic<std::size_t> m_turn = 0;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::size_t m_threadCount = 0;
    std::thread m_watch;
    bool m_stopping = false;
};

} // namespace gameserver
