/*
 * Opens and closes popups and alerts, and controls whether the screen beneath them takes touches.
 * Showing one locks the top layer and raises the notification layer; m_popupLock records that a
 * popup holds the lock, while alerts and banners are looked up on the notification layer itself.
 * Whenever one of them ends, unlockIfIdle releases the screen if none of the others remains. The
 * overloads that take a caller first pass it to validate and return false, showing nothing, if it
 * is turned down.
 */
#include "shell/LayerManager.h"

#include "account/AccountManager.h"
#include "account/AccountSystem.h"
#include "data/PlayerData.h"
#include "liveops/AnalyticsEvent.h"
#include "shell/ZVApp.h"
#include "shell/popups/NotificationLayer.h"
#include "shop/ShopManager.h"
#include "social/Facebook.h"
#include "social/RequestData.h"
#include "social/SocialServices.h"
#include "social/ZVSocial.h"

using namespace engine;

void LayerManager::resynchronizeCallable(PopupCallable* caller) {
    if (caller) {
        caller->resynchronizeSession(this);
    }
}

// Rejoins the long-lived objects, which are not layers, to the current session. The account
// manager is included only while an account is active.
void LayerManager::resyncGlobalCallables() {
    resynchronizeCallable(SocialServices::getInstance());
    resynchronizeCallable(ZVSocial::getInstance());
    resynchronizeCallable(ZVSocial::getInstance()->getFacebook());
    resynchronizeCallable(ZVApp::getShopManager());
    if (AccountSystem::isActiveAccountSet()) {
        resynchronizeCallable(AccountManager::getInstance());
    }
}

// Sets states and counts nothing, so repeated locks are harmless, but a single unlock undoes them
// all.
void LayerManager::lockForNotification() {
    if (ZVLayer* top = peekTopLayer()) {
        top->setTouchEnabled(false);
    }
    if (m_notificationLayer) {
        m_notificationLayer->setVisible(true);
        m_notificationLayer->setGlobalZOrder(NotificationLayer::RAISED_GLOBAL_Z);
    }
}

// Unlocks without asking who else needs the lock; when a popup, alert or banner ends, go through
// unlockIfIdle instead.
void LayerManager::unlockForNotification() {
    if (ZVLayer* top = peekTopLayer()) {
        top->setTouchEnabled(true);
    }
    if (m_notificationLayer) {
        m_notificationLayer->setVisible(false);
        m_notificationLayer->setGlobalZOrder(0);
    }
}

// Popups, alerts and banners share one layer, so it may be hidden only when the last has gone.
void LayerManager::unlockIfIdle() {
    // If a popup closes while an alert is open, m_popupLock is false but hasAlert is still true,
    // so the screen stays locked until the alert ends and this is asked again.
    if (!m_popupLock && !m_notificationLayer->hasAlert() && !getNotificationTarget()) {
        unlockForNotification();
    }
}

// For popups that are removed rather than answered. The test of m_popupLock makes it do nothing if
// the lock has already been released, and popups that remain keep it.
void LayerManager::releasePopupLockIfEmpty() {
    if (m_popupLock && !m_notificationLayer->hasPopups()) {
        popupNotificationEnded(Popup::NO_CHOICE);
    }
}

// The result is of no interest here; only the release of the lock matters.
void LayerManager::popupNotificationEnded(int /*result*/) {
    m_popupLock = false;
    unlockIfIdle();
}

void LayerManager::alertNotificationEnded(int /*result*/) {
    unlockIfIdle();
}

// False means that there is no notification layer. True does not promise a popup: it is also
// returned when popups are suppressed or the layer does not accept this type.
bool LayerManager::showPopupNotification(Popup::Type type, const Popup::Callback& callback, const Value& attribute) {
    if (!m_notificationLayer) {
        return false;
    }
    if (m_notificationLayer->getStandardPopupsSuppressed()) {
        return true;
    }
    // First, because the end of the last popup releases the lock.
    m_notificationLayer->finishClosingPopup();
    // Asked before locking, since a popup that was refused would never end and so never release
    // the lock.
    if (m_notificationLayer->acceptsPopup(type)) {
        m_popupLock = true;
        lockForNotification();
        m_notificationLayer->setPopupNotification(type, callback, attribute, false, false);
    }
    return true;
}

bool LayerManager::showPopupNotification(const PopupCallable* caller, Popup::Type type, const Popup::Callback& callback,
                                         const Value& attribute) {
    // validate comes first, so a rejected caller does not reach the code that locks the screen.
    return validate(caller) && showPopupNotification(type, callback, attribute);
}

