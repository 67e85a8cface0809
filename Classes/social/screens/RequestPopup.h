#pragma once

#include "engine/actions/Animate.h"
#include "engine/ui/EditBox.h"
#include "social/IFacebook.h"
#include "social/screens/CheckListPopup.h"

/// Picks the friends to ask for a bonus card, for energy or for a gate key. Its attribute is the gate's id.
class RequestPopup : public CheckListPopup, public engine::EditBoxDelegate {
public:
    enum class Mode { BonusCard = 0, Energy = 1, GateKey = 2 };
    /// The result once the request has gone out.
    static constexpr int SENT = 1;

    static RequestPopup* createCCB() { return loadPopup<RequestPopup>("RequestPopup.ccbi"); }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void initializeAttributes(const engine::Value& attribute) override;
    bool setupPopup() override;
    void loadData(bool) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void editBoxTextChanged(engine::EditBox* /*box*/, const std::string& text) override { filterDisplay(text); }
    void editBoxReturn(engine::EditBox* box) override { filterDisplay(box->getText()); }

    Mode getMode() const { return m_mode; }
    void setMode(Mode mode) { m_mode = mode; }
    std::string getGateKeyId() const { return m_gateKeyId; }
    void setGateKeyId(const std::string& gateId) { m_gateKeyId = gateId; }
    void setEnabled(bool enabled) { getButtons().setEnabled(enabled); }
    void close() {}

    /// Shows the friends whose names contain the text, in the same case, and checks them all.
    void filterDisplay(const std::string& text);
    void updateDisplay();

private:
    void createSearchField();
    void animateFBPortrait();
    std::vector<std::string> askableIds() const;
    void rowReleased(bool inside) override;
    void send();
    void invite();
    void finish(int result, const char* sound);
    void requestCallbackComplete(bool /*granted*/) {}

    Mode m_mode = Mode::BonusCard;
    std::string m_gateKeyId;
    /// One for each row.
    std::vector<FBBasicUserData> m_friends;
    engine::Handle<engine::Animation> m_shine;

    GenericCCBData<engine::Node> m_inviteContent{this, "InviteContent"};
    GenericCCBData<engine::Node> m_searchTextFrame{this, "m_searchTextFrame"};
    GenericCCBData<engine::Node> m_emptyMessage{this, "m_emptyMessage"};
    GenericCCBData<ZVControlButton> m_inviteButton{this, "InviteButton"};
    GenericCCBData<ZVControlButton> m_sendButton{this, "m_sendButton"};
    GenericCCBData<engine::Label> m_inviteLabel{this, "invite_friends_label"};
    GenericCCBData<engine::Sprite> m_fbPortrait{this, "fbPortrait"};
    GenericCCBData<engine::Node> m_panel{this, "m_panel"};
    GenericCCBData<engine::Node> m_well{this, "m_well"};
};
