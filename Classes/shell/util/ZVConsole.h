#pragma once

#include "data/SynchronizedQueue.h"

#include <functional>
#include <mutex>
#include <string>
#include <thread>

/// The framework's console logger. Its records print nothing in this build.
class ZVConsole {
public:
    using Job = std::function<void()>;
    enum class Level : int {};

    struct LogObject {
        Level level{};
        std::string file;
        std::string function;
        int line = -1;
        std::string message;

        void print() const {}
    };

    /// Runs jobs in order on a thread of its own, and finishes them all before it is destroyed. The thread starts with
    /// the first job, so that loading the library starts none: the driver forks its games from a process that must
    /// still have only one thread.
    class Logger {
    public:
        Logger();
        ~Logger();

        void send(Job job);

    private:
        void work();

        /// Only the worker touches it.
        bool m_stop = false;
        SynchronizedQueue<Job> m_jobs;
        std::once_flag m_started;
        std::thread m_worker;
    };

    /// Runs the job at once, on the caller's thread.
    static void log(const Job& job);
    static void log(const LogObject& /*record*/) {}
    static void log(Level level, const std::string& file, const std::string& function, int line,
                    const std::string& message);

private:
    static Logger s_logger;
};
