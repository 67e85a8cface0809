#pragma once

#include "desktop/dialog/Dialog.h"
#include "engine/core/Handle.h"

#include <deque>

namespace desktop {

class DialogCard;

/// Shows dialogs on the engine's overlay, one at a time and in the order they came.
class DialogQueue {
public:
    DialogQueue();
    ~DialogQueue();

    void add(Dialog dialog);
    bool isEmpty() const { return m_dialogs.empty(); }

private:
    void showFirst();
    void close(std::function<void(int)> Dialog::*report, int choice);

    std::deque<Dialog> m_dialogs;
    engine::Handle<DialogCard> m_card;
};

} // namespace desktop
