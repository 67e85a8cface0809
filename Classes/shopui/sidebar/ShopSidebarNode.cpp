/*
 * Builds the side bar's front face, the four main buttons with titles, locks and badges, and turns
 * a press into a report to the owner. Loading runs in a fixed order: titles, sizes, positions,
 * locks, the hidden list and at last the badges, as later steps read what earlier ones set. A
 * press makes the buttons deaf at once; they hear again when the menu has slid back, an alert
 * closes, the bar is enabled or the press led nowhere.
 */
#include "shopui/sidebar/ShopSidebarNode.h"

#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "engine/Engine.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/util/ZVPrint.h"
#include "shop/ShopManager.h"
#include "shopui/ItemLock.h"
#include "shopui/ShopLook.h"

#include <algorithm>

using namespace engine;
using DisplayMode = ShopManager::DisplayMode;

namespace {

// addTitle gives the label this name so that setMenuBtnLocked can find it again among the button's
// children.
constexpr const char* TITLE_NAME = "title";
constexpr float TITLE_SIZE = 30;
constexpr Color3B TITLE_COLOR(210, 210, 210);
// Above the default order of 0 used for the locked banner, words and padlock, so that these cannot
// cover the title.
constexpr int TITLE_Z = 50;

constexpr float LOCKED_TITLE_LIFT = 25;
constexpr Vec2 LOCKED_BANNER_OFFSET(0, -12);
constexpr Vec2 LOCKED_TEXT_OFFSET(0, -10);
constexpr Vec2 PADLOCK_OFFSET(3, -42);
constexpr float LOCKED_TEXT_SIZE = 20;
constexpr float LEAST_BANNER_SCALE = 0.92f;
constexpr Color3B LOCKED_TEXT_STROKE(134, 119, 104);
constexpr const char* FULL_SHOP_ZONE = "2";

bool isSwapping() {
    return ZVApp::getShopManager()->getShopMode() == ShopManager::ShopMode::Swap;
}

// Half the content size is the button's middle, so offsets count from there and not from its
// corner. A null part, such as a sprite that could not be created, is skipped.
void addToButton(ZVControlButton* button, Node* part, const Vec2& offset, int z = 0) {
    if (part) {
        part->setPosition(Vec2(button->getContentSize() / 2) + offset);
        button->addChild(part, z);
    }
}

void addTitle(ZVControlButton* button, const char* key) {
    Label* title = ShopLook::createStrokedLabel(ZVApp::stringForKey(key), TITLE_SIZE, TITLE_COLOR);
    title->setName(TITLE_NAME);
    addToButton(button, title, Vec2::ZERO, TITLE_Z);
    // Without this the title would keep its full opacity while the button fades.
    button->setCascadeOpacityEnabled(true);
}

void showCount(NotificationBubble* bubble, std::size_t count) {
    bubble->setAmount(static_cast<int>(count));
    bubble->setVisible(count > 0);
}

// Finds the equipped bag and tests the one listed after it. With bags A, B, C and B equipped, C is
// tested; with C equipped, or a bag that is not listed, the answer is false. The first comparison
// with the end has to come before the step forward.
bool isNextBagUnlocked() {
    const std::vector<ItemInfo> bags = ZVApp::getShopManager()->getBagList();
    auto bag = std::ranges::find(bags, ZVApp::playerData()->getItemInventory()->getEquippedBag(), &ItemInfo::itemID);
    return bag != bags.end() && ++bag != bags.end() && lockByZone(*bag) != ItemLock::Locked;
}

} // namespace

void ShopSidebarNode::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_shop.plist");
    addTitle(m_weaponBtn, "btn_weapon");
    addTitle(m_shieldBtn, "btn_shield");
    addTitle(m_bagBtn, "btn_bag");
    addTitle(m_specialBtn, "btn_special");
    getButtons().finalize();
    // The list's scroll view and its holder are built from this size, so it is set before
    // createItemScrollNode runs.
    m_listSize = ShopLook::stretchToScreen(m_contentAnchor);
    // Comes before updateMainButtons, which may copy the bag button's final height to the special
    // button.
    spreadMainButtons();
    updateMainButtons();
    createItemScrollNode();
    // Comes after updateMainButtons, because the bag's badge depends on whether its button is
    // visible.
    updateNotificationBubbles();
}

