#pragma once

#include "shell/ZVLayer.h"
#include "shell/popups/Popup.h"
#include "shop/ShopManager.h"
#include "tutorial/TutorialText.h"

class ShopMainNode;
class ShopSidebarNode;
class ShopTopNav;
enum class ShopSidebarBtnType;
enum class ShopTopNavBtnType;

/// The shop screen: top bar, page area and side bar, and the two guided first visits. Set the shop manager's display
/// mode and shop mode before opening it, and its pop-removal flag when the shop is stacked over another screen.
class ShopLayer : public ZVLayer {
public:
    enum class Step {
        None = -1,
        // The first visit
        OpenWeapons = 0,
        ExplainMarks,
        SelectFreeWeapon,
        ExplainComparison,
        ExplainAbilities,
        ExplainAbilityHands,
        EquipWeapon,
        GoBack,
        OpenBag,
        ExplainHealth,
        GiveCoins,
        BuyBag,
        Farewell,
        FreeToShop,
        // The second visit
        OpenShields = 14,
        ExplainStrength,
        ExplainProtection,
        GiveGems,
        BuyShield,
        EquipShield,
    };

    static ShopLayer* create(ZVLayerType type) { return createWithType<ShopLayer>(type); }
    bool init() override;
    void update(float /*seconds*/) override {}

    void setEnabled(bool enabled);
    void closeShop();
    ShopSidebarNode* getSidebarNode() const { return m_sidebarNode; }
    Step getStepId() const { return m_stepId; }

protected:
    void doTransitionIn() override;

private:
    using Variant = TutorialText::Variant;
    /// Of the weapon list.
    static constexpr int FREE_WEAPON_ROW = 1;

    void createUI();
    void setDiplayMode();
    void topNavButtonPressed(ShopTopNavBtnType type);
    void sidebarButtonPressed(ShopSidebarBtnType type);
    void openPage(ShopManager::DisplayMode mode);
    void showPage(const std::string& itemID, bool animate);
    void returnToMenu();
    void itemSelected(const std::string& itemID);
    void updateDisplay(bool);
    void toggleAllButtonsEnabled(bool enabled) { setEnabled(enabled); }

    void addGems();
    void openCurrencyPopup(Popup::Type type);
    void currencyPopupClosed(int result);
    void recheckPurchasableProductsDone(bool available);

    // The tutorial: what moves it on (ShopLayerTutorial.cpp)
    void startTutorialSequence();
    void doTutorialSequence();
    void nextStep();
    void nextStepAfter(float seconds);
    void tutorialButtonPressed(TutorialText* bubble);
    void tutorialSidebarButtonPressed(ShopSidebarBtnType type);
    void tutorialBackPressed();
    void tutorialItemSelected();
    void tutorialItemEquipped();
    void tutorialBagBought();
    void tutorialShieldModeSelected();
    void tutorialItemEquippedStep73b();
    void tutorialSequenceFinished();
    void finishExplainingMarks();
    void finishFirstVisit();
    void doFreeCoinAnim();
    void doFreeGemAnim();
    void floatGift(int amount, float x);
    void actionEnded(engine::Node* label);
    void dismissText();
    void dismissArrow();

    // The tutorial: what each step shows (ShopLayerTutorialSteps.cpp)
    void showStep();
    void pointAtMainButton(const engine::Vec2& leftEdge);
    void showMarks();
    void showFreeWeapon();
    void showWeaponPanel(const engine::Rect& spot, const std::string& text);
    void showComparison();
    void showAbilities();
    void showAbilityHands();
    void showEquipWeapon();
    void showGoBack();
    void showOpenBag();
    void showHealth();
    void showCoinGift();
    void showBuyBag();
    void showFarewell();
    void showShieldPanel(const engine::Rect& spot, const std::string& text);
    void showStrength();
    void showProtection();
    void showGemGift();
    void showBuyShield();
    void showEquipShield();
    TutorialText* createNextBubble(Variant variant, const std::string& text);
    void showAboveBagButton(TutorialText* bubble) const;
    void hideUnderBubble(const std::vector<engine::Label*>& cut);
    void hideUnderBubble(const std::vector<engine::Node*>& cut);
    /// A bubble over the page: the page's lower panels that it lies partly on make way.
    void clearAroundPageBubble(const TutorialText* bubble);
    void showWhatTheBubbleHid();
    void pointDownAt(const engine::Vec2& target);
    void pointLeftAt(const engine::Vec2& target);
    void pointRightAt(const engine::Vec2& target);
    void showArrow(engine::Sprite* arrow, const engine::Vec2& position, engine::Action* bounce);

    ShopManager::DisplayMode m_displayMode = ShopManager::DisplayMode::Menu;
    ShopTopNav* m_topNav = nullptr;
    ShopMainNode* m_mainNode = nullptr;
    ShopSidebarNode* m_sidebarNode = nullptr;

    /// The bubble that stays until the player has done what it asks.
    engine::WeakHandle<TutorialText> m_tutorialText;
    bool m_closeEventPending = false;
    Step m_stepId = Step::None;
    /// Consumed by whichever comes first: a selection, an equip, the shields button or the close button.
    bool m_awaitingTutorialAction = false;
    int m_tutorialRegionId = -1;
    engine::WeakHandle<TutorialText> m_priceText;
    bool m_awaitingShieldPurchase = false;
    bool m_awaitingShieldEquip = false;
    engine::WeakHandle<engine::Sprite> m_tutorialArrow;
    std::vector<engine::Handle<engine::Node>> m_hiddenUnderBubble;
};
