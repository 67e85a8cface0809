/*
 * Both ways of starting a thread end in one helper, which hands a closure to sys::Work and turns a
 * std::system_error into false, so the caller learns that the thread did not start.
 */
#include "shell/ZVThread.h"

#include "system/Work.h"

#include <pthread.h>
#include <system_error>

namespace {

constexpr std::size_t MAX_THREAD_NAME_LENGTH = 15;

bool startWorker(std::function<void()> job) {
    try {
        sys::Work::start(std::move(job));
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

} // namespace

bool ZVThread::execute(void* (*function)(void*), ZVThreadData* data) {
    return startWorker([function, data] { function(data); });
}

bool ZVThread::execute(const std::string& name, std::function<void()> job) {
    return startWorker([name, job = std::move(job)] {
        setCurrentThreadName(name);
        job();
    });
}

void ZVThread::setCurrentThreadName(const std::string& name) {
    // Linux refuses a name longer than 15 bytes plus the terminator, so the rest is cut off.
    pthread_setname_np(pthread_self(), name.substr(0, MAX_THREAD_NAME_LENGTH).c_str());
}
