#pragma once

#include "account/screens/AccountFlow.h"
#include "account/screens/AccountMenu.h"

/// The form that signs in to a named account. It reports true once that account is active and its game is loaded.
class AccountSignInMenu : public AccountMenu {
public:
    static AccountSignInMenu* create(Callback callback);
    explicit AccountSignInMenu(Callback callback) : AccountMenu(std::move(callback), "SIGN IN", "SIGN IN") {}
    bool init() override;

    void doneButtonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void handleLoginFromInvalidAccountToken(const int& result);

private:
    /// Blocks.
    AccountFlow::Outcome signIn(bool overwriteConfirm);
    void askForConfirmation();
};
