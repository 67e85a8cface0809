/*
 * Builds the five shop pages once, all placed at the same anchor, and from then on only switches
 * which of them is visible. changeNodeState turns the shop manager's display mode into a node and
 * stores it in m_nextNode; setNextNode then makes it m_currentNode, either at once or when the
 * cross-fade ends. The other methods rely on the pages that onNodeLoaded creates, so loading has
 * to come first. Purchase results travel the other way, from a page through updateDisplay to the
 * owner's callback.
 */
#include "shopui/ShopMainNode.h"

#include "engine/Engine.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"
#include "shop/ShopManager.h"
#include "shopui/ShopLook.h"
#include "shopui/pages/ShopFeatureNode.h"
#include "shopui/pages/ShopSpecialNode.h"

#include <algorithm>
#include <iostream>
#include <iterator>

using namespace engine;
using DisplayMode = ShopManager::DisplayMode;

namespace {

constexpr float CROSS_FADE_SECONDS = 0.4f;
// What the bag page leaves free under its panel, as on the design height.
constexpr float BAG_PANEL_MARGIN = 6;

} // namespace

// Only logs the name; the base class does the binding. The content anchor has to be bound by the
// time onNodeLoaded runs, which reads it straight away.
bool ShopMainNode::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    std::cout << "onAssignCCBMemberVariable: " << memberName << '\n';
    return GenericCCB::onAssignCCBMemberVariable(target, memberName, node);
}

void ShopMainNode::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    // Comes before any page is made, because addInHolder and the bag's stretching both use
    // m_pageSize.
    m_pageSize = ShopLook::stretchToScreen(m_mainContentAnchor);
    m_pageSize.height -= ZVApp::navigationBarHeight() / 2;

    m_featureNode = ShopFeatureNode::createCCB();
    addPage(m_featureNode, Vec2::ANCHOR_TOP_LEFT);

    m_weaponNode = loadScene<ShopWeaponNode, WeaponPokerHandStat>("ShopWeaponNode.ccbi");
    m_weaponHolder = addInHolder(m_weaponNode);
    m_shieldNode = loadScene<ShopShieldNode>("ShopShieldNode.ccbi");
    m_shieldHolder = addInHolder(m_shieldNode);

    m_bagNode = loadScene<ShopBagNode>("ShopBagNode.ccbi");
    m_bagNode->stretchTo(m_pageSize.height - BAG_PANEL_MARGIN);
    m_bagNode->adjustNodes(m_pageSize.height);
    m_bagNode->setPurchaseDoneCallback(guarded(this, &ShopMainNode::updateDisplay));
    addPage(m_bagNode, Vec2::ANCHOR_TOP_LEFT);

    m_specialNode = loadScene<ShopSpecialNode>("ShopSpecialNode.ccbi");
    m_specialNode->setPurchaseDoneCallback(guarded(this, &ShopMainNode::updateDisplay));
    addPage(m_specialNode, Vec2::ANCHOR_TOP_LEFT);

    // The feature page is the starting page whatever the display mode says; a later
    // changeNodeState call brings the two into line.
    m_currentNode = m_featureNode;
    m_currentNode->setVisible(true);
}

void ShopMainNode::addPage(Node* page, const Vec2& anchor) {
    page->setVisible(false);
    page->setAnchorPoint(anchor);
    page->setPosition(m_mainContentAnchor->getPosition());
    // Lets a fade on the page's root reach its descendants. It covers the nodes that hang under
    // the page at this moment, which is why addInHolder adds the page to its holder before calling
    // addPage.
    Utils::recursiveSetCascadeOpacity(page, true);
    addChild(page);
}

Node* ShopMainNode::addInHolder(ShopEquipmentNode* page) {
    page->setAnchorPoint(Vec2::ANCHOR_TOP_LEFT);
    page->setPurchaseDoneCallback(guarded(this, &ShopMainNode::updateDisplay));
    page->adjustNodes(m_pageSize.height);

    Node* holder = Node::create();
    holder->setContentSize(m_pageSize);
    holder->addChild(page);
    // The page stays at the holder's origin, and with this anchor that origin falls on the content
    // anchor whatever the holder's size. The page's own top left corner therefore lands where the
    // pages without a holder have theirs.
    addPage(holder, Vec2::ANCHOR_BOTTOM_LEFT);
    return holder;
}

