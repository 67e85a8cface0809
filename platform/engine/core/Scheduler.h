#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

/// Tells one owner's timers apart: a name, or the member function that the timer calls.
class TimerKey {
public:
    TimerKey(std::string name) : m_bytes(std::move(name)) {}
    TimerKey(const char* name) : m_bytes(name) {}
    template <class Method>
    requires std::is_member_function_pointer_v<Method> TimerKey(Method method)
        : m_bytes(reinterpret_cast<const char*>(&method), sizeof method) {}

    bool operator==(const TimerKey&) const = default;

private:
    std::string m_bytes;
};

/// Whose timer it is. A counted owner's timers end with it; any other owner must unschedule its own.
struct TimerOwner {
    TimerOwner(const Ref* object) : identity(object), counted(object) {}
    TimerOwner(const void* object) : identity(object) {}

    const void* identity;
    const Ref* counted = nullptr;
};

/// Timers, and the queue through which other threads reach the engine thread.
class Scheduler {
public:
    /// Gets the seconds since the timer last fired.
    using Callback = std::function<void(float)>;
    static constexpr unsigned REPEAT_FOREVER = std::numeric_limits<unsigned>::max();

    Scheduler();
    ~Scheduler();

    /// Fires every `interval` seconds (0: every frame), `repeat` + 1 times; first after `delay` when that is above 0.
    /// A key that is already scheduled keeps its progress and only takes the new callback and interval.
    void schedule(TimerOwner owner, const TimerKey& key, Callback callback, float interval = 0,
                  unsigned repeat = REPEAT_FOREVER, float delay = 0);
    void scheduleOnce(TimerOwner owner, const TimerKey& key, Callback callback, float delay);
    bool isScheduled(TimerOwner owner, const TimerKey& key) const;
    void unschedule(TimerOwner owner, const TimerKey& key);
    void unscheduleAll(TimerOwner owner);

    /// Scales the time that the game's timers and actions see.
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

    /// Runs the function on the engine thread in a later frame, in the order of posting. Any thread.
    void post(std::function<void()> function);
    bool hasPosted() const;

    void update(float seconds, Stage stage);
    void runPosted();

private:
    struct Timer;

    Timer* find(TimerOwner owner, const TimerKey& key) const;
    void retire(Timer& timer);
    void advance(Timer& timer, float seconds);

    std::vector<std::unique_ptr<Timer>> m_timers;
    std::unordered_multimap<const void*, Timer*> m_timersByOwner;
    float m_timeScale = 1;

    mutable std::mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;
};

/// Short for the director's `Scheduler::post`.
void postToEngineThread(std::function<void()> function);

} // namespace engine
