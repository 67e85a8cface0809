/*
 * Keeps two panes in one popup, the guest's summary and the confirmation of a new game. setupPopup
 * reads the summary and passes it to the methods that show it. It is not stored, so later events
 * look it up again.
 */
#pragma once

#include "engine/text/Label.h"
#include "shell/popups/PopupBase.h"

// Only references to it appear below, so this declaration is enough and the header needs no
// account include.
struct AccountSummary;

/// Shows the device's guest account, and asks whether to continue it or to start a new game.
class GuestResumePopup : public PopupBase {
public:
    // NewGame comes from the confirmation pane's button alone; the new-game button on the main
    // pane only swaps the panes.
    enum Result { Closed = 0, Continue = 1, NewGame = 2 };

    static GuestResumePopup* createCCB() { return loadScene<GuestResumePopup>("GuestResumePopup.ccbi"); }

    GuestResumePopup() { m_type = Popup::Type::GuestResume; }
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool setupPopup() override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    void animToConfirmNode();
    void animToMainNode();
    // The parameter is there for scheduleOnce, and its value is not used.
    void swapAnimDone(float seconds);
    /// False keeps the buttons' look.
    void setBtnEnabled(const bool& enabled);

private:
    void showEquipment(const AccountSummary& summary);
    // Can be called again with another summary, because m_healthBarWidth remembers the uncut
    // width.
    void showHealth(const AccountSummary& summary);
    // Only ever moves the main pane down; one that already ends low enough stays where it is.
    void standOnTheBar();
    // Only starts the animations and the timer. The caller must have set m_showingMain to match
    // the incoming pane.
    void swapPanes(engine::Node* outgoing, engine::Node* incoming);

    // Names the pane that a swap leads to, from the moment the swap starts, not the one still
    // fading out.
    bool m_showingMain = true;
    /// Of the full bar; 0 until the bar is first cut.
    float m_healthBarWidth = 0;

    GenericCCBData<engine::Node> m_mainNode{this, "mainNode"};
    GenericCCBData<engine::Node> m_weaponAnchor{this, "currWeaponAnchor"};
    GenericCCBData<engine::Node> m_shieldAnchor{this, "currShieldAnchor"};
    GenericCCBData<engine::Node> m_confirmNode{this, "confirmNode"};

    GenericCCBData<engine::Label> m_headerLabel{this, "headerLabel"};
    GenericCCBData<engine::Label> m_guestIdLabel{this, "guestIdLabel"};
    GenericCCBData<engine::Label> m_lastPlayedLabel{this, "lastPlayedLabel"};
    GenericCCBData<engine::Label> m_maxZoneLabel{this, "maxZoneLabel"};
    GenericCCBData<engine::Label> m_gameCenterLabel{this, "gmaeCenterLabel"};
    GenericCCBData<engine::Label> m_equipLabel{this, "currEquipLabel"};
    GenericCCBData<engine::Label> m_continueLabel{this, "continueBtnLabel"};
    GenericCCBData<engine::Label> m_newGameLabel{this, "newBtnLabel"};
    GenericCCBData<engine::Label> m_healthLabel{this, "currHealthLabel"};
    GenericCCBData<engine::Label> m_totalHealthLabel{this, "totalHealthLabel"};
    GenericCCBData<engine::Label> m_gemLabel{this, "gemLabel"};
    GenericCCBData<engine::Label> m_coinLabel{this, "coinLabel"};
    GenericCCBData<engine::Label> m_confirmHeaderLabel{this, "confirmHeaderLabel"};
    GenericCCBData<engine::Label> m_confirmBodyLabel{this, "confirmBodyLabel"};
    GenericCCBData<engine::Label> m_confirmLabel{this, "confirmBtnLabel"};
    GenericCCBData<engine::Label> m_backLabel{this, "backBtnLabel"};

    GenericCCBData<ZVControlButton> m_continueButton{this, "continueBtn"};
    GenericCCBData<ZVControlButton> m_newGameButton{this, "newGameBtn"};
    GenericCCBData<ZVControlButton> m_closeButton{this, "closeBtn"};
    GenericCCBData<ZVControlButton> m_confirmButton{this, "confirmBtn"};
    GenericCCBData<ZVControlButton> m_backButton{this, "backBtn"};
    GenericCCBData<engine::Sprite> m_healthFill{this, "healthFill"};
};
