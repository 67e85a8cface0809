/*
 * Signs a player in to an existing account by user name and password. The done button first checks
 * the password's format, then makes one blocking request through signIn, whose Outcome decides
 * what follows: success is reported to the owner, an error is shown on the form, and a login that
 * needs confirmation opens a popup. Agreement in that popup repeats the request with the overwrite
 * flag set, while refusal reports false. A successful path sends its completion event before it
 * reports true.
 */
#include "account/screens/AccountSignInMenu.h"

#include "account/AccountManager.h"
#include "account/dialogs/LoginAlertPopup.h"
#include "account/screens/AccountMenuEditField.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/VersionUtil.h"
#include "shell/ZVApp.h"
#include "social/SocialServices.h"

#include <optional>

using namespace engine;
using AccountFlow::Outcome;

namespace {

constexpr const char* SERVER_UNREACHABLE = "Failed to reach server. Please try again later.";
constexpr const char* NOT_FOUND = "Your account was not found. Please check your username and password, and ensure you "
                                  "have a network connection.";

// Looks up the last active account at the moment of the call, so a call before signIn and one
// after it can describe different accounts.
AnalyticsEvent completionWithLastAccount() {
    const std::string id = AccountSystem::getLastActiveAccountId();
    return AccountFlow::withSummary(AccountFlow::funnelEvent("Sign_In_Complete", true), id,
                                    AccountSystem::getAccountSummary(id));
}

AnalyticsEvent firstCompletion() {
    return AccountFlow::withActiveIds(AccountFlow::funnelEvent("Sign_In_Complete", false));
}

} // namespace

AccountSignInMenu* AccountSignInMenu::create(Callback callback) {
    return createObject<AccountSignInMenu>(std::move(callback));
}

bool AccountSignInMenu::init() {
    updateBG("account_frame_bg2.png");
    const float fieldHeight = AccountMenuEditField::DEFAULT_SIZE.height;
    const float nameY = getFrameSize().height * FIRST_FIELD_HEIGHT_SHARE;
    const float passwordY = nameY - fieldHeight;
    addField(DisplayField::UserName, nameY);
    addField(DisplayField::Password, passwordY);
    // Centres the button between the frame's bottom and the password field's lower edge, taking
    // passwordY as the field's middle: with passwordY 200 and a field height of 60 the edge is at
    // 170 and the button at 85.
    m_doneButton->setPosition(getFrameSize().width / 2, (passwordY - fieldHeight / 2) / 2);
    startEntry(DisplayField::Password);
    return true;
}

void AccountSignInMenu::doneButtonPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    RUReredManager::getInstance()->play("se_decide");
    if (!AccountManager::checkPasswordFormat(m_passwordField->getFieldValue())) {
        showErrorMessage(PASSWORD_HINT);
        return;
    }

    // Read before signIn, because a successful sign-in activates an account and the answer would
    // then no longer tell a first sign-in from a later one.
    const bool returningPlayer = AccountSystem::doesLastActiveAccountExist();
    switch (signIn(VersionUtil::getNoLoginAlert())) {
    case Outcome::NeedsConfirmation:
        askForConfirmation();
        break;
    case Outcome::SignedIn:
        SocialServices::getInstance()->resetAchievementData();
        (returningPlayer ? completionWithLastAccount() : firstCompletion()).send();
        report(true);
        break;
    case Outcome::BackupUnreachable:
        showErrorMessage(SERVER_UNREACHABLE);
        break;
    case Outcome::LocalFailure:
        showErrorMessage(AccountFlow::LOAD_FAILED);
        break;
    case Outcome::Failed:
        showErrorMessage(NOT_FOUND);
        break;
    }
}

Outcome AccountSignInMenu::signIn(bool overwriteConfirm) {
    // Starts as Failed, so a request whose callback writes nothing counts as a failure. The
    // callback writes into this local variable, which relies on the request having finished before
    // the method returns.
    Outcome outcome = Outcome::Failed;
    AccountFlow::showLoading();
    AccountSystem::getAccountFromServer(m_userNameField->getFieldValue(), m_passwordField->getFieldValue(),
                                        VersionUtil::getDeviceToken(), overwriteConfirm,
                                        AccountFlow::activateInto(outcome));
    AccountFlow::hideLoading();
    return outcome;
}

void AccountSignInMenu::askForConfirmation() {
    SocialServices::getInstance()->resetAchievementData();
    AccountFlow::allowPopups();
    ZVApp::layerManager()->showPopupNotification(this, Popup::Type::LoginAlert,
                                                 guarded(this, &AccountSignInMenu::handleLoginFromInvalidAccountToken));
}

void AccountSignInMenu::handleLoginFromInvalidAccountToken(const int& result) {
    // Any result other than agreement counts as a refusal and ends the sign-in.
    if (!LoginAlertPopup::isAgreement(result)) {
        report(false);
        return;
    }
    // This event describes the account that the sign-in is about to replace.
    std::optional<AnalyticsEvent> completion;
    // Stays empty when there is no last account, and firstCompletion is sent in its place.
    if (AccountSystem::doesLastActiveAccountExist()) {
        completion = completionWithLastAccount();
    }
    const Outcome outcome = signIn(true);
    if (outcome == Outcome::SignedIn) {
        (completion ? *completion : firstCompletion()).send();
        report(true);
    } else {
        showErrorMessage(outcome == Outcome::BackupUnreachable ? SERVER_UNREACHABLE : NOT_FOUND);
    }
}
