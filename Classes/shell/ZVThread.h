#pragma once

#include <functional>
#include <string>
#include <vector>

/// The block handed to a worker thread's function.
struct ZVThreadData {
    std::string name;
    bool firstFlag = false;
    bool secondFlag = false;
    bool thirdFlag = false;
    std::string payload;
    std::vector<std::string> texts;
    std::function<void()> callback;
};

/// Starts the game's worker threads, which sys::Work joins once they have ended. They must never touch engine nodes.
class ZVThread {
public:
    /// On true the function owns the block; on false the caller still does.
    static bool execute(void* (*function)(void*), ZVThreadData* data);

    /// Runs a job on a thread of that name.
    static bool execute(const std::string& name, std::function<void()> job);

    /// Names the calling thread, as far as the system's limit allows.
    static void setCurrentThreadName(const std::string& name);
};
