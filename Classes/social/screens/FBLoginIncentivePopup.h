/*
 * Declares a popup with two pages, one shown before the login and one after it, whose single
 * reward amount feeds the texts, the payment and its records.
 */
#pragma once

#include "engine/text/Label.h"
#include "shell/popups/PopupBase.h"

/// Offers gems, once for each profile, for logging in to Facebook, and hands them over after the login.
class FBLoginIncentivePopup : public PopupBase {
public:
    // Public because a helper outside the class puts it into the texts. Changing it changes the
    // amount shown and the amount paid together.
    static constexpr int REWARD_GEMS = 60;
    /// The result of claiming and of closing alike.
    static constexpr int SEEN = 1;

    static FBLoginIncentivePopup* createCCB() { return loadPopup<FBLoginIncentivePopup>("FBLoginIncentivePopup.ccbi"); }

    FBLoginIncentivePopup() { m_type = Popup::Type::FBLoginIncentive; }
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool setupPopup() override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

private:
    // Does more than switch pages: with true it also saves the reward as offered, unless it was
    // already given.
    void setPopupState(bool loggedIn);
    void fbcallback(bool success);
    void animateToLoggedInState();
    void animDone();
    // Does not ask whether the reward was given before; the caller has to.
    static void awardGems();

    // The quoted names differ from the members' names, down to the small "in" of "headerLoggedin",
    // so renaming a member must leave its string alone.
    GenericCCBData<engine::Node> m_notLoggedInNode{this, "notLoggedInNode"};
    GenericCCBData<engine::Node> m_loggedInNode{this, "loggedInNode"};
    GenericCCBData<engine::Label> m_header{this, "header"};
    GenericCCBData<engine::Label> m_message{this, "message"};
    GenericCCBData<engine::Label> m_headerLoggedIn{this, "headerLoggedin"};
    GenericCCBData<engine::Label> m_messageLoggedIn{this, "messageLoggedin"};
    GenericCCBData<engine::Label> m_loginButtonLabel{this, "fbLoginBtnLabel"};
    GenericCCBData<engine::Label> m_subMessage1{this, "subMessage1"};
    GenericCCBData<engine::Label> m_subMessage2{this, "subMessage2"};
    GenericCCBData<engine::Label> m_subMessage3{this, "subMessage3"};
    GenericCCBData<engine::Label> m_gemAmount{this, "gemAmount"};
    GenericCCBData<engine::Label> m_claimButtonLabel{this, "buttonLabel"};
    GenericCCBData<ZVControlButton> m_loginButton{this, "fbLoginBtn"};
    GenericCCBData<ZVControlButton> m_claimButton{this, "button"};
    GenericCCBData<ZVControlButton> m_closeButton{this, "closeBtn"};
};
