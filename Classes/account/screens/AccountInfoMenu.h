#pragma once

#include "account/screens/AccountMenu.h"

/// The form that shows the active account's id, changes its name and password, and logs out.
class AccountInfoMenu : public AccountMenu {
public:
    /// Without `onLogout` a logout leads to the account screen.
    static AccountInfoMenu* create(Callback onClose, Callback onLogout);
    AccountInfoMenu(Callback onClose, Callback onLogout);
    bool init() override;

    void doneButtonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void logout(engine::Ref* sender, engine::ControlEvent event);

private:
    /// Gives the height of its lower edge.
    float addAccountId();
    void addButtons(float y);
    /// Names the box that holds the player's name, which would otherwise read as the id above it.
    void addNameCaption();
    void refreshNameCaption();

    Callback m_logoutCallback;
    engine::Label* m_nameCaption = nullptr;
};
