/*
 * Pairs the pending action of an animated panel with its completion callback. open() and close()
 * record both, then start the animation through a hook; the panel later reports back through
 * openCompleted() or closeCompleted(), which update the flags but notify only if that action is
 * still the pending one.
 */
#include "shell/popups/SharedUI.h"

#include <utility>

namespace {

/// Calls a copy, so that the callback may set a new one.
void execute(std::function<void()>& stored, bool clear) {
    // Emptied before the call, so a callback set from inside it is not wiped afterwards.
    const auto callback = clear ? std::exchange(stored, nullptr) : stored;
    if (callback) {
        callback();
    }
}

} // namespace

void SharedUI::initUIFlags() {
    m_pendingAction = PendingAction::None;
    m_openCompletedCallback = nullptr;
    m_closeCompletedCallback = nullptr;
    m_closed = false;
    m_open = false;
}

bool SharedUI::open(std::function<void()> done) {
    if (m_pendingAction == PendingAction::Opening) {
        return false;
    }
    m_pendingAction = PendingAction::Opening;
    m_openCompletedCallback = std::move(done);
    doOpen();
    return true;
}

bool SharedUI::close(std::function<void()> done) {
    if (m_pendingAction == PendingAction::Closing) {
        return false;
    }
    // Set before doClose(), so a panel that finishes at once inside it is still recognised. A
    // pending opening is overridden, and its end then calls nobody.
    m_pendingAction = PendingAction::Closing;
    m_closeCompletedCallback = std::move(done);
    doClose();
    return true;
}

void SharedUI::openCompleted() {
    m_open = true;
    m_closed = false;
    if (m_pendingAction == PendingAction::Opening) {
        m_pendingAction = PendingAction::None;
        executeOpenCompletedCallback(true);
        doOpenCompleted();
    }
}

void SharedUI::closeCompleted() {
    m_closed = true;
    m_open = false;
    if (m_pendingAction == PendingAction::Closing) {
        m_pendingAction = PendingAction::None;
        // The reverse of opening: the hook runs first, and nothing here touches the panel once the
        // callback has run.
        doCloseCompleted();
        executeCloseCompletedCallback(true);
    }
}

void SharedUI::setOpenCompletedCallback(std::function<void()> callback) {
    m_openCompletedCallback = std::move(callback);
}

void SharedUI::setCloseCompletedCallback(std::function<void()> callback) {
    m_closeCompletedCallback = std::move(callback);
}

void SharedUI::executeOpenCompletedCallback(bool clear) {
    execute(m_openCompletedCallback, clear);
}

void SharedUI::executeCloseCompletedCallback(bool clear) {
    execute(m_closeCompletedCallback, clear);
}
