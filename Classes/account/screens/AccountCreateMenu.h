#pragma once

#include "account/AccountSystem.h"
#include "account/screens/AccountMenu.h"

/// The form that creates a named account, or lets the player go on as a guest.
class AccountCreateMenu : public AccountMenu {
public:
    enum Result { Closed = 0, Created = 1, NewGuest = 2, ContinueGuest = 3 };
    using ResultCallback = std::function<void(int result)>;

    static AccountCreateMenu* create(ResultCallback callback);
    explicit AccountCreateMenu(ResultCallback callback);
    bool init() override;

    /// Also enables the buttons, which a guest's start that failed has left disabled.
    void setDefaultFields() override;
    void doneButtonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void backButtonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void playAsGuestPressed(engine::Ref* sender, engine::ControlEvent event);
    void guestLoginConfirmation(const int& result);
    void setButtonsEnabled(bool enabled);
    void openNextField(int id);
    void onKeyboardClosed(const int& /*id*/) {}

private:
    void movePanelToTop();
    void addFields();
    void addButtons();
    void accountCreated(bool ok, const AccountData& account, AccountSystem::ErrorCode code, bool returningPlayer);
    void refuse(const std::string& message);

    ZVControlButton* m_guestButton = nullptr;
    std::string m_defaultAccountName;
    ResultCallback m_resultCallback;
    engine::Label* m_signUpHint = nullptr;
};
