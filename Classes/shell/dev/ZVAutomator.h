#pragma once

#include <atomic>
#include <thread>

/// The frame of an automated play run. It has no run to start in this build.
class ZVAutomator {
public:
    static ZVAutomator* getInstance();
    static void destroyInstance();

    ~ZVAutomator();

    bool startAutomation() { return false; }
    /// True when it has stopped a run.
    bool stopAutomation();
    bool isRunning() const { return m_thread.joinable(); }
    bool shouldStop() const { return m_stopRequested; }

private:
    std::atomic<bool> m_stopRequested = false;
    std::thread m_thread;
};
