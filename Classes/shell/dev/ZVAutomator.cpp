/*
 * Keeps one lazily made automator and ends its thread by agreement: a stop raises the flag that
 * shouldStop() reports, then join() blocks until the thread's function returns.
 */
#include "shell/dev/ZVAutomator.h"

#include <memory>

namespace {

std::unique_ptr<ZVAutomator> instance;

} // namespace

ZVAutomator* ZVAutomator::getInstance() {
    if (!instance) {
        instance = std::make_unique<ZVAutomator>();
    }
    return instance.get();
}

void ZVAutomator::destroyInstance() {
    instance.reset();
}

ZVAutomator::~ZVAutomator() {
    // The flag goes up before the join, or a thread that waits for it would never end. Destroying
    // a std::thread that is still joinable would terminate the program.
    m_stopRequested = true;
    if (isRunning()) {
        m_thread.join();
    }
}

bool ZVAutomator::stopAutomation() {
    if (!isRunning()) {
        m_stopRequested = false;
        return false;
    }
    // exchange() gives the old value, so a caller that finds the flag already raised leaves
    // without joining.
    if (m_stopRequested.exchange(true)) {
        return false;
    }
    m_thread.join();
    m_stopRequested = false;
    return true;
}
