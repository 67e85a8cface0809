/*
 * Declares the popup for the player's current gate, with the state its paths share. setupPopup
 * fills m_item and m_missingKeys, which the prices and purchases use, and showLoginState fills
 * m_loggedIn, which decides what the login button does. Labels, buttons and key slots are bound to
 * nodes of the scene file by name.
 */
#pragma once

#include "engine/text/Label.h"
#include "shell/popups/PopupBase.h"
#include "shop/ItemInfo.h"
#include "social/screens/KeySenders.h"
#include "social/screens/SocialGateButton.h"

/// The ways through the player's current gate: keys from friends, gems for the missing keys, or coins.
class SocialGatePopup : public PopupBase {
public:
    /// The result after a paid unlock.
    static constexpr int UNLOCKED = 1;

    static SocialGatePopup* createCCB() { return loadPopup<SocialGatePopup, SocialGateButton>("SocialGatePopup.ccbi"); }

    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool setupPopup() override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    // Redraws the key slots alone; the key count and the prices stay as setupPopup left them.
    void updateSocialButtons();

private:
    using LabelMember = GenericCCBData<engine::Label>;
    using ButtonMember = GenericCCBData<ZVControlButton>;

    void showPrices();
    void showBalances();
    void showLoginState();

    void sgButtonPressed(const std::string&);
    // The request popup needs a callback, but its result changes nothing here.
    void requestPopupClosed(int /*result*/) {}
    void logIn();
    void fbLoginCallback(bool);
    void FBIncentiveLoginCallback(bool success);
    void FBIncentivePopupClosed() { fbLoginCallback(false); }

    void pay(PaymentType payment, int amount);
    void purchaseFlowDone(bool success);
    void buyGems();
    void recheckPurchasableProductsDone(bool available);
    void showCurrencyPopup(Popup::Type type);
    // Redraws the balances whatever the answer, since coins or gems may have been bought.
    void currencyPopupClosed(bool) { showBalances(); }

    /// Null when the catalogue has no row for the gate.
    const ItemInfo* m_item = nullptr;
    // Also the amount of a gem purchase, so the price shown and the amount ordered come from the
    // same count.
    int m_missingKeys = GATE_KEYS_NEEDED;
    // A stored copy, as fresh as the last showLoginState.
    bool m_loggedIn = false;

    LabelMember m_headerLabel1{this, "m_headerLabel1"};
    LabelMember m_headerLabel2{this, "m_headerLabel2"};
    LabelMember m_subHeaderFbLabel{this, "m_subHeaderFbLabel"};
    LabelMember m_subHeaderHcLabel1{this, "m_subHeaderHcLabel1"};
    LabelMember m_subHeaderHcLabel2{this, "m_subHeaderHcLabel2"};
    LabelMember m_subHeaderScLabel{this, "m_subHeaderScLabel"};
    LabelMember m_keyCountLabel{this, "m_keyCountLabel"};
    LabelMember m_fbBtnLabel{this, "m_fbBtnLabel"};
    LabelMember m_fbBtnLabel1{this, "m_fbBtnLabel1"};
    LabelMember m_fbBtnLabel2{this, "m_fbBtnLabel2"};
    // The string is the name looked up in the scene and need not match the member's: here it has
    // no prefix.
    LabelMember m_freeGemLabel{this, "freeGemLabel"};
    LabelMember m_freeGemLabel2{this, "freeGemLabel2"};
    LabelMember m_unlockHcPriceLabel{this, "m_unlockHcPriceLabel"};
    LabelMember m_unlockScPriceLabel{this, "m_unlockScPriceLabel"};
    LabelMember m_currntScAmountLabel{this, "m_currntScAmountLabel"};
    LabelMember m_currntHcAmountLabel{this, "m_currntHcAmountLabel"};
    ButtonMember m_closeBtn{this, "m_closeBtn"};
    ButtonMember m_fbBtn{this, "m_fbBtn"};
    ButtonMember m_unlockHcBtn{this, "m_unlockHcBtn"};
    ButtonMember m_unlockScBtn{this, "m_unlockScBtn"};
    ButtonMember m_addHcBtn{this, "m_addHcBtn"};
    ButtonMember m_addScBtn{this, "m_addScBtn"};
    // One slot for each key the gate needs, numbered from 0, so a change to GATE_KEYS_NEEDED needs
    // matching nodes in the scene.
    std::vector<GenericCCBData<SocialGateButton>> m_slots =
        numberedMembers<SocialGateButton>("m_socialGateBtn", 0, GATE_KEYS_NEEDED - 1);
};