std::vector<Node*> ShopMainNode::getLowerPanels() const {
    std::vector<Node*> panels = m_weaponNode->getLowerPanels();
    std::ranges::copy(m_shieldNode->getLowerPanels(), std::back_inserter(panels));
    return panels;
}

Node* ShopMainNode::pageOfDisplayMode() const {
    // Weapon and shield give their holders, not the pages inside, since the holder is what gets
    // shown and faded. A value without a case falls through to null, which changeNodeState reports
    // while leaving the current page up.
    switch (ZVApp::getShopManager()->getDisplayMode()) {
    case DisplayMode::Menu:
        return m_featureNode;
    case DisplayMode::Weapon:
        return m_weaponHolder;
    case DisplayMode::Shield:
        return m_shieldHolder;
    case DisplayMode::Bag:
        return m_bagNode;
    case DisplayMode::Special:
        return m_specialNode;
    }
    return nullptr;
}

void ShopMainNode::changeNodeState(bool animate) {
    Node* page = pageOfDisplayMode();
    if (!page) {
        std::cerr << "ERROR >> There is no such ShopMainNodeState type. \n";
        return;
    }
    m_nextNode = page;
    m_headerSet->setVisible(false);
    if (animate) {
        animateToNextNode();
    } else {
        setNextNode();
    }
}

void ShopMainNode::animateToNextNode() {
    // setNextNode reads m_nextNode only when the fade is over, so the target must stay the same
    // for those 0.4 seconds.
    reportButtonsEnabled(false);
    ShopLook::setVisible({m_currentNode, m_nextNode}, true);
    m_nextNode->setOpacity(0);
    // The fade-out goes first, so that a page which fades onto itself ends opaque.
    m_currentNode->runAction(EaseExponentialInOut::create(FadeOut::create(CROSS_FADE_SECONDS)));
    m_nextNode->runAction(Sequence::create(EaseExponentialInOut::create(FadeIn::create(CROSS_FADE_SECONDS)),
                                           CallFunc::create(this, &ShopMainNode::setNextNode)));
}

void ShopMainNode::setNextNode() {
    reportButtonsEnabled(true);
    // Hiding comes before showing so that a page which replaces itself ends up visible.
    m_currentNode->setVisible(false);
    m_nextNode->setVisible(true);
    // The fade left the outgoing page at opacity 0; without this reset it would stay unseen the
    // next time it is shown without animation.
    m_currentNode->setOpacity(OPAQUE);
    m_nextNode->setOpacity(OPAQUE);
    m_currentNode = m_nextNode;
}

void ShopMainNode::reportButtonsEnabled(bool enabled) const {
    if (m_buttonsEnabledCallback) {
        m_buttonsEnabledCallback(enabled);
    }
}

void ShopMainNode::showItemStatus(const std::string& itemID) {
    // Goes by the display mode, not by m_currentNode, so during a cross-fade the incoming page
    // gets the item. The menu and the special page ignore the call.
    switch (ZVApp::getShopManager()->getDisplayMode()) {
    case DisplayMode::Weapon:
        return m_weaponNode->setItemData(itemID, false);
    case DisplayMode::Shield:
        return m_shieldNode->setItemData(itemID, false);
    case DisplayMode::Bag:
        return m_bagNode->setItemData(itemID);
    default:
        return;
    }
}

void ShopMainNode::setEnabled(bool enabled) {
    m_weaponNode->setEnabled(enabled);
    m_shieldNode->setEnabled(enabled);
    m_bagNode->setEnabled(enabled);
    m_specialNode->setEnabled(enabled);
}

void ShopMainNode::updateDisplay(bool succeeded) {
    if (m_displayUpdateCallback) {
        m_displayUpdateCallback(succeeded);
    }
}
