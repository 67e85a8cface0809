/*
 * Shows one alert at a time over a dimming background. Setting an alert replaces the current one,
 * builds a popup, hooks up its result and runs the entrance. When the popup reports, the
 * requester's callback runs first, then the exit, whose last step on the background removes the
 * popup. A processing alert can instead be closed at once from outside. The background's running
 * actions are shared state: an entrance stops them before it starts its own.
 */
#include "shell/popups/NotificationLayer.h"

#include "engine/Engine.h"
#include "rurered/RUReredManager.h"
#include "shell/ZVApp.h"
#include "shell/popups/LayerBlocker.h"
#include "shell/popups/PopupBase.h"
#include "shell/popups/PopupFactory.h"
#include "shell/util/Utils.h"
#include "system/Report.h"

using namespace engine;
using Popup::AlertType;

namespace {

constexpr int ALERT_Z = 3001;
constexpr float SCALE_IN_START = 0.9f;
/// Where a sliding alert starts, in screen heights.
constexpr float SLIDE_IN_START = 1.5f;

} // namespace

bool NotificationLayer::hasAlert() const {
    // The background counts as well: after closeAlertProcessingPopup(true) it stands alone,
    // waiting for the next alert.
    return m_alertPopup || m_alertBackground->isVisible();
}

void NotificationLayer::setAlertNotification(AlertType type, const Popup::Callback& callback, bool /*unused*/) {
    if (m_alertPopupsSuppressed) {
        return;
    }
    // Has to come before m_scaleInAlert is set, because it clears that flag.
    removeAlert();
    m_alertCallback = callback;
    m_scaleInAlert = type == AlertType::Processing || type == AlertType::ProcessingSilent;
    m_alertPopup = PopupFactory::create(type);
    if (!m_alertPopup) {
        sys::Report::warning("no alert of type " + std::to_string(static_cast<int>(type)));
        m_alertPopup = createObject<PopupBase>();
        // An empty popup stands in, so the requester still gets an answer, NO_CHOICE. The report
        // waits for an action because the notification callback is set later, in
        // showAlertNotification().
        m_alertPopup->runAction(CallFunc::create([popup = m_alertPopup.get()] { popup->doCallback(); }));
    }
    m_alertPopup->setPosition(ZVApp::screenCenter());
    addChild(m_alertPopup, ALERT_Z);
    showAlertNotification();
}

void NotificationLayer::showAlertNotification() {
    RUReredManager::getInstance()->play("se_menu_expand");
    PopupBase* alert = m_alertPopup;
    alert->setupPopup();
    alert->setNotificationCallback(std::bind_front(&NotificationLayer::alertClosedCallback, this));
    alert->setVisible(true);
    Utils::recursiveSetCascadeOpacity(alert, true);

    if (m_scaleInAlert) {
        // From and to the size that the alert was loaded at: a short screen scales it down.
        const float scale = alert->getScale();
        // An alert loaded at scale 0.5 starts at 0.45 and grows to 0.5.
        alert->setScale(SCALE_IN_START * scale);
        alert->setOpacity(0);
        alert->runAction(Spawn::create(ScaleTo::create(FADE_TIME, scale), FadeTo::create(FADE_TIME, OPAQUE)));
    } else {
        auto* slide = EaseInOut::create(MoveTo::create(FADE_TIME, alert->getPosition()), EASE_RATE);
        alert->setOpacity(OPAQUE);
        // The slide above has already taken its target from the resting position, so the alert can
        // be moved now. With a height of 1000 it starts at 1500.
        alert->setPositionY(SLIDE_IN_START * ZVApp::info().size.height);
        alert->runAction(Sequence::create(DelayTime::create(ENTRANCE_DELAY), slide));
    }

    // This also ends the exit of an alert that was replaced, whose closing call would take the new one away.
    m_alertBackground->stopAllActions();
    // The request to keep the background holds for one alert. If it is still visible, it fades on
    // from its present opacity instead of flashing back to transparent.
    if (!std::exchange(m_keepAlertBackground, false) || !m_alertBackground->isVisible()) {
        m_alertBackground->setOpacity(0);
    }
    m_alertBackground->setEnabled(true);
    m_alertBackground->setVisible(true);
    m_alertBackground->runAction(EaseSineInOut::create(FadeTo::create(FADE_TIME, BACKGROUND_OPACITY)));
}

void NotificationLayer::alertClosedCallback(PopupBase* popup, int result) {
    // A popup that has since been replaced may still report; its result must not reach the new
    // alert's requester.
    if (popup != m_alertPopup) {
        return;
    }
    // From here on a second report from this popup does nothing.
    popup->setNotificationCallback({});
    // The member is emptied before the call, so a callback that raises another alert can store its
    // own there without losing it.
    if (const auto callback = std::exchange(m_alertCallback, nullptr)) {
        callback(result);
    }
    // Unless the callback has raised the next alert.
    if (popup == m_alertPopup) {
        hideAlertNotification();
    }
}

void NotificationLayer::hideAlertNotification() {
    RUReredManager::getInstance()->play("se_menu_collapse");
    // The background's sequence times the whole exit: its last step removes the popup, which
    // meanwhile shrinks to nothing.
    m_alertBackground->runAction(Sequence::create(DelayTime::create(BACKGROUND_EXIT_DELAY),
                                                  EaseInOut::create(FadeOut::create(FADE_TIME), EASE_RATE),
                                                  CallFunc::create(this, &NotificationLayer::doAlertCallback)));
    m_alertPopup->runAction(EaseInOut::create(ScaleTo::create(FADE_TIME, 0), EASE_RATE));
}

void NotificationLayer::doAlertCallback() {
    hideAlertBackground();
    removeAlert();
    if (m_alertEndedCallback) {
        m_alertEndedCallback(Popup::NO_CHOICE);
    }
}

// Ends the alert at once, without an exit and without running the requester's callback.
void NotificationLayer::closeAlertProcessingPopup(bool keepBackground) {
    m_keepAlertBackground = keepBackground;
    if (!keepBackground) {
        hideAlertBackground();
    }
    removeAlert();
}

void NotificationLayer::removeAlert() {
    if (const auto alert = std::exchange(m_alertPopup, nullptr)) {
        alert->setVisible(false);
        discard(alert);
    }
    m_scaleInAlert = false;
}

void NotificationLayer::hideAlertBackground() {
    m_alertBackground->stopAllActions();
    m_alertBackground->setEnabled(false);
    m_alertBackground->setVisible(false);
}
