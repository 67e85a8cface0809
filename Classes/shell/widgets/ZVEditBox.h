#pragma once

#include "engine/ui/EditBox.h"

/// A text field with black text and no background of its own.
class ZVEditBox : public engine::EditBox {
public:
    static ZVEditBox* create(const engine::Size& size, bool keyboardToolbar = false);

    void keyboardDidHide() override;

    /// Runs once for each edit, after the keyboard has closed.
    std::function<void()> keyboardClosedCallback;
};
