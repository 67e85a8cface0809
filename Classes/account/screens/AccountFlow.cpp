/*
 * Turns the result of a sign-in into an active account with its game restored, and offers the
 * popup and analytics steps that the account screens share. A sign-in's callback, made by
 * activateInto(), ends in activate(), which sets the account active, restores its files and undoes
 * the activation when the restore fails. The rest are thin wrappers without state of their own.
 */
#include "account/screens/AccountFlow.h"

#include "account/AccountManager.h"
#include "data/PlayerData.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"

namespace AccountFlow {

Outcome activate(AccountSystem::SignInResult result, const std::string& accountId) {
    if (result != AccountSystem::SignInResult::SignedIn) {
        // The cast carries the number over unchanged, so a value of SignInResult that comes
        // through here has to mean the same in Outcome.
        return static_cast<Outcome>(result);
    }
    // The restore runs only once the account is active. A refused setActive() counts as
    // RestoreError and ends as LocalFailure.
    const int restored =
        AccountSystem::setActive(accountId, false) ? PlayerData::loadPlayerFiles() : PlayerData::RestoreError;
    if (restored == PlayerData::RestoreDone) {
        return Outcome::SignedIn;
    }
    // The comparison limits the undo to the account given here, so a different active account is
    // not unset.
    if (AccountSystem::getActiveAccountId() == accountId) {
        AccountSystem::unsetActive();
    }
    return restored == PlayerData::RestoreRequestFailed ? Outcome::BackupUnreachable : Outcome::LocalFailure;
}

AccountSystem::SignInCallback activateInto(Outcome& outcome) {
    // The lambda keeps a reference to the caller's variable, which therefore has to live until the
    // sign-in has called back.
    return [&outcome](AccountSystem::SignInResult result, const std::string& id) { outcome = activate(result, id); };
}

void logOutIfActive() {
    if (AccountSystem::isActiveAccountSet()) {
        AccountManager::getInstance()->logout();
    }
}

void showLoading() {
    ZVApp::layerManager()->showLoading(false, false, false);
}

void hideLoading() {
    ZVApp::layerManager()->hideLoading();
}

void allowPopups() {
    ZVApp::layerManager()->allowStandardPopups();
    ZVApp::layerManager()->allowAlertPopups();
}

void showLoginFailed(const PopupCallable* caller) {
    ZVApp::layerManager()->showErrorPopup(caller, {}, "ACCOUNT LOGIN FAILED", LOAD_FAILED);
}

AnalyticsEvent funnelEvent(const std::string& name, bool returningPlayer) {
    return AnalyticsEvent(name).value(1).funnel(returningPlayer ? "Login_Existing" : "First_time_play");
}

AnalyticsEvent withSummary(AnalyticsEvent event, const std::string& accountId, const AccountSummary& summary) {
    return event.with("account_ID", accountId)
        .with("HP", Utils::formatNumber(summary.health))
        .with("Gems", Utils::formatNumber(summary.gems))
        .with("Coins", Utils::formatNumber(summary.coins))
        .with("Weapon", summary.weapon)
        .with("Shield", summary.shield);
}

// The ids come from the manager, not from an argument, so the account has to be active before the
// event is built.
AnalyticsEvent withActiveIds(AnalyticsEvent event) {
    const AccountManager* account = AccountManager::getInstance();
    return event.with("account_ID", account->getAccountId()).with("zvkId", account->getZvkId());
}

} // namespace AccountFlow
