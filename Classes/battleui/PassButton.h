/*
 * Keeps a handle to one side's pass button together with the side that owns it and a lock flag
 * that starts open.
 */
#pragma once

#include "battle/table/Source.h"
#include "engine/core/Handle.h"

#include <functional>

class SidebarUI;
class ZVControlButton;

/// A side bar's pass button and its lock.
class PassButton {
public:
    PassButton(Source owner, SidebarUI* bar);
    PassButton(const PassButton&) = delete;
    PassButton& operator=(const PassButton&) = delete;
    virtual ~PassButton() = default;

    virtual ZVControlButton* getButton() const { return m_button; }
    virtual Source getOwner() const { return m_owner; }
    virtual void setLocked(bool locked);
    void buttonPressed();
    // Assigning null leaves an empty std::function, which must be tested before a call because
    // calling it throws.
    void wipeCallbacks() { pressedCallback = nullptr; }

    std::function<void(Source)> pressedCallback;

protected:
    engine::Handle<ZVControlButton> m_button;
    Source m_owner;
    bool m_locked = false;
};
