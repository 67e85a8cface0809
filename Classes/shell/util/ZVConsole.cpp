/*
 * Runs logging jobs either at once on the caller's thread, through `log`, or in order on one
 * worker thread, through `Logger::send`.
 */
#include "shell/util/ZVConsole.h"

#include "shell/ZVThread.h"

ZVConsole::Logger ZVConsole::s_logger;

ZVConsole::Logger::Logger() = default;

ZVConsole::Logger::~Logger() {
    // Also orders this thread after the one that started the worker, if any did.
    std::call_once(m_started, [] {});
    if (m_worker.joinable()) {
        // The stop request is itself a job, so every job queued before it runs first, and `m_stop`
        // is written on the worker's own thread and needs no lock.
        send([this] { m_stop = true; });
        m_worker.join();
    }
}

void ZVConsole::Logger::send(Job job) {
    std::call_once(m_started, [this] { m_worker = std::thread(&Logger::work, this); });
    m_jobs.push(std::move(job));
}

void ZVConsole::Logger::work() {
    ZVThread::setCurrentThreadName("Console Worker");
    while (!m_stop) {
        log(m_jobs.pop());
    }
}

void ZVConsole::log(const Job& job) {
    if (job) {
        job();
    }
}

void ZVConsole::log(Level level, const std::string& file, const std::string& function, int line,
                    const std::string& message) {
    log(LogObject{level, file, function, line, message});
}
