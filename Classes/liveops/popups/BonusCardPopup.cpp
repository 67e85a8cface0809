/*
 * Runs the popup's buttons and the steps for logging in and asking friends for cards. On opening,
 * the friends are loaded first if the player is logged in, and then loadData builds the list. A
 * press disables the buttons; after that each path either enables them again or closes the popup
 * through doCallback. The login and request buttons share one place, and m_requestMode decides
 * which of them shows.
 */
#include "liveops/popups/BonusCardPopup.h"

#include "account/AccountManager.h"
#include "engine/Engine.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/popups/PopupFactory.h"
#include "social/ZVSocial.h"

using namespace engine;

namespace {

// Constructing this constant ties the popup type to its create function; nothing below reads it.
const PopupRegistration registration(Popup::Type::BonusCard, &BonusCardPopup::createCCB);

/// The request popup's result when the player has asked friends.
constexpr int REQUEST_SENT = 1;

} // namespace

bool BonusCardPopup::init() {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_social.plist");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_common.plist");
    return PopupBase::init();
}

void BonusCardPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_header->setString(ZVApp::stringForKey("bonus_card_header_receive"));
    m_emptyMessage->setString(ZVApp::stringForKey("bonus_cards_empty"));
    m_noCardMessage1->setString(ZVApp::stringForKey("no_bonus_csards_message_1"));
    m_noCardMessage2->setString(ZVApp::stringForKey("no_bonus_csards_message_2"));
    m_noCardMessage3->setString(ZVApp::stringForKey("no_bonus_csards_message_3"));
    m_requestButton->setTitleForState(ZVApp::stringForKey("btn_request_cards"));
    m_loginButton->setTitleForState(ZVApp::stringForKey("btn_login"));

    getButtons().finalize();
    // Half the button's size: a button of 40 by 30 gets a padding of (20, 15).
    const Vec2 padding(m_closeButton->getContentSize().width / 2, m_closeButton->getContentSize().height / 2);
    m_closeButton->setHitboxPadding(padding, padding);
    m_closeButton->enableExitOnBackButton();
    // Must be set before updateButtons, which chooses the visible button by it.
    m_requestMode = ZVSocial::getInstance()->isLoggedIn();
    updateButtons();
}

bool BonusCardPopup::setupPopup() {
    // Friends come first because loadData takes the senders' names and pictures from them. It
    // ignores its argument, so the list is built whichever value it is given.
    if (ZVSocial::getInstance()->isLoggedIn())
        ZVSocial::getInstance()->loadFriendsWithCallback(guarded(this, &BonusCardPopup::loadData));
    else
        loadData(true);
    return true;
}

void BonusCardPopup::updateButtons() {
    m_noFacebookId = AccountManager::getInstance()->getFacebookId().empty();
    // The gems show only beside the login button, and only while the account has no Facebook id.
    m_freeGemsIcon->setVisible(m_noFacebookId && !m_requestMode);
    m_loginButton->setVisible(!m_requestMode);
    m_requestButton->setVisible(m_requestMode);
    // Without the gems icon the login button moves to the middle of its parent: in a parent of 200
    // by 80 it stands at (100, 40).
    if (!m_noFacebookId && !m_requestMode) {
        const Size room = m_loginButton->getParent()->getContentSize();
        m_loginButton->setPosition(room.width / 2, room.height / 2);
    }
}

void BonusCardPopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    // Comes before everything else, so that no second press can start another request while an
    // answer is awaited.
    setEnabled(false);
    RUReredManager::getInstance()->play(sender == m_closeButton ? "se_menu_collapse" : "se_decide");
    ZVSocial* social = ZVSocial::getInstance();
    if (sender == m_closeButton) {
        doCallback();
    } else if (sender == m_requestButton) {
        social->getFacebook()->requestPermission(IFacebook::Permission::FriendList,
                                                 guarded(this, &BonusCardPopup::permissionAnswered));
    } else {
        ZVApp::layerManager()->showLoading(false, false, false);
        // Chosen before the login starts, from the value updateButtons last stored. An id that the
        // login itself adds therefore doesn't cost the player the incentive popup.
        const auto answered = guarded(this, m_noFacebookId ? &BonusCardPopup::FBLoginIncentiveCallback
                                                           : &BonusCardPopup::handleLoginResponse);
        social->loginToFacebook(
            [answered](bool ok) {
                // Also when the popup has gone meanwhile.
                ZVApp::layerManager()->hideLoading();
                answered(ok);
            },
            ZVSocial::LoginOptions::LoadFriendsAndProgress);
    }
}

void BonusCardPopup::permissionAnswered(bool granted) {
    // A refusal ends here, with the popup as it was and its buttons working again.
    setEnabled(true);
    if (granted)
        showBonusCardRequestPopup(true);
}

void BonusCardPopup::handleLoginResponse(bool ok) {
    if (ok)
        m_refreshFriends = true;
    showBonusCardRequestPopup(ok);
}

void BonusCardPopup::FBLoginIncentiveCallback(bool ok) {
    // A failed login skips the incentive. After a successful one the incentive popup comes first,
    // and its closing, whatever the result, carries on as an ordinary successful login.
    if (!ok)
        return showBonusCardRequestPopup(false);
    ZVApp::layerManager()->showPopupNotification(this, Popup::Type::FBLoginIncentive,
                                                 guarded(this, [this](int) { FBLoginIncentivePopupClosed(); }));
}

void BonusCardPopup::FBLoginIncentivePopupClosed() {
    handleLoginResponse(true);
}

void BonusCardPopup::showBonusCardRequestPopup(bool loggedIn) {
    m_requestMode = loggedIn;
    m_loginButton->setVisible(!loggedIn);
    m_requestButton->setVisible(loggedIn);
    ZVApp::layerManager()->hideLoading();
    if (loggedIn)
        ZVApp::layerManager()->showPopupNotification(this, Popup::Type::RequestBonusCards,
                                                     guarded(this, &BonusCardPopup::requestPopupClosed));
    else
        setEnabled(true);
}

void BonusCardPopup::requestPopupClosed(int result) {
    // Any other result keeps this popup open and gives the buttons back, which a login had left
    // disabled.
    if (result != REQUEST_SENT)
        return setEnabled(true);
    setScheduledToClose(true);
    doCallback();
}