/// Level with the front page's tiles, and each badge keeps to its button's corner.
void ShopSidebarNode::spreadMainButtons() {
    const std::pair<Node*, Node*> rows[] = {{m_weaponBtn, m_weaponBubble},
                                            {m_shieldBtn, m_shieldBubble},
                                            {m_bagBtn, m_bagBubble},
                                            {m_specialBtn, m_specialBubble}};
    const float scale = ShopLook::menuButtonScale();
    int row = 0;
    for (const auto& [button, bubble] : rows) {
        // A smaller button keeps its right edge at the set's edge, where the lessons measure it from.
        const Rect drawn = button->getBoundingBox();
        // Taken before the scale changes, since the badge's distance is measured from the button's
        // old middle.
        const Vec2 middle(drawn.getMidX(), drawn.getMidY());
        button->setScale(button->getScale() * scale);
        // Say a centred button covers x 0 to 200 and the scale is 0.8. It shrinks to 20 to 180, so
        // the shift is 20 and the right edge is back at 200. The row number runs from 0 to 3 and
        // sets how far down each button goes.
        const Vec2 shift(drawn.getMaxX() - button->getBoundingBox().getMaxX(), -ShopLook::menuRowDrop(row++));
        button->setPosition(button->getPosition() + shift);
        // Scales the badge's distance from the middle and then moves it along with the button.
        // With the middle at 100, the badge at 190, scale 0.8 and shift 20, it lands at 100 + 72 +
        // 20 = 192.
        bubble->setPosition(middle + (bubble->getPosition() - middle) * scale + shift);
    }
}

void ShopSidebarNode::updateMainButtons() {
    const PlayerData* player = ZVApp::playerData();
    setMenuBtnLocked(player->hasShopFullyEnabled(), m_shieldBtn);
    setMenuBtnLocked(player->hasShopFullyEnabled(), m_specialBtn);
    ShopLook::setVisible({m_shieldBubble, m_specialBubble}, player->hasShopFullyEnabled());
    if (isSwapping()) {
        ShopLook::setVisible({m_bagBtn, m_bagBubble}, false);
        // The special button takes the row that the hidden bag button leaves empty.
        m_specialBtn->setPositionY(m_bagBtn->getPositionY());
    } else {
        // The bag depends on the shop being enabled, an earlier test than the fully enabled shop
        // that shields and specials wait for.
        m_bagBtn->setEnabled(player->hasShopEnabled());
        m_bagBubble->setVisible(player->hasShopEnabled());
    }
}

// Meant to run once for a button. A second locked call would lift the title by another 25 and add
// a second banner and padlock, and a later unlocked call does not take the locked look away.
void ShopSidebarNode::setMenuBtnLocked(bool unlocked, ZVControlButton* button) {
    if (unlocked) {
        button->setEnabled(true);
        return;
    }
    // The button ignores touches but stays in its normal state, because the locked picture is set
    // for that state.
    button->setIgnoringTouches(true);
    Node* title = button->getChildByName(TITLE_NAME);
    title->setPositionY(title->getPositionY() + LOCKED_TITLE_LIFT);
    button->setBackgroundSpriteFrameForState(
        SpriteFrameCache::getInstance()->getSpriteFrameByName("locked_btn_menu.png"), ZVControlButton::State::Normal);

    const std::string text =
        ZVPrint::stringWithFormat(ZVApp::stringForKey("shop_side_btn_locked_fmt").c_str(), FULL_SHOP_ZONE);
    // The zone's words keep their size on a button that a short screen makes smaller, so that they stay legible, and
    // their plate shrinks no more than they leave room for.
    const float shrunk = ShopLook::menuButtonScale();
    Sprite* banner = Sprite::createWithSpriteFrameName("locked_banner.png");
    if (banner) {
        // The banner also inherits the button's scale, so this divides it out. At 0.8 its own
        // scale is 0.92 / 0.8 = 1.15, which shows it at 0.92; at 0.95 the quotient is 1 and it
        // shrinks with the button.
        banner->setScale(std::max(shrunk, LEAST_BANNER_SCALE) / shrunk);
    }
    Label* words = ShopLook::createStrokedLabel(text, LOCKED_TEXT_SIZE, Color3B::BLACK, LOCKED_TEXT_STROKE);
    // Cancels the button's scale: 0.8 times 1.25 is 1.
    words->setScale(1 / shrunk);
    addToButton(button, banner, LOCKED_BANNER_OFFSET);
    addToButton(button, words, LOCKED_TEXT_OFFSET);
    addToButton(button, Sprite::createWithSpriteFrameName("small_lock.png"), PADLOCK_OFFSET);
}

