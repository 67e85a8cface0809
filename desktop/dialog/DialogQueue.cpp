/*
 * Keeps waiting dialogs in order and puts a card up for the front one, which stays in the queue
 * until its card reports.
 */
#include "desktop/dialog/DialogQueue.h"

#include "desktop/dialog/DialogCard.h"
#include "engine/Host.h"

namespace desktop {

DialogQueue::DialogQueue() = default;

DialogQueue::~DialogQueue() {
    if (m_card)
        m_card->removeFromParent();
}

void DialogQueue::add(Dialog dialog) {
    m_dialogs.push_back(std::move(dialog));
    if (!m_card)
        showFirst();
}

void DialogQueue::showFirst() {
    // The card gets a copy whose callbacks lead to close(), while the caller's own callbacks stay
    // with the queued original.
    Dialog shown = m_dialogs.front();
    shown.onButton = [this](int button) { close(&Dialog::onButton, button); };
    if (shown.onRow)
        shown.onRow = [this](int row) { close(&Dialog::onRow, row); };
    engine::host::dismissKeyboard();
    m_card = engine::createObject<DialogCard>(std::move(shown));
    engine::host::overlay().addChild(m_card);
}

void DialogQueue::close(std::function<void(int)> Dialog::*report, int choice) {
    // Taken out before the pop destroys the dialog that holds it.
    const auto callback = std::move(m_dialogs.front().*report);
    m_dialogs.pop_front();
    std::exchange(m_card, nullptr)->removeFromParent();
    if (!m_dialogs.empty())
        showFirst();
    // Runs last, when the queue is consistent again, so a callback may add another dialog; it
    // waits its turn if a card is already up.
    if (callback)
        callback(choice);
}

} // namespace desktop
