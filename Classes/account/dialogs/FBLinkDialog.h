/*
 * Asks for the pairing in setupPopup; linkAnswered then turns the answer into a refusal's texts
 * or, once linked, into loading the friends. A refusal also logs Facebook out.
 */
#pragma once

#include "engine/text/Label.h"
#include "server/Account.h"
#include "shell/popups/PopupBase.h"

/// Pairs the signed-in Facebook user with the active account as soon as it shows, and explains a refusal.
class FBLinkDialog : public PopupBase {
public:
    static constexpr int ACKNOWLEDGED = 0;

    static FBLinkDialog* createCCB() { return loadPopup<FBLinkDialog>("FBLinkDialog.ccbi"); }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool setupPopup() override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

private:
    void linkAnswered(const ServerAPI::Account::LinkResult& link);
    // Sets the other texts before it calls showName, because that call measures them and resizes
    // the panel.
    void showRefusal(const std::string& reason, const std::string& name);
    void showName(const std::string& name);
    // Works from the labels' current sizes and the stripe's visibility, so it has to run again
    // after a change to either.
    void stackTexts();

    GenericCCBData<ZVControlButton> m_okayButton{this, "okayButton"};
    GenericCCBData<engine::Label> m_okayButtonLabel{this, "okayButtonLabel"};
    GenericCCBData<engine::Label> m_cancelButtonLabel{this, "cancelButtonLabel", OPTIONAL_MEMBER};
    GenericCCBData<engine::Label> m_bottomLabel{this, "bottomLabel"};
    GenericCCBData<engine::Label> m_topLabel{this, "topLabel"};
    GenericCCBData<engine::Label> m_nameLabel{this, "nameLabel"};
    GenericCCBData<engine::Label> m_headerLabel{this, "headerLabel"};
    GenericCCBData<engine::Node> m_bgWindow{this, "m_bgWindow"};
    GenericCCBData<engine::Node> m_stripe{this, "stripe"};
};
