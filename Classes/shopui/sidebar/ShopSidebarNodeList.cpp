/*
 * Builds the side bar's list face once, refills it whenever weapons or shields are to be shown,
 * and slides it and the main buttons past each other. changeNodeState reads the shop manager's
 * display mode, so the mode has to be set before the call. The shown and hidden places are
 * recorded at creation, and each slide runs between them. Taps come back from the content through
 * itemSelectedFromScrollContent, and the push and pop pair lets the tutorial silence the items for
 * a while.
 */
#include "engine/Engine.h"
#include "shell/ZVApp.h"
#include "shop/ShopManager.h"
#include "shopui/ShopLook.h"
#include "shopui/sidebar/ShopSidebarItemNode.h"
#include "shopui/sidebar/ShopSidebarNode.h"

#include <iostream>

using namespace engine;
using DisplayMode = ShopManager::DisplayMode;

namespace {

constexpr float SLIDE_SECONDS = 0.6f;
// Marks the slide among a face's actions, so that it can be stopped without touching others.
constexpr int SLIDE_TAG = 1;
constexpr float ITEM_PITCH = 154;
constexpr float HALF_TURN = 180;
/// The shadow at the list's foot reaches further up than the one at its top, so that a tile which only begins to show
/// there fades into it and reads as more to come.
constexpr float FOOT_SHADOW_STRETCH = 2.5f;

/// A slide outlasts the cross-fade that holds input back, so it replaces one that is still under way.
void slide(Node* face, const Vec2& to, CallFunc* done = nullptr) {
    // The closing call is part of the stopped sequence, so a slide that is replaced never makes
    // it. Whatever has to happen at the end must be done by the slide that takes over.
    face->stopActionByTag(SLIDE_TAG);
    auto* move = EaseExponentialInOut::create(MoveTo::create(SLIDE_SECONDS, to));
    face->runAction(tagged(Sequence::create(move, done), SLIDE_TAG));
}

} // namespace

// Has to be called while the face stands at its shown place. A face at x 800 that is 240 wide
// hides at x 1040, one width to the right.
ShopSidebarNode::Slide ShopSidebarNode::slideOf(const Node* face) {
    return {face->getPosition(), face->getPosition() + Vec2(face->getBoundingBox().size.width, 0)};
}

void ShopSidebarNode::createItemScrollNode() {
    m_content = ShopSidebarScrollContent::create();
    m_content->setSelectionCallback(guarded(this, &ShopSidebarNode::itemSelectedFromScrollContent));

    m_scrollView = ShopScrollView::create(m_listSize, m_content);
    m_scrollView->setContainer(m_content);
    m_scrollView->setDirection(ScrollView::Direction::Vertical);
    m_scrollView->updateInset();
    // The container's lowest offset brings the top of the column into view.
    m_scrollView->setContentOffset({0, m_scrollView->minContainerOffset().y});

    m_listHolder = Node::create();
    m_listHolder->setPosition(m_contentAnchor->getPosition());
    m_listHolder->setAnchorPoint(Vec2::ANCHOR_TOP_LEFT);
    m_listHolder->setContentSize(m_listSize);
    m_listHolder->addChild(m_scrollView);
    addScrollShadows();
    // Stays hidden until setItemScrollViewData fills it.
    m_listHolder->setVisible(false);
    addChild(m_listHolder);
    // Has to be set before items are added, since each item's buttons are given the window when
    // the item is created.
    m_content->setWindow(m_listHolder);

    // Read after the holder has its position and size, as the width decides how far it slides.
    m_listSlide = slideOf(m_listHolder);
    m_buttonsSlide = slideOf(m_mainBtnSet);
}

void ShopSidebarNode::addScrollShadows() {
    Sprite* top = Sprite::createWithSpriteFrameName("shop_sidebar_scroll_shadow.png");
    if (!top) {
        return;
    }
    top->setAnchorPoint(Vec2::ANCHOR_TOP_LEFT);
    top->setPosition(0, m_listSize.height);
    // Added after the scroll view, so it is drawn over the items.
    m_listHolder->addChild(top);

    Sprite* foot = Sprite::createWithSpriteFrame(top->getSpriteFrame());
    foot->setName("listFoot");
    foot->setRotation(HALF_TURN);
    foot->setScaleY(FOOT_SHADOW_STRETCH);
    // The sprite is placed by its middle, so half its stretched height rests its lower edge on the
    // list's foot. A picture 20 high becomes 50 and is placed at 25.
    foot->setPosition(m_listSize.width / 2, foot->getBoundingBox().size.height / 2);
    m_listHolder->addChild(foot);
    m_scrollView->setFoot(foot);
}

void ShopSidebarNode::changeNodeState(bool animate) {
    switch (ZVApp::getShopManager()->getDisplayMode()) {
    case DisplayMode::Menu:
        // The way back to the menu is always a slide, whatever animate says.
        animateToMainBtnSetNode();
        return m_headerLabel->setString(ZVApp::stringForKey("btn_menu"));
    case DisplayMode::Weapon:
        return showList("btn_weapon", animate);
    case DisplayMode::Shield:
        return showList("btn_shield", animate);
    case DisplayMode::Bag:
    case DisplayMode::Special:
        // Bags and specials have no list here, so the bar stays as it is.
        return;
    }
    std::cerr << "ERROR >> There is no such ShopSidebarNode type. \n";
}

