// Signing in with Facebook, and signing in again when the server no longer accepts a stored token.
#include "account/screens/AccountMenuController.h"

#include "account/dialogs/LinkDialog.h"
#include "account/dialogs/LoginAlertPopup.h"
#include "account/screens/AccountFlow.h"
#include "data/PlayerData.h"
#include "shell/LayerManager.h"
#include "shell/VersionUtil.h"
#include "shell/ZVApp.h"
#include "social/SocialServices.h"
#include "social/ZVSocial.h"

#include <cstdio>

using namespace engine;
using AccountFlow::Outcome;

namespace {

Outcome signInWithFacebook(bool overwriteConfirm) {
    Outcome outcome = Outcome::Failed;
    AccountSystem::getAccountFromServerWithFacebook(VersionUtil::getDeviceToken(), overwriteConfirm,
                                                    AccountFlow::activateInto(outcome));
    return outcome;
}

void recordFacebookReward() {
    PlayerData* player = ZVApp::playerData();
    if (player->getFBLoginRewarded() == PlayerData::LoginRewardNone) {
        player->setFBLoginRewarded(PlayerData::LoginRewardOffered);
        player->saveDataLocal();
    }
}

} // namespace

void AccountMenuController::loginToFacebook() {
    setButtonsEnabled(false);
    AccountFlow::showLoading();
    AccountFlow::funnelEvent("Facebook_Link_Attempt").send();
    ZVSocial* social = ZVSocial::getInstance();
    if (social->isLoggedIn()) {
        facebookLoginHandler(true, false, false);
    } else {
        social->loginToFacebook(guarded(this, [this](bool ok) { facebookLoginHandler(ok, false, false); }),
                                ZVSocial::LoginOptions::LoginOnly);
    }
}

void AccountMenuController::facebookLoginHandler(bool ok, bool overwriteConfirm, bool continueAfter) {
    if (!ok) {
        if (!AccountSystem::isActiveAccountSet()) {
            setButtonsEnabled(true);
        }
        return;
    }
    AccountFlow::allowPopups();
    if (AccountSystem::isActiveAccountSet()) {
        return;
    }

    const bool returningPlayer = AccountSystem::doesLastActiveAccountExist();
    switch (signInWithFacebook(overwriteConfirm || VersionUtil::getNoLoginAlert())) {
    case Outcome::SignedIn:
        recordFacebookReward();
        SocialServices::getInstance()->resetAchievementData();
        if (continueAfter) {
            continueAccount(true);
        } else {
            finishFacebookSignIn(returningPlayer);
        }
        break;
    case Outcome::NeedsConfirmation:
        confirmFacebookSignIn();
        break;
    default:
        failFacebookSignIn();
    }
}

void AccountMenuController::handleFacebookLoginFromInvalidAccountToken(const int& result) {
    if (!LoginAlertPopup::isAgreement(result)) {
        AccountFlow::logOutIfActive();
        ZVSocial::getInstance()->logout();
        setButtonsEnabled(true);
        return;
    }

    const bool returningPlayer = AccountSystem::doesLastActiveAccountExist();
    const Outcome outcome = signInWithFacebook(true);
    std::printf("RESULT CODE: %i\n", static_cast<int>(outcome));
    switch (outcome) {
    case Outcome::SignedIn:
        finishFacebookSignIn(returningPlayer);
        break;
    case Outcome::NeedsConfirmation:
        AccountFlow::allowPopups();
        confirmFacebookSignIn();
        break;
    default:
        failFacebookSignIn();
    }
}

void AccountMenuController::finishFacebookSignIn(bool returningPlayer) {
    AccountFlow::funnelEvent("Facebook_Link_Complete", returningPlayer)
        .with("facebook_ID", ZVSocial::getInstance()->getUserData().id)
        .buffer();
    reportActiveAccount();
}

void AccountMenuController::confirmFacebookSignIn() {
    AccountFlow::hideLoading();
    ZVApp::layerManager()->showPopupNotification(
        this, Popup::Type::LoginAlert,
        guarded(this, &AccountMenuController::handleFacebookLoginFromInvalidAccountToken));
}

void AccountMenuController::failFacebookSignIn() {
    AccountFlow::showLoginFailed(this);
    AccountFlow::logOutIfActive();
    setButtonsEnabled(true);
    AccountFlow::hideLoading();
}

void AccountMenuController::tokenChecked(bool valid, AccountSystem::ErrorCode code, const AccountData& data) {
    AccountFlow::hideLoading();
    if (valid && code == AccountSystem::ErrorCode::Success) {
        ZVApp::getKontagentManager()->setLastEvent(LastEventContinueAccount);
        continueAccount(!data.facebookId.empty());
    } else if (valid && code != AccountSystem::ErrorCode::NoToken) {
        showAccountError("account_validate_error");
    } else if (VersionUtil::getNoLoginAlert()) {
        handleAccountSessionResponse(LoginAlertPopup::ContinueAlways, data);
    } else {
        ZVApp::layerManager()->showPopupNotification(
            this, Popup::Type::LoginAlert,
            guarded(this, [this, data](int answer) { handleAccountSessionResponse(answer, data); }));
    }
}

void AccountMenuController::handleAccountSessionResponse(const int& result, const AccountData& data) {
    if (!LoginAlertPopup::isAgreement(result)) {
        setButtonsEnabled(true);
        return;
    }
    AccountFlow::showLoading();
    if (!data.passwordHash.empty()) {
        signInWithStoredHash(data);
    } else if (!data.facebookId.empty()) {
        signInWithPairedUser(data);
    } else {
        AccountFlow::hideLoading();
        showAccountError("account_login_error_not_found");
    }
}

void AccountMenuController::signInWithStoredHash(const AccountData& data) {
    Outcome outcome = Outcome::Failed;
    AccountSystem::getAccountFromServerWithPasswordHash(
        data.displayName, data.passwordHash, VersionUtil::getDeviceToken(), true, AccountFlow::activateInto(outcome));
    AccountFlow::hideLoading();
    if (outcome == Outcome::SignedIn) {
        continueAccount(false);
    } else if (outcome == Outcome::BackupUnreachable) {
        AccountFlow::logOutIfActive();
        showAccountError("error_server_reachability");
    } else {
        showAccountError("account_login_error_not_found");
    }
}

void AccountMenuController::signInWithPairedUser(const AccountData& data) {
    const auto answered = [this, data](bool ok) {
        if (ok && ZVSocial::getInstance()->getUserData().id == data.facebookId) {
            facebookLoginHandler(true, true, true);
            return;
        }
        AccountFlow::hideLoading();
        LinkDialog::showOrQueue(this, enableButtonsOnClose(),
                                LinkDialog::makeAttributesForFB(LinkDialog::DialogState::MissingFBAuthForZvKContinue,
                                                                data.displayName, data.facebookId, true, true));
    };
    ZVSocial::getInstance()->login(ZVSocial::Network::Facebook, guarded(this, answered),
                                   ZVSocial::LoginOptions::LoginOnly);
}

void AccountMenuController::showAccountError(const char* messageKey) {
    ZVApp::layerManager()->showErrorPopup(this, enableButtonsOnClose(), ZVApp::stringForKey("account_alert_header"),
                                          ZVApp::stringForKey(messageKey));
}

Popup::Callback AccountMenuController::enableButtonsOnClose() {
    return guarded(this, [this](int) { setButtonsEnabled(true); });
}
