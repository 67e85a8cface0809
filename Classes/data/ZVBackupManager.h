#pragma once

#include "data/SynchronizedQueue.h"
#include "server/User.h"
#include "system/Work.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

/// Sends the save's backups to the server from a thread of its own, in order and one at a time.
/// Its operations are for the engine thread.
class ZVBackupManager {
public:
    static ZVBackupManager* getInstance();
    /// Backups that have not been sent yet are dropped.
    static void destroyInstance();

    ZVBackupManager();
    ~ZVBackupManager();

    /// The backup goes to the account that is active now, whichever is active when its turn comes.
    void queueBackup(std::string text, int maxZone);
    /// Lets the next backup go. The server layer calls it once for every request, whatever became of it.
    void backupDone();

private:
    using Job = std::function<void()>;

    void work();

    static inline ZVBackupManager* s_instance = nullptr;

    SynchronizedQueue<Job> m_jobs;
    ServerAPI::User m_server;

    std::mutex m_mutex;
    std::condition_variable m_stateChanged;
    /// Queued or in flight.
    int m_unfinished = 0;
    bool m_inFlight = false;
    bool m_stopping = false;
    /// Held only for a job that is free to run: one that waits for an answer is waiting for the engine thread.
    sys::Work::Ticket m_ticket;

    std::thread m_worker;
};
