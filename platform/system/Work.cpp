#include "system/Work.h"

#include <condition_variable>
#include <mutex>

namespace sys {
namespace {

struct Jobs {
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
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

} // namespace

Work::Ticket Work::begin() {
    const std::lock_guard lock(jobs().mutex);
    ++jobs().running;
    return Ticket(&jobs(), endJob);
}

bool Work::isIdle() {
    const std::lock_guard lock(jobs().mutex);
    return jobs().running == 0;
}

bool Work::waitUntilIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(jobs().mutex);
    return jobs().ended.wait_for(lock, limit, [] { return jobs().running == 0; });
}

} // namespace sys
