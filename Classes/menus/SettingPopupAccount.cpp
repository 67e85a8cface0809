// The account page: details, Facebook, the game service and restoring purchases.
#include "menus/SettingPopup.h"

#include "account/AccountManager.h"
#include "account/AccountSystem.h"
#include "account/screens/AccountInfoMenu.h"
#include "data/PlayerData.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shop/ShopManager.h"
#include "social/SocialServices.h"
#include "social/ZVSocial.h"

using namespace engine;

namespace {

// The step between rows is wider with three rows than with four: three rows span 2 * 170 = 340,
// four span 3 * 140 = 420.
constexpr float ROW_STEP_OF_FOUR = 140;
constexpr float ROW_STEP_OF_THREE = 170;
constexpr float RESTORE_DELAY = 0.5f;
constexpr const char* LOG_IN = "LOG IN";
constexpr const char* LOG_OUT = "LOG OUT";

bool hasFacebookId() {
    return !AccountManager::getInstance()->getFacebookId().empty();
}

} // namespace

// The account row stays put and each row below is set one step under the one above. With that row
// at 0 and the service linked, Facebook lands at -140, the service at -280 and restoring at -420,
// and the column moves to 210, so the rows run from 210 to -210 around the holder. Unlinked, they
// are 0, -170 and -340, and the column moves to 170.
void SettingPopup::resetButtons(bool linked) {
    const float step = linked ? ROW_STEP_OF_FOUR : ROW_STEP_OF_THREE;
    float y = m_accountInfoNode->getPositionY() - step;
    m_fbNode->setPositionY(y);
    m_gpgsNode->setVisible(linked);
    if (linked) {
        y -= step;
        m_gpgsNode->setPositionY(y);
    }
    m_restoreNode->setPositionY(y - step);

    // Three rows or four, the column of rows is centred on its holder's place, so that the page keeps no empty band
    // under its last row. The rows keep their places relative to one another.
    if (Node* column = m_accountInfoNode->getParent(); column && column != m_accountNode.get())
        column->setPositionY(-(m_accountInfoNode->getPositionY() + m_restoreNode->getPositionY()) / 2);
}

void SettingPopup::setUpFacebookRow() {
    const bool loggedIn = ZVSocial::getInstance()->isLoggedIn();
    // The offer needs both conditions: an account that has a Facebook id but is logged out gets
    // the plain button text instead.
    showFreeGemOffer(!loggedIn && !hasFacebookId());
    m_fbButtonLabel->setString(loggedIn ? LOG_OUT : LOG_IN);
}

// The offer's two labels and the button's own text take turns, so text set while the offer is up
// stays hidden until it is withdrawn.
void SettingPopup::showFreeGemOffer(bool offered) {
    m_freeGemLabel->setVisible(offered);
    m_freeGemLabel2->setVisible(offered);
    m_fbButtonLabel->setVisible(!offered);
}

void SettingPopup::facebookPressed() {
    RUReredManager::getInstance()->play("se_decide");
    // The button stays off while the login is out, so that a second press cannot start another
    // one. It comes back on in facebookActionCallback, which the logout branch calls itself.
    m_fbButton->setEnabled(false);
    ZVSocial* social = ZVSocial::getInstance();
    if (social->isLoggedIn()) {
        social->logoutFromFacebook();
        facebookActionCallback(false);
        return;
    }
    // The answer is chosen before the login starts, by what the account had at the press. An
    // account without an id goes through the incentive popup, one with an id straight to the
    // button update.
    const auto answer =
        hasFacebookId() ? &SettingPopup::facebookActionCallback : &SettingPopup::FBIncentiveLoginCallback;
    social->loginToFacebook(guarded(this, answer), ZVSocial::LoginOptions::LoadFriendsAndProgress);
}

// Here `success` means being logged in afterwards, so a logout passes false just as a failed login
// does. Without an active account the row is left untouched.
void SettingPopup::facebookActionCallback(bool success) {
    if (!AccountSystem::isActiveAccountSet()) {
        return;
    }
    if (success) {
        showFreeGemOffer(false);
    }
    m_fbButtonLabel->setString(success ? LOG_OUT : LOG_IN);
    m_fbButton->setEnabled(true);
}

void SettingPopup::FBIncentiveLoginCallback(bool success) {
    if (success) {
        // The flow pauses for the notification and goes on in FBIncentivePopupClosed. A failed
        // login has nothing to announce and takes the common path at once.
        ZVApp::layerManager()->showPopupNotification(this, Popup::Type::FBLoginIncentive,
                                                     guarded(this, [this](int) { FBIncentivePopupClosed(); }));
    } else {
        facebookActionCallback(false);
    }
}

