/*
 * Sends backups one at a time through a worker thread. queueBackup puts a job in m_jobs, the
 * worker runs it once nothing is in flight, and the server's answer, arriving at backupDone, frees
 * the next. m_mutex guards the flags, the count and the ticket.
 */
#include "data/ZVBackupManager.h"

#include "account/AccountManager.h"
#include "shell/ZVThread.h"

#include <memory>
#include <utility>

ZVBackupManager* ZVBackupManager::getInstance() {
    if (!s_instance) {
        s_instance = new ZVBackupManager;
    }
    return s_instance;
}

void ZVBackupManager::destroyInstance() {
    // s_instance is already null when the destructor runs, so an answer that arrives late fails
    // the comparison in queueBackup and does not touch the destroyed manager.
    const std::unique_ptr<ZVBackupManager> instance(std::exchange(s_instance, nullptr));
}

ZVBackupManager::ZVBackupManager() : m_worker(&ZVBackupManager::work, this) {}

ZVBackupManager::~ZVBackupManager() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    // The worker waits for either an answer or a job.
    m_stateChanged.notify_one();
    // The empty job wakes a worker blocked in pop(); work() sees m_stopping and returns before
    // calling it.
    m_jobs.push({});
    m_worker.join();
}

void ZVBackupManager::queueBackup(std::string text, int maxZone) {
    {
        const std::lock_guard lock(m_mutex);
        if (++m_unfinished == 1) {
            m_ticket = sys::Work::begin();
        }
    }
    m_jobs.push([this, text = std::move(text), maxZone, token = AccountManager::getAccountToken()] {
        m_server.saveDataBackup(text, maxZone, token, [manager = this] {
            if (manager == s_instance) {
                manager->backupDone();
            }
        });
    });
}

void ZVBackupManager::backupDone() {
    const std::lock_guard lock(m_mutex);
    if (!std::exchange(m_inFlight, false)) {
        return;
    }
    // With two backups queued, the first answer takes the count from 2 to 1 and begins a ticket
    // for the second.
    if (--m_unfinished > 0) {
        m_ticket = sys::Work::begin();
    }
    m_stateChanged.notify_one();
}

void ZVBackupManager::work() {
    ZVThread::setCurrentThreadName("Backup Worker");
    while (true) {
        const Job job = m_jobs.pop();
        std::unique_lock lock(m_mutex);
        m_stateChanged.wait(lock, [this] { return m_stopping || !m_inFlight; });
        if (m_stopping) {
            return;
        }
        m_inFlight = true;
        const sys::Work::Ticket ticket = std::move(m_ticket);
        lock.unlock();
        job();
    }
}