bool LayerManager::showAlertNotification(Popup::AlertType alert, const Popup::Callback& callback) {
    if (!m_notificationLayer) {
        // Before the layer exists, one alert is remembered, the latest replacing any earlier one.
        // finalizeStart shows it after opening the first screen.
        m_pendingAlert = PendingAlert{alert, callback};
    } else if (!m_notificationLayer->getAlertPopupsSuppressed()) {
        // While a popup holds the lock, the screen is already disabled and the layer raised.
        if (!m_popupLock) {
            lockForNotification();
        }
        m_notificationLayer->setAlertNotification(alert, callback, false);
    }
    return true;
}

bool LayerManager::showAlertNotification(const PopupCallable* caller, Popup::AlertType alert,
                                         const Popup::Callback& callback) {
    return validate(caller) && showAlertNotification(alert, callback);
}

bool LayerManager::showErrorPopup(const Popup::Callback& callback, const std::string& title,
                                  const std::string& message) {
    // Title and message travel as one string: "Oops" and "Try again" become "Oops|Try again".
    return showPopupNotification(Popup::Type::GeneralError, callback, title + "|" + message);
}

bool LayerManager::showErrorPopup(const PopupCallable* caller, const Popup::Callback& callback,
                                  const std::string& title, const std::string& message) {
    return validate(caller) && showErrorPopup(callback, title, message);
}

// Takes no lock, and the request is lost if the notification layer does not exist yet.
void LayerManager::addToNotificationQueue(Popup::Type type, const Popup::Callback& callback, const Value& attribute) {
    if (m_notificationLayer) {
        m_notificationLayer->addToQueue(type, callback, attribute);
    }
}

void LayerManager::killAllPopups() {
    if (m_notificationLayer) {
        m_notificationLayer->killAllPopupNotifications();
        releasePopupLockIfEmpty();
    }
}

void LayerManager::terminatePopupNotification() {
    if (m_notificationLayer) {
        m_notificationLayer->terminatePopupNotification();
        releasePopupLockIfEmpty();
    }
}

void LayerManager::closeAlertProcessingPopup(bool keepBackground) {
    if (!m_notificationLayer) {
        return;
    }
    // Read before the call, because afterwards a closed alert can't be told from one that was
    // never there. Without an alert the lock is left alone.
    const bool hadAlert = m_notificationLayer->hasAlert();
    m_notificationLayer->closeAlertProcessingPopup(keepBackground);
    if (hadAlert) {
        unlockIfIdle();
    }
}

// Like the three methods after it, this has no effect before the notification layer exists, and
// the setting is not remembered for later.
void LayerManager::allowStandardPopups() {
    if (m_notificationLayer) {
        m_notificationLayer->setStandardPopupsSuppressed(false);
    }
}

void LayerManager::suppressStandardPopups() {
    if (m_notificationLayer) {
        m_notificationLayer->setStandardPopupsSuppressed(true);
    }
}

void LayerManager::allowAlertPopups() {
    if (m_notificationLayer) {
        m_notificationLayer->setAlertPopupsSuppressed(false);
    }
}

void LayerManager::suppressAlertPopups() {
    if (m_notificationLayer) {
        m_notificationLayer->setAlertPopupsSuppressed(true);
    }
}

Popup::Type LayerManager::currentPopupType() const {
    return m_notificationLayer ? m_notificationLayer->getTopPopupType() : Popup::Type::None;
}

bool LayerManager::showAppDeepLinkPopupForRequest(RequestType request) {
    // Relies on the order of the enumeration: any request type placed between these two will open
    // the inbox as well.
    const bool opensInbox = request >= RequestType::AskEnergy && request <= RequestType::SentGateKey;
    const bool onMap = isTopLayerAnyOf({ZVLayerType::ZoneMap, ZVLayerType::WorldMap});
    // The map test precedes peekTopLayer, so that a top layer is known to exist when it is
    // dereferenced.
    if (!opensInbox || !onMap || !peekTopLayer()->getInterfaceable() || isPopupCurrentlyShown(Popup::Type::Messages) ||
        !ZVSocial::getInstance()->isLoggedIn(ZVSocial::Network::Facebook)) {
        return false;
    }
    return showPopupNotification(Popup::Type::Messages);
}

bool LayerManager::showSecureGuestAccountPopup(const Popup::Callback& callback) {
    // The account ids are compared only once both an active and a guest account are known to
    // exist.
    const bool guestIsActive = AccountSystem::isActiveAccountSet() && AccountSystem::doesGuestAccountExist() &&
                               AccountSystem::getActiveAccountId() == AccountSystem::getGuestAccountId();
    if (isTopLayerAnyOf({ZVLayerType::Battle, ZVLayerType::Account}) || !guestIsActive ||
        !ZVApp::playerData()->canShowSecureGuestAccountPopup()) {
        return false;
    }
    AnalyticsEvent("Secure_Consideration").value(1).funnel("Secure_guest_account").send();
    showPopupNotification(Popup::Type::SecureGuestAccount, callback);
    // True tells that the conditions were met; the answer of showPopupNotification is not passed
    // on.
    return true;
}
