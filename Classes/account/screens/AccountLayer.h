#pragma once

#include "account/AccountData.h"
#include "account/dialogs/LinkDialog.h"
#include "shell/ZVLayer.h"

class AccountMenuController;

/// The screen on which the player chooses an account. It hosts the landing page, and takes the chosen account into
/// the game.
class AccountLayer : public ZVLayer {
public:
    static AccountLayer* create(ZVLayerType type);
    bool init() override;

    void accountLoginReturnHandler(const std::string& accountId, bool asGuest);
    void facebookLoginHandler(bool ok);
    void linkDialogClosed(const int& result);
    void showWelcomeBanner(const std::string& name);
    void accountLoginFinalize();

protected:
    void doResumeAudio() override;
    void doLayerStart() override;

private:
    void loadFriends();
    bool activateChosenAccount();
    static void reportLogin();

    AccountMenuController* m_controller = nullptr;
    AccountData m_account;
    bool m_asGuest = false;
};
