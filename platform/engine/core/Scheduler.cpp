/*
 * Keeps timers per owner and runs functions handed over from other threads. `m_timers` owns the
 * timers in the order they were added, while `m_timersByOwner` indexes those not yet retired.
 * Cancelling removes a timer from the index and marks it; `update` frees it later, so a callback
 * that cancels does not shrink the list being walked. The mutex guards only the posted queue, and
 * the timer calls take no lock.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Director.h"
#include "engine/core/Handle.h"

#include <algorithm>

namespace engine {

struct Scheduler::Timer {
    // The owner's address, used as a lookup key and not dereferenced, so it may outlast the owner.
    const void* identity;
    // Tells an owner that has died from one that was never counted; `owner` reads as null for
    // both.
    bool counted;
    WeakHandle<const Ref> owner;
    TimerKey key;
    /// Shared so that a running callback outlives its replacement.
    std::shared_ptr<Callback> callback;
    float interval;
    float delay;
    unsigned repeatsLeft;
    double elapsed = 0;
    bool retired = false;

    bool isOrphan() const { return counted && !owner; }
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(TimerOwner owner, const TimerKey& key, Callback callback, float interval, unsigned repeat,
                         float delay) {
    if (!callback) {
        return;
    }
    auto shared = std::make_shared<Callback>(std::move(callback));
    if (Timer* running = find(owner, key)) {
        // The new `repeat` and `delay` are ignored here, and the elapsed time goes on counting.
        running->callback = std::move(shared);
        running->interval = interval;
        return;
    }
    m_timers.push_back(std::make_unique<Timer>(Timer{owner.identity, owner.counted != nullptr, owner.counted, key,
                                                     std::move(shared), interval, delay, repeat}));
    m_timersByOwner.emplace(owner.identity, m_timers.back().get());
}

void Scheduler::scheduleOnce(TimerOwner owner, const TimerKey& key, Callback callback, float delay) {
    schedule(owner, key, std::move(callback), 0, 0, delay);
}

bool Scheduler::isScheduled(TimerOwner owner, const TimerKey& key) const {
    return find(owner, key) != nullptr;
}

void Scheduler::unschedule(TimerOwner owner, const TimerKey& key) {
    if (Timer* timer = find(owner, key)) {
        retire(*timer);
    }
}

void Scheduler::unscheduleAll(TimerOwner owner) {
    const auto [first, last] = m_timersByOwner.equal_range(owner.identity);
    for (auto entry = first; entry != last; ++entry) {
        // Marked directly, since `retire` would erase the very entry that this loop stands on.
        entry->second->retired = true;
    }
    m_timersByOwner.erase(first, last);
}

Scheduler::Timer* Scheduler::find(TimerOwner owner, const TimerKey& key) const {
    const auto [first, last] = m_timersByOwner.equal_range(owner.identity);
    // Orphans are skipped because a new object may have been given the dead owner's address; it
    // must not inherit that owner's timers.
    const auto found = std::find_if(
        first, last, [&](const auto& entry) { return entry.second->key == key && !entry.second->isOrphan(); });
    return found == last ? nullptr : found->second;
}

// The timer must still be in the index: a second call would find no entry and pass an end iterator
// to erase.
void Scheduler::retire(Timer& timer) {
    timer.retired = true;
    const auto [first, last] = m_timersByOwner.equal_range(timer.identity);
    m_timersByOwner.erase(std::find_if(first, last, [&](const auto& entry) { return entry.second == &timer; }));
}

void Scheduler::update(float seconds, Stage stage) {
    // Timers added by a callback start with the next frame.
    const std::size_t count = m_timers.size();
    for (std::size_t index = 0; index < count; ++index) {
        // A callback may add timers and make the vector reallocate. This reference survives that,
        // because the vector holds pointers to the timers.
        Timer& timer = *m_timers[index];
        if (!timer.retired && timer.isOrphan()) {
            retire(timer);
        }
        if (timer.retired) {
            // Dropped here, where what the callback holds may safely schedule or unschedule as it goes.
            timer.callback.reset();
        } else if ((timer.counted ? timer.owner->activeStage() : Stage::Game) == stage) {
            advance(timer, seconds);
        }
    }
    // A timer retired after its turn in this pass still has its callback, so it stays until the
    // next call.
    std::erase_if(m_timers, [](const auto& timer) { return !timer->callback; });
}

void Scheduler::advance(Timer& timer, float seconds) {
    timer.elapsed += seconds;
    const float wait = timer.delay > 0 ? timer.delay : timer.interval;
    if (timer.elapsed + TIME_TOLERANCE < wait) {
        return;
    }
    // A long frame fires once, not once per missed interval. With interval 0.5 and 1.3 elapsed,
    // 0.8 is left over, 0.3 is carried on and the callback is told 1.0. The lower bound of 0
    // covers a firing that came early within the tolerance.
    const double carried = wait > 0 ? std::fmod(std::max(timer.elapsed - wait, 0.0), wait) : 0;
    const auto passed = static_cast<float>(timer.elapsed - carried);
    timer.elapsed = carried;
    // The delay governs just the first firing; the interval takes over from here.
    timer.delay = 0;
    // A last firing ends the timer first, so that its callback can schedule the same key anew.
    if (timer.repeatsLeft == 0) {
        retire(timer);
    } else if (timer.repeatsLeft != REPEAT_FOREVER) {
        --timer.repeatsLeft;
    }
    // The callback may drop the last other reference to its owner, so this one holds the owner
    // until the call returns. It is null for an uncounted owner.
    const Handle<const Ref> owner = timer.owner.lock();
    const std::shared_ptr<Callback> callback = timer.callback;
    (*callback)(passed);
}

void Scheduler::post(std::function<void()> function) {
    const std::lock_guard lock(m_postedMutex);
    m_posted.push_back(std::move(function));
}

bool Scheduler::hasPosted() const {
    const std::lock_guard lock(m_postedMutex);
    return !m_posted.empty();
}

void Scheduler::runPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(m_postedMutex);
        // Taking the whole batch and running it unlocked lets a function post again without
        // deadlock; what it posts waits for the next call.
        due.swap(m_posted);
    }
    for (const auto& function : due) {
        // Calling an empty std::function would throw.
        if (function) {
            function();
        }
    }
}

void postToEngineThread(std::function<void()> function) {
    Director::getInstance()->getScheduler()->post(std::move(function));
}

} // namespace engine
