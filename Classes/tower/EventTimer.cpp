/*
 * Drives the banner that names an event and passes taps to its owner. setEvent picks the event and
 * shows the banner; updateTimer then has to be called from outside to refresh the time and hide
 * the banner at the end.
 */
#include "tower/EventTimer.h"

#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"
#include "tower/EventManager.h"

using namespace engine;

namespace {

constexpr const char* STANDING_TITLE = "Storm the Towers";

} // namespace

EventTimer* EventTimer::createCCB(Node* /*unused*/) {
    return loadScene<EventTimer>("EventTimer.ccbi");
}

void EventTimer::setEvent(const std::string& name) {
    m_eventName = name;
    stopAllActions();
    m_titleLabel->setString(name.empty() ? STANDING_TITLE
                                         : EventManager::getInstance()->getEventData(name).displayName);
    // The map gives the timer its event again each time it comes back: the title is lowered once, not once a visit.
    if (!m_titleHomeY) {
        m_titleHomeY = m_titleLabel->getPositionY();
    }
    // Needs the new text, because the height depends on it. From a home of 100, a title 40 high
    // lands at 80 and a later one 60 high at 70.
    m_titleLabel->setPositionY(*m_titleHomeY - m_titleLabel->getContentSize().height / 2);
    m_timerLabel->setVisible(false);
    setVisible(true);
}

void EventTimer::updateTimer() {
    const long remaining = EventManager::getInstance()->eventTimeRemaining(m_eventName);
    if (remaining < 1) {
        stopAllActions();
        setVisible(false);
    } else {
        m_timerLabel->setString(Utils::getFormattedTimerString(remaining));
    }
}

void EventTimer::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if ((sender == m_mainButton || sender == m_chestButton) && m_touchCallback) {
        m_touchCallback();
    }
}
