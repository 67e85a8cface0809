/*
 * Starts, suspends and ends the sound library, and runs its sound thread. start makes the core and
 * leaves the first table to a new thread, which reads it in initSystem and then repeats runCycle
 * about every 33 ms, or sooner when the alarm rings. suspend lets that thread run on for a while
 * before it leaves by itself, and resume starts a new one if it has left.
 */
#include "rurered/api/SoundSystem.h"

#include "system/Report.h"

#include <string>
#include <utility>

namespace rurered {

using namespace rurered_sdlib;

namespace {

constexpr int CycleMilliseconds = 33;
/// How long the sound thread outlasts a suspend, so that fades can finish.
constexpr double SuspendMilliseconds = 2000.0;

} // namespace

SoundSystem& SoundSystem::get() {
    static auto* const instance = new SoundSystem;
    return *instance;
}

int SoundSystem::start(const _stRUReredTableInfo_& info, const _stRUReredCallbackStruct_* callbacks, int maxLoading) {
    if (maxLoading > 0)
        m_maxLoading = maxLoading;
    if (m_status != SystemIdle && m_status != SystemFailed)
        return WrongState;
    // After a failure this joins the old thread, if there is one, and drops its core; when idle it
    // changes nothing.
    end();
    if (!info.path && !info.data)
        return NotFound;

    {
        const Mutex listLock(m_listLock);
        const Mutex coreLock(m_coreLock);
        m_core = std::make_unique<Core>();
        m_pendingTables.emplace_back(info, callbacks);
        m_keepRunning = true;
        m_status = SystemStarting;
    }
    // Ok means only that the thread exists; the status turns to running or failed once the table
    // has been read.
    return startThread() ? Ok : WrongState;
}

int SoundSystem::end() {
    if (m_status == SystemIdle || m_status == SystemStarting)
        return WrongState;
    {
        const Mutex lock(m_listLock);
        m_keepRunning = false;
    }
    // None of the locks may be held here, because the thread needs them to finish its cycle.
    joinThread();
    // A load reports to the core when it ends.
    while (m_loadsInFlight > 0)
        AudioThreadSleep(1);

    const Mutex nameLock(m_nameLock);
    const Mutex listLock(m_listLock);
    const Mutex loadLock(m_loadLock);
    const Mutex coreLock(m_coreLock);
    // The posting functions test the status under one of these locks, so nothing joins the queues
    // after they are emptied.
    m_status = SystemIdle;
    const int result = m_core->end();
    // Reads the core, so it has to come before the reset.
    createNameHashuTable();
    m_core.reset();
    m_commands.take();
    m_loadQueue.clear();
    m_queuedLoads = 0;
    for (auto& pending : m_pendingLoads)
        pending = 0;
    m_slots.reset();
    m_pendingTables.clear();
    m_tableRequests.clear();
    return result;
}

int SoundSystem::suspend() {
    const Mutex lock(m_coreLock);
    if (m_status != SystemRunning)
        return m_status;
    m_core->suspend();
    m_status = SystemSuspended;
    m_suspendTime = AudioClockMilliseconds();
    m_suspendExpired = false;
    return Ok;
}

int SoundSystem::resume() {
    const Mutex lock(m_coreLock);
    if (m_status != SystemSuspended)
        return m_status;
    m_status = SystemRunning;
    m_core->resume();
    // After 1500 ms the old thread is still there and simply goes on; after 2500 ms it has
    // normally left and must be replaced.
    if (!std::exchange(m_suspendExpired, false))
        return Ok;
    // Joining under the core lock cannot deadlock: the thread set the flag while holding this lock
    // and takes no other lock afterwards.
    joinThread();
    return startThread() ? Ok : WrongState;
}

bool SoundSystem::startThread() {
    AudioThread thread;
    if (AudioThreadCreate(&thread, SoundUpdate, this))
        m_thread = thread;
    else
        m_status = SystemFailed;
    return m_thread.has_value();
}

void SoundSystem::joinThread() {
    if (!m_thread)
        return;
    m_alarm.ring();
    AudioThreadTerminate(*m_thread);
    m_thread.reset();
}

void* SoundSystem::SoundUpdate(void* system) {
    auto& self = *static_cast<SoundSystem*>(system);
    // A thread started by resume finds the status running and skips this.
    if (self.m_status == SystemStarting && !self.initSystem())
        return nullptr;
    while (self.isToGoOn()) {
        self.runCycle();
        self.m_alarm.sleep(CycleMilliseconds);
    }
    return nullptr;
}

bool SoundSystem::initSystem() {
    const Mutex nameLock(m_nameLock);
    const Mutex loadLock(m_loadLock);
    const Mutex coreLock(m_coreLock);
    const int error = m_core->start(m_pendingTables.front().getInfo(), m_pendingTables.front().getCallbacks());
    m_pendingTables.clear();
    if (error)
        sys::Report::warning("the sound library could not start: error " + std::to_string(error));
    // Done before the status says running, so that names can be found as soon as it does.
    createNameHashuTable();
    m_status = error ? SystemFailed : SystemRunning;
    return !error;
}

bool SoundSystem::isToGoOn() {
    const Mutex listLock(m_listLock);
    const Mutex coreLock(m_coreLock);
    if (m_status == SystemSuspended && AudioClockMilliseconds() - m_suspendTime > SuspendMilliseconds) {
        // A clock that jumps must not leave the fades of the suspend undone.
        m_core->update();
        m_suspendExpired = true;
        return false;
    }
    return m_keepRunning;
}

void SoundSystem::runCycle() {
    LoadLabelExec();
    {
        const Mutex lock(m_coreLock);
        m_core->update();
        m_slots.OrderInterimDict(*m_core);
    }
    std::span<const Command> commands;
    {
        const Mutex lock(m_listLock);
        commands = m_commands.take();
    }
    // Runs without the list lock: callers can go on posting to the other list, and a table command
    // takes the name lock, which comes before the list lock.
    for (const Command& command : commands)
        execute(command);
}

} // namespace rurered
