/*
 * Holds a list of distinct, non-null buttons and passes each call on to all of them in the order
 * they were added.
 */
#include "shell/widgets/ButtonGroup.h"

#include <algorithm>

ButtonGroup::ButtonGroup(std::initializer_list<ZVControlButton*> buttons) {
    for (ZVControlButton* button : buttons) {
        add(button);
    }
}

void ButtonGroup::add(ZVControlButton* button) {
    // The other methods rely on this check: they use the pointers without testing them and act
    // once on each button.
    if (button && std::ranges::find(m_buttons, button) == m_buttons.end()) {
        m_buttons.push_back(button);
    }
}

void ButtonGroup::finalize() const {
    for (ZVControlButton* button : m_buttons) {
        button->finalize(ZVControlButton::ALL_BUT_NORMAL_STATE);
    }
}

void ButtonGroup::setEnabled(bool enabled) const {
    for (ZVControlButton* button : m_buttons) {
        button->setEnabled(enabled);
    }
}

void ButtonGroup::setIgnoringTouches(bool ignoring) const {
    for (ZVControlButton* button : m_buttons) {
        button->setIgnoringTouches(ignoring);
    }
}

void ButtonGroup::lock() const {
    for (ZVControlButton* button : m_buttons) {
        button->pushIgnoreState(true);
    }
}

void ButtonGroup::unlock() const {
    // The buttons must be the same as at `lock`: one added in between would be popped without a
    // push.
    for (ZVControlButton* button : m_buttons) {
        button->popIgnoreState();
    }
}
