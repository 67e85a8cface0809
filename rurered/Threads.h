#pragma once

#include <condition_variable>
#include <mutex>
#include <pthread.h>

namespace rurered_sdlib {

using AudioThread = pthread_t;
using AudioThreadEntry = void* (*)(void*);
using AudioMutex = pthread_mutex_t;

/// False when the system cannot start another thread.
bool AudioThreadCreate(AudioThread* thread, AudioThreadEntry entry, void* argument);
/// Detaches the calling thread.
void AudioThreadDetach();
/// Waits for the thread to end.
void AudioThreadTerminate(AudioThread thread);
/// Real time: the sound threads keep pace with the device, not with the game's clock.
void AudioThreadSleep(int milliseconds);

void AudioMutexInit(AudioMutex* mutex);
void AudioMutexLock(AudioMutex* mutex);
void AudioMutexUnlock(AudioMutex* mutex);
void AudioMutexDestroy(AudioMutex* mutex);

/// Milliseconds on the monotonic clock that times fades and delays.
double AudioClockMilliseconds();

[[gnu::format(printf, 1, 2)]] void DebugLog(const char* format, ...);

/// A polling thread's sleep, which another thread can cut short.
class Alarm {
public:
    void sleep(int milliseconds);
    /// Ends the current sleep, or else the next one.
    void ring();

private:
    std::mutex m_lock;
    std::condition_variable m_rung;
    bool m_ringing = false;
};

} // namespace rurered_sdlib

namespace rurered {

/// An AudioMutex that lives as long as its owner.
class Lock {
public:
    Lock() { rurered_sdlib::AudioMutexInit(&m_mutex); }
    ~Lock() { rurered_sdlib::AudioMutexDestroy(&m_mutex); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    friend class Mutex;
    rurered_sdlib::AudioMutex m_mutex;
};

/// Holds a lock until the end of the scope.
class Mutex {
public:
    explicit Mutex(Lock& lock) : m_mutex(&lock.m_mutex) { rurered_sdlib::AudioMutexLock(m_mutex); }
    ~Mutex() { rurered_sdlib::AudioMutexUnlock(m_mutex); }
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

private:
    rurered_sdlib::AudioMutex* m_mutex;
};

/// A hook for the embedding program: tmpExec calls it, when it is set.
extern void (*gCallback)(void* argument);
void tmpExec(void* argument);

} // namespace rurered
