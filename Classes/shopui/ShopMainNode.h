/*
 * Declares the node through which the rest of the shop reaches its pages: switching between them,
 * passing on item data and results, and telling the tutorial where things are. Most getters simply
 * forward to the weapon, shield or bag page without testing the pointer, so they may be called
 * only after onNodeLoaded has filled those pointers in. Both callbacks are optional and are tested
 * before each use.
 */
#pragma once

#include "shopui/pages/ShopBagNode.h"
#include "shopui/pages/ShopShieldNode.h"
#include "shopui/pages/ShopWeaponNode.h"

// A forward declaration is enough for these two, as the header only keeps pointers to them. The
// other three pages need their full headers because the inline getters below call into them.
class ShopFeatureNode;
class ShopSpecialNode;

/// The shop's page area: it holds the five pages and shows the one of the shop manager's display mode.
/// A page's origin is the middle of its top edge.
class ShopMainNode : public engine::Node, public GenericCCB {
public:
    using Callback = std::function<void(const bool&)>;

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    /// Runs after a purchase or an equip on any page.
    void setDisplayUpdateCallback(Callback callback) { m_displayUpdateCallback = std::move(callback); }
    /// Gets false when a cross-fade starts, and true when a page has come in.
    void setButtonsEnabledCallback(Callback callback) { m_buttonsEnabledCallback = std::move(callback); }

    // Set the shop manager's display mode first, because the target page is read from there. It
    // also hides the header set, with or without animation.
    void changeNodeState(bool animate);
    void showItemStatus(const std::string& itemID);
    // Reaches the weapon, shield, bag and special pages; the feature page is not switched here.
    void setEnabled(bool enabled);
    void updateDisplay(bool succeeded);
    /// No page scrolls as a whole.
    void enableScroll(bool /*enabled*/) {}
    void toggleShieldNodeMainPanelBtnEnabled(bool enabled) { m_shieldNode->toggleMainPanelBtnEnabled(enabled); }

    // Where the tutorial points, in world coordinates.
    engine::Vec2 getWeaponNodeMainPanelPos() const { return m_weaponNode->getMainPanelPos(); }
    engine::Size getWeaponNodeMainPanelSize() const { return m_weaponNode->getMainPanelSize(); }
    engine::Vec2 getWeaponNodeMainPanelBtnPos() const { return m_weaponNode->getMainPanelBtnPos(); }
    engine::Size getWeaponNodeMainPanelBtnSize() const { return m_weaponNode->getMainPanelBtnSize(); }
    engine::Rect getWeaponNodeBuyBtnRect() const { return m_weaponNode->getBuyBtnRect(); }
    engine::Vec2 getWeaponNodeEffectPanelPos() const { return m_weaponNode->getEffectPanelPos(); }
    engine::Size getWeaponNodeEffectPanelSize() const { return m_weaponNode->getEffectPanelSize(); }
    engine::Node* getWeaponNodeEffectPanel() const { return m_weaponNode->getEffectPanel(); }
    engine::Vec2 getWeaponNodeStatusPanelPos() const { return m_weaponNode->getStatusPanelPos(); }
    engine::Size getWeaponNodeStatusPanelSize() const { return m_weaponNode->getStatusPanelSize(); }
    /// Of the weapon page and the shield page, the panels under the upper one.
    std::vector<engine::Node*> getLowerPanels() const;
    engine::Vec2 getShieldNodeEffectPanelPos() const { return m_shieldNode->getEffectPanelPos(); }
    engine::Size getShieldNodeEffectPanelSize() const { return m_shieldNode->getEffectPanelSize(); }
    engine::Vec2 getShieldNodeMainPanelBtnPos() const { return m_shieldNode->getMainPanelBtnPos(); }
    engine::Size getShieldNodeMainPanelBtnSize() const { return m_shieldNode->getMainPanelBtnSize(); }
    engine::Rect getShieldNodeBuyBtnRect() const { return m_shieldNode->getBuyBtnRect(); }
    engine::Vec2 getBagNodeTutorialSectionPos() const { return m_bagNode->getTutorialSectionPos(); }
    engine::Size getBagNodeTutorialSectionSize() const { return m_bagNode->getTutorialSectionSize(); }
    engine::Vec2 getBagNodeHealthChipIconPos() const { return m_bagNode->getHealthChipIconPos(); }
    engine::Size getBagNodeHealthChipIconSize() const { return m_bagNode->getHealthChipIconSize(); }
    engine::Vec2 getBagNodeMainPanelBtnPos() const { return m_bagNode->getMainPanelBtnPos(); }
    engine::Size getBagNodeMainPanelBtnSize() const { return m_bagNode->getMainPanelBtnSize(); }

private:
    void addPage(engine::Node* page, const engine::Vec2& anchor);
    engine::Node* addInHolder(ShopEquipmentNode* page);
    engine::Node* pageOfDisplayMode() const;
    void animateToNextNode();
    void setNextNode();
    void reportButtonsEnabled(bool enabled) const;

    // Either a page or, for weapon and shield, its holder, so don't cast it to a page type. It
    // changes only in setNextNode, once the new page is in, and still names the outgoing page
    // during a fade.
    engine::Node* m_currentNode = nullptr;
    // Set by changeNodeState just before the switch. It keeps its value afterwards, so it then
    // equals m_currentNode.
    engine::Node* m_nextNode = nullptr;
    ShopWeaponNode* m_weaponNode = nullptr;
    // Parent of m_weaponNode and as large as m_pageSize. Visibility and opacity are set on the
    // holder, while data and enabling go to the page itself.
    engine::Node* m_weaponHolder = nullptr;
    ShopShieldNode* m_shieldNode = nullptr;
    engine::Node* m_shieldHolder = nullptr;
    ShopBagNode* m_bagNode = nullptr;
    ShopSpecialNode* m_specialNode = nullptr;
    ShopFeatureNode* m_featureNode = nullptr;
    // Room for a page on this screen: the stretched content anchor less half the navigation bar's
    // height. It is worked out once, in onNodeLoaded.
    engine::Size m_pageSize;
    Callback m_displayUpdateCallback;
    Callback m_buttonsEnabledCallback;

    // The strings are the names under which the layout hands over its nodes, so renaming one here
    // means renaming it in the layout too.
    GenericCCBData<engine::Node> m_headerSet{this, "headerSet"};
    GenericCCBData<engine::Label> m_mainHeaderLabel{this, "mainHeaderLabel"};
    GenericCCBData<engine::Node> m_mainContentAnchor{this, "mainContentAnchor"};
};
