#pragma once

#include <functional>

/// Mixin for a panel that opens and closes with an animation. The panel animates in doOpen() or
/// doClose() and reports the end through openCompleted() or closeCompleted().
class SharedUI {
public:
    enum class PendingAction { None = 0, Opening = 1, Closing = 2 };

    virtual ~SharedUI() = default;

    void initUIFlags();

    /// False when that action is already under way. Otherwise `done` replaces its completion callback.
    bool open(std::function<void()> done = {});
    bool close(std::function<void()> done = {});

    void openCompleted();
    void closeCompleted();

    void setOpenCompletedCallback(std::function<void()> callback);
    void setCloseCompletedCallback(std::function<void()> callback);
    void executeOpenCompletedCallback(bool clear);
    void executeCloseCompletedCallback(bool clear);

    /// Both are false until the first action has completed.
    bool isOpen() const { return m_open; }
    bool isClosed() const { return m_closed; }
    PendingAction getPendingAction() const { return m_pendingAction; }
    /// The animation under way goes on, but nobody is told of its end.
    void clearPendingAction() { m_pendingAction = PendingAction::None; }
    void clearOpenFlag() { m_open = false; }

protected:
    virtual void doOpen() {}
    virtual void doClose() {}
    virtual void doCloseCompleted() {}
    virtual void doOpenCompleted() {}

    bool m_closed = false;
    bool m_open = false;
    PendingAction m_pendingAction = PendingAction::None;
    std::function<void()> m_openCompletedCallback;
    std::function<void()> m_closeCompletedCallback;
};
