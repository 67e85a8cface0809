#pragma once

#include "account/AccountSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlEvent.h"
#include "shell/popups/Popup.h"
#include "shell/popups/PopupCallable.h"

#include <functional>

class AccountCreateMenu;
class AccountSignInMenu;
class LoginBar;
class LoginButtons;

/// The landing page: its art, its buttons and the logic behind every choice. Its buttons are disabled while a choice
/// is handled; every path ends in the result callback or with the buttons enabled again.
class AccountMenuController : public engine::Node, public PopupCallable {
public:
    using ResultCallback = std::function<void(const std::string& accountId, bool asGuest)>;

    static AccountMenuController* create(ResultCallback callback);
    explicit AccountMenuController(ResultCallback callback) : m_callback(std::move(callback)) {}
    bool init() override;

    void setButtonsEnabled(bool enabled);

    void continueOrNewGuest();
    void continueAccountByType(bool asGuest, bool isFacebook);
    void continueAccount(bool isFacebook) { continueAccountByType(false, isFacebook); }
    void continueGuestAccount() { continueAccountByType(true, false); }

    void playAsGuest();
    void guestLoginConfirmation(const int& result);
    void createGuestAccount();

    void showAccountLogin();
    void accountSignInCallback(bool ok);
    void showAccountCreation();
    void accountCreateCallback(int result);

    void loginToFacebook();
    void facebookLoginHandler(bool ok, bool overwriteConfirm, bool continueAfter);
    void handleFacebookLoginFromInvalidAccountToken(const int& result);
    void handleAccountSessionResponse(const int& result, const AccountData& data);

    void tosButtonPressed(engine::Ref* sender, engine::ControlEvent event);
    void ppButtonPressed(engine::Ref* sender, engine::ControlEvent event);

private:
    void initArt();
    void initWithExistingAccount();
    void initWithNoAccount();
    void initLegalLinks();

    void guestCreated(bool ok, const AccountData& account, AccountSystem::ErrorCode code);
    void reportActiveAccount();

    void finishFacebookSignIn(bool returningPlayer);
    void confirmFacebookSignIn();
    void failFacebookSignIn();
    void tokenChecked(bool valid, AccountSystem::ErrorCode code, const AccountData& data);
    void signInWithStoredHash(const AccountData& data);
    void signInWithPairedUser(const AccountData& data);
    void showAccountError(const char* messageKey);
    Popup::Callback enableButtonsOnClose();

    ResultCallback m_callback;
    float m_scale = 1;
    LoginBar* m_loginBar = nullptr;
    LoginButtons* m_loginButtons = nullptr;
    engine::Handle<AccountSignInMenu> m_signInMenu;
    engine::Handle<AccountCreateMenu> m_createMenu;
    bool m_returningPlayer = false;
};
