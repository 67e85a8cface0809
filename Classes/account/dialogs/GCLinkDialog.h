/*
 * Starts at Prompt and moves on through loading, a server answer or a button press, with
 * configureState drawing whatever m_state says at that point. Fields that a state shows must be
 * set before that call.
 */
#pragma once

#include "engine/text/Label.h"
#include "server/Account.h"
#include "shell/popups/PopupBase.h"

/// Offers to pair the signed-in Play Games player with the active account, and explains what came of it. It always
/// closes with "no choice".
class GCLinkDialog : public PopupBase {
public:
    // The two conflict states come only from the check at loading. A conflict met while pairing
    // opens the Link popup instead, and leaves the state at Prompt.
    enum class State {
        Prompt = 0,
        AccountHasAnotherPlayer = 1,
        PlayerHasAnotherAccount = 2,
        Declined = 3,
        Paired = 4,
        Failed = 5,
        NotSignedIn = 6,
    };

    static GCLinkDialog* createCCB() { return loadPopup<GCLinkDialog>("GCLinkDialog.ccbi"); }
    /// Replaces every "%s" by the name of the service.
    static std::string addGCName(std::string text);

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void configureState();
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

private:
    using LinkResult = ServerAPI::Account::LinkResult;

    // Answers the check made at loading, while pairingAnswered handles the request made by the OK
    // button.
    void checkAnswered(const LinkResult& link);
    void pair();
    void pairingAnswered(const LinkResult& link, const std::string& playerName, const std::string& accountName);
    void handOver(const engine::Value& linkDialogAttributes);
    void showDetails(const char* topKey, const char* bottomKey);
    void showNotice(const std::string& text);
    // Measures the top label, so the notice's text must already be in place.
    void fitNotice();

    State m_state = State::Prompt;
    // Filled by checkAnswered, and shown only in AccountHasAnotherPlayer.
    std::string m_linkedAccountName;
    GenericCCBData<ZVControlButton> m_okayButton{this, "okayButton"};
    GenericCCBData<ZVControlButton> m_cancelButton{this, "cancelButton"};
    GenericCCBData<engine::Label> m_bottomLabel{this, "bottomLabel"};
    GenericCCBData<engine::Label> m_topLabel{this, "topLabel"};
    GenericCCBData<engine::Label> m_nameLabel{this, "nameLabel"};
    GenericCCBData<engine::Label> m_headerLabel{this, "headerLabel"};
    GenericCCBData<engine::Node> m_bgWindow{this, "m_bgWindow"};
    GenericCCBData<engine::Node> m_stripe{this, "stripe"};
};
