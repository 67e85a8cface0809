/*
 * Wraps pthreads and the standard library in a few plain functions for threads, mutexes, sleeping,
 * time and logging. Alarm joins a flag, a mutex and a condition variable, so that a ring from one
 * thread ends another's timed sleep. tmpExec does nothing while gCallback is null.
 */
#include "rurered/Threads.h"

#include "system/Clock.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <thread>

namespace rurered_sdlib {

bool AudioThreadCreate(AudioThread* thread, AudioThreadEntry entry, void* argument) {
    // Null attributes make the thread joinable, so it has to be either joined or detached.
    return pthread_create(thread, nullptr, entry, argument) == 0;
}

void AudioThreadDetach() {
    pthread_detach(pthread_self());
}

void AudioThreadTerminate(AudioThread thread) {
    pthread_join(thread, nullptr);
}

void AudioThreadSleep(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void AudioMutexInit(AudioMutex* mutex) {
    pthread_mutex_init(mutex, nullptr);
}

void AudioMutexLock(AudioMutex* mutex) {
    pthread_mutex_lock(mutex);
}

void AudioMutexUnlock(AudioMutex* mutex) {
    pthread_mutex_unlock(mutex);
}

void AudioMutexDestroy(AudioMutex* mutex) {
    pthread_mutex_destroy(mutex);
}

double AudioClockMilliseconds() {
    return std::chrono::duration<double, std::milli>(sys::Clock::monotonic()).count();
}

void DebugLog(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::fputs("RURered: ", stderr);
    std::vfprintf(stderr, format, arguments);
    std::fputc('\n', stderr);
    va_end(arguments);
}

void Alarm::sleep(int milliseconds) {
    std::unique_lock lock(m_lock);
    // The flag is tested before waiting, so a ring that came first ends this sleep at once, and a
    // spurious wake-up does not.
    m_rung.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_ringing; });
    m_ringing = false;
}

void Alarm::ring() {
    const std::lock_guard lock(m_lock);
    m_ringing = true;
    m_rung.notify_one();
}

} // namespace rurered_sdlib

namespace rurered {

void (*gCallback)(void*) = nullptr;

void tmpExec(void* argument) {
    if (gCallback)
        gCallback(argument);
}

} // namespace rurered
