#pragma once

#include "data/content/BagData.h"
#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"
#include "shopui/ItemLock.h"

/// The shop's bag page. The catalogue's bags are a ladder: the page shows the equipped one and sells the next.
class ShopBagNode : public engine::Node, public GenericCCB {
public:
    using Callback = std::function<void(const bool&)>;

    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    /// Gets the outcome of every purchase.
    void setPurchaseDoneCallback(Callback callback) { m_purchaseDoneCallback = std::move(callback); }
    /// Always shows the equipped bag, and changes nothing when the catalogue lacks it.
    void setItemData(const std::string& id);
    void setEnabled(bool enabled) { m_buyBtn->setEnabled(enabled); }
    /// Makes the main panel as tall as a page taller than it is drawn.
    void stretchTo(float height);
    void adjustNodes(float height);
    void purchaseFlowDone(bool success);

    // For the tutorial: points on the page's centre line, in world coordinates.
    engine::Vec2 getTutorialSectionPos() const { return levelOf(m_tutorialSectionAnchor); }
    engine::Size getTutorialSectionSize() const { return m_tutorialSectionAnchor->getBoundingBox().size; }
    engine::Vec2 getHealthChipIconPos() const { return levelOf(m_healthChipIcon); }
    engine::Size getHealthChipIconSize() const { return m_healthChipIcon->getBoundingBox().size; }
    engine::Vec2 getMainPanelBtnPos() const { return levelOf(m_buyBtn); }
    engine::Size getMainPanelBtnSize() const { return m_buyBtn->getBoundingBox().size; }

private:
    /// False when the equipped bag is not in the list.
    bool setBagData();
    void setMainPanel();
    void showOffer();
    void showLockedOffer();
    engine::Vec2 levelOf(const engine::Node* target) const;

    // The pictures and the upgrade animation (ShopBagNodeAnimation.cpp)
    void createSpriteAnim();
    void createBlast();
    void showBagPicture();
    engine::Sprite* addBagPicture(const BagData& bag);
    engine::Sprite* addBagGlow(const BagData& bag);
    void doUpgradeAnimation();
    void showBanner();
    void animFadeOutDone();
    void animFadeInDone();
    void timerDone(float seconds);

    bool m_upgraded = false;
    std::vector<ItemInfo> m_bagList;
    std::unique_ptr<BagData> m_currentBagData;
    ItemInfo m_currentBagInfo;
    /// Null at the top of the ladder.
    std::unique_ptr<BagData> m_nextBagData;
    ItemInfo m_nextBagInfo;
    ItemLock m_unlockState = ItemLock::Locked;
    PaymentType m_paymentType = PaymentType::softCurrency;
    Callback m_purchaseDoneCallback;

    engine::Handle<engine::Sprite> m_bannerSprite;
    engine::Handle<engine::Label> m_bannerLabel;
    engine::Handle<engine::Sprite> m_bagSprite;
    engine::Handle<engine::Sprite> m_nextBagSprite;
    engine::Handle<engine::Sprite> m_bagGlow;
    engine::Handle<engine::Sprite> m_nextBagGlow;
    engine::Handle<engine::Sprite> m_sparkleSprite;
    engine::Handle<engine::FiniteTimeAction> m_sparkleAnimate;
    engine::Handle<engine::Node> m_sparkleBatch;
    engine::Handle<engine::Sprite> m_blastSprite;

    GenericCCBData<engine::Node> m_mainPanel{this, "mainPanel"};
    GenericCCBData<engine::Label> m_bagNameLabel{this, "bagNameLabel"};
    GenericCCBData<engine::Label> m_currentAmountLabel{this, "currentAmountLabel"};
    GenericCCBData<engine::Label> m_bannerUpgradeLabel{this, "bannerUpgradeLabel"};
    GenericCCBData<engine::Label> m_bannerPlusLabel{this, "bannerPlusLabel"};
    GenericCCBData<engine::Label> m_upgradeAmountLabel{this, "upgradeAmountLabel"};
    GenericCCBData<engine::Label> m_btnUpgradeLabel{this, "btnUpgradeLabel"};
    GenericCCBData<engine::Label> m_btnPriceLabel{this, "btnPriceLabel"};
    GenericCCBData<engine::Label> m_informationLabel{this, "informationLabel"};
    GenericCCBData<engine::Label> m_unlockedTextLabel{this, "unlockedTextLabel"};
    GenericCCBData<engine::Node> m_itemImageAnchor{this, "itemImageAnchor"};
    GenericCCBData<engine::Node> m_tutorialSectionAnchor{this, "tutorialSectionAnchor"};
    GenericCCBData<engine::Node> m_lockedNode{this, "lockedNode"};
    GenericCCBData<engine::Node> m_bannerSet{this, "bannerSet"};
    GenericCCBData<engine::Node> m_btnSet{this, "btnSet"};
    GenericCCBData<ZVControlButton> m_buyBtn{this, "buyBtn"};
    GenericCCBData<engine::Sprite> m_scIcon{this, "scIcon"};
    GenericCCBData<engine::Sprite> m_hcIcon{this, "hcIcon"};
    GenericCCBData<engine::Sprite> m_healthChipIcon{this, "healthChipIcon"};
};