void ShopSidebarNode::updateNotificationBubbles() {
    const PlayerItemInventory* inventory = ZVApp::playerData()->getItemInventory();
    showCount(m_weaponBubble, inventory->getNewWeapons().size());
    showCount(m_shieldBubble, inventory->getNewShields().size());
    // The bag's badge counts at most one, and a bag button hidden for swapping gets none.
    showCount(m_bagBubble, isNextBagUnlocked() && m_bagBtn->isVisible() ? 1 : 0);
    m_specialBubble->setAmount(0);
    m_specialBubble->setVisible(true);
}

void ShopSidebarNode::setMainButtonsTouchable(bool touchable) {
    ButtonGroup{m_weaponBtn, m_bagBtn}.setIgnoringTouches(!touchable);
    // These two also stay deaf while the shop is not fully enabled. Otherwise turning touches back
    // on after a slide would open the locked buttons.
    ButtonGroup{m_shieldBtn, m_specialBtn}.setIgnoringTouches(!touchable ||
                                                              !ZVApp::playerData()->hasShopFullyEnabled());
}

void ShopSidebarNode::setEnabled(bool enabled) {
    setMainButtonsTouchable(enabled);
    m_content->setEnabled(enabled);
}

void ShopSidebarNode::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    // Done before anything is reported, so that a second tap cannot land while the bar is changing
    // its face.
    setMainButtonsTouchable(false);
    RUReredManager::getInstance()->play("se_menu_tab_change");
    const DisplayMode shown = ZVApp::getShopManager()->getDisplayMode();
    if (sender == m_weaponBtn) {
        report(ShopSidebarBtnType::Weapons);
    } else if (sender == m_shieldBtn) {
        report(ShopSidebarBtnType::Shields);
    } else if (sender == m_bagBtn && isSwapping()) {
        ZVApp::layerManager()->showAlertNotification(this, Popup::AlertType::BagNotAvailable,
                                                     guarded(this, &ShopSidebarNode::alertClosed));
    } else if (sender == m_bagBtn && shown != DisplayMode::Bag) {
        report(ShopSidebarBtnType::Bags);
    } else if (sender == m_specialBtn && shown != DisplayMode::Special) {
        report(ShopSidebarBtnType::Specials);
    } else {
        // Nothing was opened, for instance because Bag was tapped while the bags are already
        // shown. No slide or alert will follow to turn the buttons back on, so it is done here.
        setMainButtonsTouchable(true);
    }
}

void ShopSidebarNode::report(ShopSidebarBtnType type) const {
    if (m_mainButtonCallback) {
        m_mainButtonCallback(type);
    }
}

Vec2 ShopSidebarNode::getMainBtnPos(ShopSidebarBtnPos which) const {
    // The order has to follow the enum's values, 0 for weapons to 3 for specials, because the
    // value is the index. Any other value makes at() throw.
    const std::array<const Node*, 4> buttons = {m_weaponBtn, m_shieldBtn, m_bagBtn, m_specialBtn};
    const Node* button = buttons.at(static_cast<std::size_t>(which));
    // Relies on the set being placed by its top right corner and on the button's right edge
    // touching the set's. With the set at (500, 600) and 400 high, and a button 200 wide at height
    // 300, the distance is (200, 100) and the point is (300, 500) before it is turned into world
    // coordinates.
    const Vec2 fromCorner(button->getBoundingBox().size.width,
                          m_mainBtnSet->getBoundingBox().size.height - button->getPositionY());
    return convertToWorldSpace(m_mainBtnSet->getPosition() - fromCorner);
}