void SettingPopup::openAccountInfo() {
    // One form at a time: a second press while it is open would add another on top and lose track
    // of the first.
    if (m_accountInfoMenu) {
        return;
    }
    m_accountInfoMenu = AccountInfoMenu::create(guarded(this, &SettingPopup::closeAccountInfo),
                                                guarded(this, &SettingPopup::logoutAccountInfo));
    // The form is a child of the popup but laid out for the whole screen, so the popup's own
    // offset is taken back. An unscaled popup with its origin at (400, 300) puts the form at
    // (-400, -300).
    m_accountInfoMenu->setPosition(-convertToWorldSpace(Vec2::ZERO));
    addChild(m_accountInfoMenu);
}

void SettingPopup::closeAccountInfo(bool) {
    // The member is cleared before the form is removed, so a repeated call finds null and does
    // nothing, and the form can be opened again.
    if (Node* menu = std::exchange(m_accountInfoMenu, nullptr)) {
        menu->removeFromParent();
    }
}

void SettingPopup::logoutAccountInfo(bool) {
    doCallback(CLOSED);
    ZVApp::layerManager()->switchToAccountLogin();
}

// A popup returns from off the screen, but the form's backdrop measures its place as it enters.
void SettingPopup::onEnter() {
    PopupBase::onEnter();
    if (m_accountInfoMenu) {
        const Vec2 position = getPosition();
        setPosition(ZVApp::screenCenter());
        m_accountInfoMenu->onEnter();
        setPosition(position);
    }
}

bool SettingPopup::isGameServiceLinked() {
    const SocialServices* service = SocialServices::getInstance();
    return service->isLoggedIn() && service->getAccountLinked();
}

void SettingPopup::gameServicePressed() {
    if (isGameServiceLinked()) {
        SocialServices::getInstance()->showAchievements();
    } else {
        // The buttons go off before the login is asked for, so that no other row can be pressed
        // while it runs.
        enableButtons(false);
        SocialServices::getInstance()->login(guarded(this, &SettingPopup::socialServiceLoginFlowDone));
    }
}

void SettingPopup::gcLoginResult(bool success) {
    if (!success) {
        SocialServices::getInstance()->openLinkDialog();
    }
}

void SettingPopup::signOutOfGameService() {
    if (isGameServiceLinked()) {
        SocialServices::getInstance()->logout();
        // With the link gone the service row is hidden and the other three spread out to the wider
        // step.
        resetButtons(false);
    }
}

// The processing alert goes up on both paths, so each way out has to take it down. An available
// store waits out the delay first; otherwise the products are checked again and the restore starts
// from that answer.
void SettingPopup::restorePressed() {
    ShopManager* shop = ZVApp::getShopManager();
    const bool available = shop->getInAppPurchaseAvailable();
    shop->doAlertAction(AlertActionType::processingStore);
    if (available) {
        scheduleOnce(&SettingPopup::delayRestoreProcess, RESTORE_DELAY);
    } else {
        shop->recheckPurchasableProducts(guarded(this, &SettingPopup::recheckPurchasableProductsDone));
    }
}

void SettingPopup::onExit() {
    // The restore waits half a second on this popup. One that is taken away meanwhile, by a change of screen, starts it
    // at once, or the store's processing alert would stay for good.
    if (isScheduled(&SettingPopup::delayRestoreProcess)) {
        // The timer is dropped before the direct start, so that it cannot fire as well if the
        // popup enters again.
        unschedule(&SettingPopup::delayRestoreProcess);
        startRestoreProcess();
    }
    PopupBase::onExit();
}

void SettingPopup::recheckPurchasableProductsDone(const bool& available) {
    if (available) {
        startRestoreProcess();
    } else {
        // The processing alert from restorePressed is still up and has to go before the next one
        // is shown.
        ZVApp::getShopManager()->closeAlertProcessingPopup(true);
        ZVApp::getShopManager()->doAlertAction(AlertActionType::storeNotAvailable);
    }
}

void SettingPopup::startRestoreProcess() {
    ZVApp::getShopManager()->startRestoreProcess(guarded(this, &SettingPopup::restoreProcessDone));
}

// The reported result is ignored and the player data decides. The button is turned off once
// infinite energy is there, and otherwise keeps its state.
void SettingPopup::restoreProcessDone(const bool&) {
    if (ZVApp::playerData()->getInfiniteEnergyAvailable()) {
        m_restoreButton->setEnabled(false);
    }
}
