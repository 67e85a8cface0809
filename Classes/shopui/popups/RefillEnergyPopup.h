/*
 * Declares the energy popup as a set of callbacks around EnergyCountdownPopup. The overrides
 * receive presses and store answers, while the private helpers fill texts, place sections and
 * start offers. Members fall into two groups: state that lasts from a press to its answer, and
 * nodes bound by name to the scene. The bound nodes are needed by onNodeLoaded, so the scene has
 * to be loaded before setupPopup arranges them.
 */
#pragma once

#include "shopui/popups/EnergyCountdownPopup.h"

/// The four ways to more energy: asking friends, a video, a refill for gems, and infinite energy from the store.
class RefillEnergyPopup : public EnergyCountdownPopup {
public:
    // Passed to finish() when the infinite energy purchase succeeds, so the opener can tell this
    // ending by its result.
    static constexpr int INFINITE_ENERGY_BOUGHT = 50;

    static RefillEnergyPopup* create() { return engine::createObject<RefillEnergyPopup>(); }
    static RefillEnergyPopup* createCCB() { return loadPopup<RefillEnergyPopup>("RefillEnergyPopup.ccbi"); }
    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool setupPopup() override;

    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void purchaseFlowDone(const bool& ok);
    // The flag is unnamed because it is ignored; the method checks the login state itself.
    void showEnergyRequestPopup(bool);
    void requestPopupCompleted(const int& result);
    void currencyPopupClosed(const int& result) override;
    void recheckPurchasableProductsDone(const bool& ok) override;
    void purchaseInfEnergyDone(const bool& ok) override;

private:
    /// A section that stands elsewhere when there is no video.
    struct MovingSection {
        // A plain pointer that keeps nothing alive, so the node has to exist for as long as the
        // list is used.
        engine::Node* node;
        // The node's own position in the scene, recorded at load.
        engine::Vec2 amongFour;
        // Copied from a separate marker node, one of the members with 3SecPos in their names.
        engine::Vec2 amongThree;
    };

    void readRefillRow();
    void showOfferTexts();
    void showGems();
    void arrangeSections(bool withVideo);
    void showSocialLabels();
    void buyRefill();
    void askFriends();

    // The id handed to the shop when the refill is bought; it stays empty until a row has been
    // read.
    std::string m_itemId;
    // The price in gems, with -1 meaning that no row has been read.
    int m_itemCost = -1;
    // True from a press on the infinite button until its purchase reports back or the player turns
    // to buying gems. It routes the recheck answer.
    bool m_infinitePurchasePending = false;
    // Decides which analytics go out when the request popup opens: a buffered pair that includes
    // the login success, or a single event sent directly.
    bool m_facebookLoginStarted = false;
    // Filled once the scene is loaded. While it is empty, arrangeSections switches the backgrounds
    // but moves no section.
    std::vector<MovingSection> m_movingSections;

    GenericCCBData<ZVControlButton> m_socialButton{this, "m_socialButton"};
    GenericCCBData<ZVControlButton> m_videoADsButton{this, "m_videoADsButton"};
    GenericCCBData<ZVControlButton> m_infiniteButton{this, "m_infiniteButton"};
    GenericCCBData<ZVControlButton> m_addHardCurrencyButton{this, "m_addHardCurrencyButton"};

    // This background and the next are shown in turn, never both, depending on whether there is a
    // video.
    GenericCCBData<engine::Node> m_4SectionBgNode{this, "m_4SectionBgNode"};
    GenericCCBData<engine::Node> m_3SectionBgNode{this, "m_3SectionBgNode"};
    GenericCCBData<engine::Node> m_energyCounterNode{this, "m_energyCounterNode"};
    GenericCCBData<engine::Node> m_socialButtonNode{this, "m_socialButtonNode"};
    GenericCCBData<engine::Node> m_videoADsButtonNode{this, "m_videoADsButtonNode"};
    GenericCCBData<engine::Node> m_refillButtonNode{this, "m_refillButtonNode"};
    GenericCCBData<engine::Node> m_infiniteButtonNode{this, "m_infiniteButtonNode"};
    GenericCCBData<engine::Node> m_refillButtonTitleNode{this, "m_refillButtonTitleNode"};
    GenericCCBData<engine::Node> m_socialButtonTitleNode{this, "m_socialButtonTitleNode"};
    // The three marker nodes supply positions only; they are read once at load.
    GenericCCBData<engine::Node> m_socialBtn3SecPosNode{this, "m_socialBtn3SecPosNode"};
    GenericCCBData<engine::Node> m_refillBtn3SecPosNode{this, "m_refillBtn3SecPosNode"};
    GenericCCBData<engine::Node> m_infiniteBtn3SecPosNode{this, "m_infiniteBtn3SecPosNode"};

    GenericCCBData<engine::Label> m_socialButtonHeaderLabel{this, "m_socialButtonHeaderLabel"};
    GenericCCBData<engine::Label> m_socialButtonCountLabel{this, "m_socialButtonCountLabel"};
    GenericCCBData<engine::Label> m_fbLoginLabel{this, "m_fbLoginLabel"};
    GenericCCBData<engine::Label> m_fbAskFriendsLabel{this, "m_fbAskFriendsLabel"};
    // The scene names of the two gem labels have no m_ prefix, unlike their neighbours.
    GenericCCBData<engine::Label> m_freeGemLabel{this, "freeGemLabel"};
    GenericCCBData<engine::Label> m_freeGemLabel2{this, "freeGemLabel2"};
    GenericCCBData<engine::Label> m_videoADsButtonHeaderLabel{this, "m_videoADsButtonHeaderLabel"};
    GenericCCBData<engine::Label> m_videoADsButtonCountLabel{this, "m_videoADsButtonCountLabel"};
    GenericCCBData<engine::Label> m_videoADsLabel{this, "m_videoADsLabel"};
    GenericCCBData<engine::Label> m_energyCostLabel{this, "m_energyCostLabel"};
    GenericCCBData<engine::Label> m_infiniteButtonHeaderLabel{this, "m_infiniteButtonButtonHeaderLabel"};
    GenericCCBData<engine::Label> m_infiniteCostLabel{this, "m_infiniteCostLabel"};
    GenericCCBData<engine::Label> m_hardCurrencyLabel{this, "m_hardCurrencyLabel"};
};
