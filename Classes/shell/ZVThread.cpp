#include "shell/ZVThread.h"

#include "system/Work.h"

#include <pthread.h>
#include <system_error>
#include <thread>

namespace {

constexpr std::size_t MAX_THREAD_NAME_LENGTH = 15;

bool startDetached(std::function<void()> job) {
    try {
        std::thread([job = std::move(job), ticket = sys::Work::begin()]() mutable {
            job();
            // What the job captured must be gone before anyone learns that it has finished.
            job = nullptr;
        }).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

} // namespace

bool ZVThread::execute(void* (*function)(void*), ZVThreadData* data) {
    return startDetached([function, data] { function(data); });
}

bool ZVThread::execute(const std::string& name, std::function<void()> job) {
    return startDetached([name, job = std::move(job)] {
        setCurrentThreadName(name);
        job();
    });
}

void ZVThread::setCurrentThreadName(const std::string& name) {
    pthread_setname_np(pthread_self(), name.substr(0, MAX_THREAD_NAME_LENGTH).c_str());
}
