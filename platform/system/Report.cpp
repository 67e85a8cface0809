/*
 * Prints warnings and passes advice and missing content to listeners. advise() prints in any case;
 * missing() prints only when no listener is set, and does neither while an ExpectedMiss lives on
 * its thread.
 */
#include "system/Report.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace sys {
namespace {

// A count, not a flag, so that ExpectedMiss objects can nest: the end of the inner one does not
// bring the reports back.
thread_local int t_expectedMisses = 0;
std::mutex g_listenerMutex;
Report::Listener g_listener;
Report::AdviceListener g_adviceListener;

// Copies the listener under the lock, and the caller runs the copy after the lock is released, so
// a listener may set listeners or report without a deadlock.
template <class Listener>
Listener current(const Listener& listener) {
    const std::lock_guard lock(g_listenerMutex);
    return listener;
}

} // namespace

Report::ExpectedMiss::ExpectedMiss() {
    ++t_expectedMisses;
}

Report::ExpectedMiss::~ExpectedMiss() {
    --t_expectedMisses;
}

void Report::warning(std::string_view text) {
    // The text need not end in a zero, so its length is passed along.
    std::fprintf(stderr, "zavrelik: %.*s\n", static_cast<int>(text.size()), text.data());
}

void Report::advise(std::string_view text) {
    warning(text);
    if (const AdviceListener listener = current(g_adviceListener))
        listener(text);
}

void Report::missing(Missing kind, std::string_view name) {
    if (t_expectedMisses > 0)
        return;
    if (const Listener listener = current(g_listener))
        listener(kind, name);
    else
        warning(std::string("missing ") + describe(kind) + ": " + std::string(name));
}

void Report::setMissingListener(Listener listener) {
    const std::lock_guard lock(g_listenerMutex);
    g_listener = std::move(listener);
}

void Report::setAdviceListener(AdviceListener listener) {
    const std::lock_guard lock(g_listenerMutex);
    g_adviceListener = std::move(listener);
}

const char* Report::describe(Missing kind) {
    switch (kind) {
    case Missing::File:
        return "file";
    case Missing::Frame:
        return "frame";
    case Missing::StringKey:
        return "string key";
    case Missing::SoundLabel:
        return "sound label";
    case Missing::SceneMember:
        return "scene member";
    }
    return "content";
}

} // namespace sys