void ShopSidebarNode::showList(const char* headerKey, bool animate) {
    // The list is filled before it moves, so that it slides in complete.
    setItemScrollViewData();
    if (animate) {
        animateToNextNode();
    } else {
        setNextNode();
    }
    m_headerLabel->setString(ZVApp::stringForKey(headerKey));
}

void ShopSidebarNode::setItemScrollViewData() {
    const ShopManager* shop = ZVApp::getShopManager();
    m_listHolder->setVisible(true);
    // The order counts. Old items go before new ones come, the positions then give the content its
    // height, and the inset, offset and foot shadow are worked out from that height.
    m_content->cleanupContent();
    // Any mode but Weapon gives shields here, so this is called just for the two list modes. While
    // swapping, the list holds owned items alone.
    m_content->addItems(shop->getDisplayMode() == DisplayMode::Weapon ? ItemType::weapon : ItemType::shield,
                        shop->getShopMode() == ShopManager::ShopMode::Swap);
    m_content->updateContentPositions();
    m_scrollView->updateInset();
    resetScrollViewOffset(0);
    m_scrollView->refreshFoot();
}

void ShopSidebarNode::resetScrollViewOffset(int index) {
    // Each index moves the column up by one pitch. With a lowest offset of -400, index 0 gives
    // -400 and index 2 gives -400 + 308 = -92.
    m_scrollView->setContentOffset({0, m_scrollView->minContainerOffset().y + ITEM_PITCH * static_cast<float>(index)},
                                   true);
}

void ShopSidebarNode::animateToNextNode() {
    // The buttons stay deaf after this slide too; the slide back to the menu wakes them.
    setMainButtonsTouchable(false);
    m_listHolder->setVisible(true);
    m_listHolder->setPosition(m_listSlide.hidden);
    // Once the buttons are off the screen, setNextNode hides them and puts both faces exactly in
    // place. The unanimated change calls it directly for the same end state.
    slide(m_mainBtnSet, m_buttonsSlide.hidden, CallFunc::create(this, &ShopSidebarNode::setNextNode));
    slide(m_listHolder, m_listSlide.shown);
}

void ShopSidebarNode::setNextNode() {
    m_mainBtnSet->setPosition(m_buttonsSlide.hidden);
    m_mainBtnSet->setVisible(false);
    m_listHolder->setPosition(m_listSlide.shown);
    m_listHolder->setVisible(true);
}

void ShopSidebarNode::animateToMainBtnSetNode() {
    setMainButtonsTouchable(false);
    // setNextNode hid the buttons, so they are shown again before they slide in.
    m_mainBtnSet->setVisible(true);
    slide(m_mainBtnSet, m_buttonsSlide.shown, CallFunc::create(this, &ShopSidebarNode::animationBackToMainBtnDone));
    slide(m_listHolder, m_listSlide.hidden);
}

void ShopSidebarNode::animationBackToMainBtnDone() {
    setMainButtonsTouchable(true);
    m_listHolder->setVisible(false);
    m_listHolder->setPosition(m_listSlide.hidden);
}

void ShopSidebarNode::setItemSelected(const std::string& itemID) {
    if (ZVApp::getShopManager()->getDisplayMode() != DisplayMode::Bag) {
        m_content->setItemSelected(itemID);
    }
}

void ShopSidebarNode::itemSelectedFromScrollContent(const std::string& itemID, int /*positionID*/) {
    // An item put on the page for the player, by a tap or by the lesson, has been seen.
    for (ShopSidebarItemNode* item : m_content->getItemNodes()) {
        if (item->getItemID() == itemID) {
            // Marked before the callback runs, so that its receiver already finds the item seen in
            // the inventory.
            item->markSeen();
        }
    }
    if (m_itemSelectedCallback) {
        m_itemSelectedCallback(itemID);
    }
}

void ShopSidebarNode::pushItemNodesInactive() {
    // Restores an earlier push first. Otherwise a second push would save the items as inactive,
    // and the pop would leave them dead.
    popItemNodesInactive();
    // A list that is held still in the middle of a drag hears no end of it, and would keep its items dead.
    if (m_scrollView) {
        m_scrollView->releaseItems();
    }
    for (ShopSidebarItemNode* item : m_content->getItemNodes()) {
        m_savedActivity.push_back(item->isActive());
        item->setActive(false);
    }
}

void ShopSidebarNode::popItemNodesInactive() {
    const auto& items = m_content->getItemNodes();
    // States are matched by index, and the list may have been rebuilt since the push. With five
    // saved states and three items, the first three are used.
    for (std::size_t i = 0; i < std::min(items.size(), m_savedActivity.size()); ++i) {
        items[i]->setActive(m_savedActivity[i]);
    }
    // Makes a further pop do nothing.
    m_savedActivity.clear();
}
