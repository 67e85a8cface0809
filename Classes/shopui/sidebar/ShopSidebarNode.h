#pragma once

#include "shell/popups/NotificationBubble.h"
#include "shopui/sidebar/ShopScrollView.h"

enum class ShopSidebarBtnType { Weapons = 0, Shields = 1, Bags = 2, Specials = 3 };
using ShopSidebarBtnPos = ShopSidebarBtnType;

/// The shop's side bar, placed by its top right corner. Its two faces slide over each other: the four main buttons
/// with their badges, and the list of weapons or shields.
class ShopSidebarNode : public engine::Node, public GenericCCB {
public:
    using MainButtonCallback = std::function<void(const ShopSidebarBtnType&)>;
    using ItemCallback = std::function<void(const std::string&)>;
    using EnabledCallback = std::function<void(const bool&)>;

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    void setMainButtonCallback(MainButtonCallback callback) { m_mainButtonCallback = std::move(callback); }
    void setItemSelectedCallback(ItemCallback callback) { m_itemSelectedCallback = std::move(callback); }
    void setButtonsEnabledCallback(EnabledCallback callback) { m_buttonsEnabledCallback = std::move(callback); }

    /// Shows the face of the shop manager's display mode. A list is built anew each time.
    void changeNodeState(bool animate);
    void setEnabled(bool enabled);
    void setItemSelected(const std::string& itemID);
    void itemSelectedFromScrollContent(const std::string& itemID, int positionID);
    void updateSidebarNodes() { m_content->updateAllScrollNodesStatus(); }
    void updateNotificationBubbles();
    /// Until the badges are next updated.
    void hideBagBadge() { m_bagBubble->setVisible(false); }

    // For the tutorial. Positions are in world coordinates.
    void pushItemNodesInactive();
    void popItemNodesInactive();
    void enableScroll(bool enabled) { m_scrollView->setTouchEnabled(enabled); }
    /// The item's top left corner.
    engine::Vec2 getItemNodePos(int positionID) const { return m_content->getItemNodePos(positionID); }
    engine::Size getItemNodeSize() const { return m_content->getItemNodeSize(); }
    /// The middle of the button's left edge.
    engine::Vec2 getMainBtnPos(ShopSidebarBtnPos which) const;
    engine::Size getMainBtnSize() const { return m_weaponBtn->getBoundingBox().size; }

private:
    /// Where a face stands while it is shown, and while it is off the screen.
    struct Slide {
        engine::Vec2 shown;
        engine::Vec2 hidden;
    };

    static Slide slideOf(const engine::Node* face);

    void spreadMainButtons();
    void updateMainButtons();
    void setMenuBtnLocked(bool unlocked, ZVControlButton* button);
    void setMainButtonsTouchable(bool touchable);
    void alertClosed(bool) { setMainButtonsTouchable(true); }
    void report(ShopSidebarBtnType type) const;

    void createItemScrollNode();
    void addScrollShadows();
    void showList(const char* headerKey, bool animate);
    void setItemScrollViewData();
    void resetScrollViewOffset(int index);
    void animateToNextNode();
    void setNextNode();
    void animateToMainBtnSetNode();
    void animationBackToMainBtnDone();

    std::vector<bool> m_savedActivity;
    MainButtonCallback m_mainButtonCallback;
    ItemCallback m_itemSelectedCallback;
    EnabledCallback m_buttonsEnabledCallback;
    engine::Size m_listSize;
    engine::Node* m_listHolder = nullptr;
    ShopSidebarScrollContent* m_content = nullptr;
    ShopScrollView* m_scrollView = nullptr;
    Slide m_listSlide;
    Slide m_buttonsSlide;

    GenericCCBData<engine::Label> m_headerLabel{this, "headerLable"};
    GenericCCBData<engine::Node> m_mainBtnSet{this, "mainBtnSet"};
    GenericCCBData<ZVControlButton> m_weaponBtn{this, "weaponBtn"};
    GenericCCBData<ZVControlButton> m_shieldBtn{this, "shieldBtn"};
    GenericCCBData<ZVControlButton> m_bagBtn{this, "bagBtn"};
    GenericCCBData<ZVControlButton> m_specialBtn{this, "specialBtn"};
    GenericCCBData<NotificationBubble> m_weaponBubble{this, "weaponBubble"};
    GenericCCBData<NotificationBubble> m_shieldBubble{this, "shieldBubble"};
    GenericCCBData<NotificationBubble> m_bagBubble{this, "bagBubble"};
    GenericCCBData<NotificationBubble> m_specialBubble{this, "specialBubble"};
    GenericCCBData<engine::Node> m_contentAnchor{this, "contentAnchor"};
};
