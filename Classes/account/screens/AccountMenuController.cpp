#include "account/screens/AccountMenuController.h"

#include "account/AccountManager.h"
#include "account/dialogs/GuestResumePopup.h"
#include "account/screens/AccountCreateMenu.h"
#include "account/screens/AccountFlow.h"
#include "account/screens/AccountSignInMenu.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "social/SocialServices.h"

using namespace engine;

namespace {

void sendContinueEvent(const char* name, bool asGuest, bool isFacebook) {
    const char* namedType = isFacebook ? "Facebook" : "ZvK";
    AccountFlow::funnelEvent(name, true).with("type", asGuest ? "Guest" : namedType).send();
}

} // namespace

void AccountMenuController::continueOrNewGuest() {
    setButtonsEnabled(false);
    AccountFlow::hideLoading();
    AccountFlow::allowPopups();
    if (!m_returningPlayer) {
        playAsGuest();
        return;
    }
    if (AccountSystem::isLastActiveAccountGuest()) {
        sendContinueEvent("Continue_Attempt", true, false);
        continueGuestAccount();
        return;
    }
    const std::string id = AccountSystem::getLastActiveAccountId();
    const AccountData data = AccountSystem::getAccountData(id);
    sendContinueEvent("Continue_Attempt", false, !data.facebookId.empty());
    AccountFlow::showLoading();
    AccountSystem::validateAccountAsync(id, guarded(this, [this, data](bool valid, AccountSystem::ErrorCode code) {
                                            tokenChecked(valid, code, data);
                                        }));
}

void AccountMenuController::continueAccountByType(bool asGuest, bool isFacebook) {
    if (ZVApp::getKontagentManager()->getLastEvent() == LastEventContinueAccount) {
        sendContinueEvent("Continue_Complete", asGuest, isFacebook);
    }
    m_callback(asGuest ? AccountSystem::getGuestAccountId() : AccountSystem::getLastActiveAccountId(), asGuest);
}

void AccountMenuController::reportActiveAccount() {
    m_callback(AccountSystem::getActiveAccountId(), false);
}

void AccountMenuController::playAsGuest() {
    setButtonsEnabled(false);
    AccountFlow::funnelEvent("Skip_Account_Creation").send();
    if (AccountSystem::doesGuestAccountExist()) {
        ZVApp::layerManager()->showPopupNotification(this, Popup::Type::GuestResume,
                                                     guarded(this, &AccountMenuController::guestLoginConfirmation));
    } else {
        createGuestAccount();
    }
}

void AccountMenuController::guestLoginConfirmation(const int& result) {
    if (result == GuestResumePopup::Continue) {
        continueGuestAccount();
    } else if (result == GuestResumePopup::NewGame) {
        createGuestAccount();
    } else {
        setButtonsEnabled(true);
    }
}

void AccountMenuController::createGuestAccount() {
    AccountFlow::showLoading();
    AccountSystem::createGuest(guarded(this, &AccountMenuController::guestCreated));
}

void AccountMenuController::guestCreated(bool ok, const AccountData& account, AccountSystem::ErrorCode /*code*/) {
    AccountFlow::hideLoading();
    if (!ok) {
        ZVApp::layerManager()->showErrorPopup(this, {}, ZVApp::stringForKey("account_create_guest_error_title"),
                                              ZVApp::stringForKey("account_create_guest_error_body"));
        setButtonsEnabled(true);
        return;
    }
    AccountSystem::setActive(account.accountId, true);
    SocialServices::getInstance()->resetAchievementData();
    m_callback(account.accountId, true);
}

void AccountMenuController::showAccountLogin() {
    setButtonsEnabled(false);
    if (!m_signInMenu) {
        AnalyticsEvent event = AccountFlow::funnelEvent("Sign_In_Attempt");
        if (AccountSystem::doesLastActiveAccountExist()) {
            const std::string id = AccountSystem::getLastActiveAccountId();
            event = AccountFlow::withSummary(event, id, AccountSystem::getAccountSummary(id));
        }
        event.send();
        m_signInMenu = AccountSignInMenu::create(guarded(this, &AccountMenuController::accountSignInCallback));
        m_signInMenu->setTag(AccountMenu::FORM_TAG);
    }
    m_signInMenu->setDefaultFields();
    addChild(m_signInMenu);
}

void AccountMenuController::accountSignInCallback(bool ok) {
    AccountFlow::hideLoading();
    m_signInMenu->removeFromParent();
    if (!ok) {
        setButtonsEnabled(true);
        return;
    }
    if (!AccountManager::getInstance()->getFacebookId().empty()) {
        reportActiveAccount();
        return;
    }
    AccountFlow::showLoading();
    ServerAPI::Account().getLinkedFacebookIdAsync(
        guarded(this, [this](const std::string& id, ServerAPI::Account::ErrorCode code) {
            if (code == ServerAPI::Account::ErrorCode::Success) {
                AccountManager::getInstance()->setFacebookId(id);
            }
            AccountFlow::hideLoading();
            reportActiveAccount();
        }));
}

void AccountMenuController::showAccountCreation() {
    setButtonsEnabled(false);
    if (!m_createMenu) {
        AccountFlow::funnelEvent("Create_Account_Attempt").send();
        m_createMenu = AccountCreateMenu::create(guarded(this, &AccountMenuController::accountCreateCallback));
        m_createMenu->setTag(AccountMenu::FORM_TAG);
    }
    m_createMenu->setDefaultFields();
    addChild(m_createMenu);
}

void AccountMenuController::accountCreateCallback(int result) {
    AccountFlow::hideLoading();
    m_createMenu->removeFromParent();
    switch (result) {
    case AccountCreateMenu::Created:
        reportActiveAccount();
        break;
    case AccountCreateMenu::NewGuest:
        createGuestAccount();
        break;
    case AccountCreateMenu::ContinueGuest:
        continueGuestAccount();
        break;
    default:
        setButtonsEnabled(true);
    }
}
