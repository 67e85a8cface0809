#pragma once

#include "shell/widgets/ZVControlButton.h"

#include <vector>

/// Does one thing to several buttons: `ButtonGroup{m_buy, m_close}.setIgnoringTouches(true)`.
/// Null buttons are skipped. It keeps no button alive, so make one where it is used.
class ButtonGroup {
public:
    ButtonGroup(std::initializer_list<ZVControlButton*> buttons = {});
    void add(ZVControlButton* button);

    void finalize() const;
    void setEnabled(bool enabled) const;
    void setIgnoringTouches(bool ignoring) const;
    /// Makes the buttons ignore touches until the matching `unlock`, which returns each to what it was. Locks nest.
    void lock() const;
    void unlock() const;

    auto begin() const { return m_buttons.begin(); }
    auto end() const { return m_buttons.end(); }

private:
    std::vector<ZVControlButton*> m_buttons;
};
