#pragma once

#include "account/AccountSystem.h"
#include "liveops/AnalyticsEvent.h"
#include "shell/popups/PopupCallable.h"

/// The steps and texts that the landing page, its forms and its popups share.
namespace AccountFlow {

inline constexpr const char* FONT = "fonts/Zerudar-Bold.ttf";
inline constexpr const char* LANDING_SHEET = "textures/ui_landing_page.plist";
inline constexpr const char* LOAD_FAILED =
    "Sorry, unable to load your account at this time. Please check your network connection and try again.";

/// AccountSystem::SignInResult, refined by what came of activate().
enum class Outcome { BackupUnreachable = -2, LocalFailure = 0, SignedIn = 1, NeedsConfirmation = 2, Failed = 3 };

/// Makes an account that has signed in the active one, and restores its game from the server's backup. When that
/// fails no account stays active.
Outcome activate(AccountSystem::SignInResult result, const std::string& accountId);
/// The callback of a blocking sign-in that goes on with activate().
AccountSystem::SignInCallback activateInto(Outcome& outcome);

void logOutIfActive();
void showLoading();
void hideLoading();
/// A forced logout suppresses popups and alerts.
void allowPopups();
void showLoginFailed(const PopupCallable* caller);

/// An event of the sign-in funnel, for a returning player or a new install.
AnalyticsEvent funnelEvent(const std::string& name, bool returningPlayer = AccountSystem::doesLastActiveAccountExist());
AnalyticsEvent withSummary(AnalyticsEvent event, const std::string& accountId, const AccountSummary& summary);
AnalyticsEvent withActiveIds(AnalyticsEvent event);

} // namespace AccountFlow
