/*
 * Runs the shop page that shows the equipped bag and offers the next one in the bag list.
 * setBagData() finds the equipped bag and loads its data and its successor's; setMainPanel() then
 * shows one of three states: for sale, locked, or no further bag. A press buys the next bag
 * through the shop manager, or equips it directly during the first shop tutorial, and both ways
 * end in purchaseFlowDone(). From a successful upgrade until the next setBagData(), m_upgraded
 * marks the loaded records as out of date. Separate methods fit the panel to taller and shorter
 * pages.
 */
#include "shopui/pages/ShopBagNode.h"

#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "engine/scene/Scale9Sprite.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"
#include "shop/ShopManager.h"
#include "shopui/ShopLayer.h"
#include "shopui/ShopLook.h"
#include "shopui/sidebar/ShopSidebarNode.h"
#include "social/SocialServices.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

// Both levels are positions in the bag list, counted from 0.
constexpr std::ptrdiff_t POUCH_ACHIEVEMENT_LEVEL = 10;
constexpr std::ptrdiff_t SATCHEL_ACHIEVEMENT_LEVEL = 20;

// On a tall page the name and the health well stay at the panel's head, the button and what is said about the next
// case at its foot, and the picture comes midway: the parts drawn so high or so low go with them.
constexpr float HEAD_DEPTH = 250;
constexpr float FOOT_HEIGHT = 300;
// The picture and its rays grow with the room between the health well and the button, as far as the panel's width
// holds the rays. Drawn for the design height, they stand a little below the middle of that room; as they grow they
// come up to it, so that the bands of parchment above and below them stay alike.
constexpr float PICTURE_ROOM = 392;
constexpr float MOST_PICTURE_GROWTH = 1.25f;
constexpr float PICTURE_BELOW_MIDDLE = 38;

std::unique_ptr<BagData> loadBag(const ItemInfo& row) {
    auto bag = std::make_unique<BagData>();
    bag->importDataFromPath(row.plist);
    return bag;
}

// The thresholds add up: level 20 posts both achievements, level 10 only the first.
void postAchievements(std::ptrdiff_t level) {
    SocialServices* social = SocialServices::getInstance();
    if (level >= POUCH_ACHIEVEMENT_LEVEL) {
        social->postAchievement(AchievementId::TinyPouch);
    }
    if (level >= SATCHEL_ACHIEVEMENT_LEVEL) {
        social->postAchievement(AchievementId::TinySatchel);
    }
    social->saveAchievementData();
}

} // namespace

bool ShopBagNode::init() {
    m_bagList = ZVApp::getShopManager()->getBagList();
    return Node::init();
}

void ShopBagNode::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_bannerUpgradeLabel->setString(ZVApp::stringForKey("upgrade_your_bag"));
    m_btnUpgradeLabel->setString(ZVApp::stringForKey("btn_upgrade"));
    m_informationLabel->setString(ZVApp::stringForKey("have_mx_bag"));
    m_unlockedTextLabel->setString(ZVApp::stringForKey("clear_next_zone"));
    m_buyBtn->finalize();
    createSpriteAnim();
    createBlast();
}

void ShopBagNode::stretchTo(float height) {
    // Kept from before the resize, because the children are sorted by the height they were drawn
    // for.
    const float drawn = m_mainPanel->getContentSize().height;
    const float growth = height - drawn;
    if (growth <= 0) {
        return;
    }
    m_mainPanel->setContentSize({m_mainPanel->getContentSize().width, height});
    // The growth reaches its limit at 98 extra units, since 1 + 98 / 392 = 1.25. With 49 extra,
    // the picture grows to 1.125 and rise is half of 38, so it moves up 24.5 + 19 = 43.5.
    const float grown = std::min(MOST_PICTURE_GROWTH, 1 + growth / PICTURE_ROOM);
    const float rise = PICTURE_BELOW_MIDDLE * (grown - 1) / (MOST_PICTURE_GROWTH - 1);
    for (Node* part : m_mainPanel->getChildren()) {
        // Backgrounds are recognised by having exactly the panel's drawn height. They are
        // stretched, and moved by their anchor's share of the growth so that their foot stays: at
        // anchor 0.5, growth of 200 lifts them 100.
        if (auto* panel = dynamic_cast<Scale9Sprite*>(part); panel && panel->getContentSize().height == drawn) {
            panel->setPreferredSize({panel->getContentSize().width, height});
            panel->setPositionY(panel->getPositionY() + growth * panel->getAnchorPoint().y);
        } else if (part->getPositionY() >= drawn - HEAD_DEPTH) {
            part->setPositionY(part->getPositionY() + growth);
        } else if (part->getPositionY() >= FOOT_HEIGHT) {
            part->setPositionY(part->getPositionY() + growth / 2 + rise);
            part->setScale(part->getScale() * grown);
        }
    }
}

// A page that is too short shrinks the whole panel evenly: 800 for a panel of 1000 gives a scale
// of 0.8. The content size stays as it was.
void ShopBagNode::adjustNodes(float height) {
    if (const float needed = m_mainPanel->getContentSize().height; height < needed) {
        m_mainPanel->setScale(height / needed);
    }
}

// Gives the world position at the target's height; its x is that of the page's left origin, not
// the target's. The sum takes the panel to hang from its top edge: at position 0, 1000 high and
// scaled by 0.8, its foot is at -800, and a target at 300 lies at -560.
Vec2 ShopBagNode::levelOf(const Node* target) const {
    const float bottom = m_mainPanel->getPositionY() - m_mainPanel->getBoundingBox().size.height;
    return convertToWorldSpace({0, bottom + target->getPositionY() * m_mainPanel->getScaleY()});
}

// The id plays no part: the equipped bag decides what is shown. If that bag is not in the list,
// the panel stays as it was.
void ShopBagNode::setItemData(const std::string& /*id*/) {
    if (setBagData()) {
        setMainPanel();
    }
}

bool ShopBagNode::setBagData() {
    const std::string& equipped = ZVApp::playerData()->getItemInventory()->getEquippedBag();
    auto row = std::ranges::find(m_bagList, equipped, &ItemInfo::itemID);
    if (row == m_bagList.end()) {
        return false;
    }
    // Reading the flag also clears it, so achievements are posted once after an upgrade, not at
    // each refresh, and buttonPressed() takes presses again.
    if (std::exchange(m_upgraded, false)) {
        postAchievements(row - m_bagList.begin());
    }
    m_currentBagInfo = *row;
    m_currentBagData = loadBag(*row);
    // Stays null when the equipped bag is the last one, which is how the other methods know that
    // there is nothing to buy.
    m_nextBagData.reset();
    if (++row != m_bagList.end()) {
        m_nextBagInfo = *row;
        m_nextBagData = loadBag(*row);
    }
    return true;
}

void ShopBagNode::setMainPanel() {
    m_bagNameLabel->setString(m_currentBagData->getName());
    showBagPicture();
    m_currentAmountLabel->setString(std::to_string(m_currentBagData->getCapacity()));

    const bool hasNext = m_nextBagData != nullptr;
    // With no next bag, m_nextBagInfo may still describe an earlier one, so it is not consulted
    // and the state counts as Locked.
    m_unlockState = hasNext ? lockByZone(m_nextBagInfo) : ItemLock::Locked;
    const bool forSale = m_unlockState != ItemLock::Locked;
    m_informationLabel->setVisible(!hasNext);
    m_lockedNode->setVisible(hasNext && !forSale);
    ShopLook::setVisible({m_bannerSet, m_btnSet}, forSale);
    m_buyBtn->setEnabled(hasNext);
    if (forSale) {
        showOffer();
    } else if (hasNext) {
        showLockedOffer();
    }
}

void ShopBagNode::showOffer() {
    const bool forGems = m_unlockState == ItemLock::ForGems;
    // Kept for buttonPressed(), so that the purchase uses the currency whose price is on show.
    m_paymentType = forGems ? PaymentType::hardCurrency : PaymentType::softCurrency;
    // The gain, not the new total: going from 20 to 30 shows 10.
    m_upgradeAmountLabel->setString(std::to_string(m_nextBagData->getCapacity() - m_currentBagData->getCapacity()));
    m_btnPriceLabel->setString(
        Utils::formatNumber(forGems ? m_nextBagInfo.hardCurrencyCost : m_nextBagInfo.softCurrencyCost));
    m_scIcon->setVisible(!forGems);
    m_hcIcon->setVisible(forGems);
}

void ShopBagNode::showLockedOffer() {
    // The page may be refreshed while another layer is active; then there is no sidebar to update.
    if (auto* shop = ZVApp::layerManager()->activeLayer<ShopLayer*>()) {
        shop->getSidebarNode()->updateNotificationBubbles();
    }
    const int coinZone = m_nextBagInfo.softCurrencyZoneUnlock;
    // A negative coin zone means that coins do not unlock the bag, so the gem zone is named; zone
    // 0 counts as a real zone.
    m_unlockedTextLabel->setString(unlockTextFor(coinZone >= 0 ? coinZone : m_nextBagInfo.hardCurrencyZoneUnlock));
}

void ShopBagNode::buttonPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    // The records are a level behind while an upgrade plays.
    if (!m_nextBagData || m_upgraded) {
        return;
    }
    // Stays off until purchaseFlowDone() reports a failure or a refresh of the page sets it anew.
    m_buyBtn->setEnabled(false);
    PlayerData* player = ZVApp::playerData();
    ShopManager* shop = ZVApp::getShopManager();
    // A copy, so that the id stays the same even if setBagData() refills m_nextBagInfo during the
    // calls below.
    const std::string nextId = m_nextBagInfo.itemID;
    if (!player->inTutorialSequence(ZVTutorial::Sequence::FirstShop)) {
        shop->startItemPurchaseFlow(nextId, ItemType::bag, m_paymentType,
                                    guarded(this, &ShopBagNode::purchaseFlowDone));
        return;
    }
    // The tutorial skips the purchase flow, so equipping the bag and loading its data are done
    // here. Both come before purchaseFlowDone(), whose save then includes them.
    player->getItemInventory()->setEquippedBag(nextId);
    player->getBagData()->importDataFromPath(shop->getResourcePathById(nextId));
    player->completeCurrentTutorialSequence();
    purchaseFlowDone(true);
}

void ShopBagNode::purchaseFlowDone(bool success) {
    // A success that only answers a top-up is not a bought bag: there is no upgrade, and the
    // button comes back for another press.
    if (success && !ZVApp::getShopManager()->isTopUpAnswer()) {
        RUReredManager::getInstance()->play("se_purchase");
        PlayerData* player = ZVApp::playerData();
        player->setHealth(static_cast<float>(player->getMaxHealth()));
        player->saveDataLocal();
        // Set before the animation starts, so that a press during it is ignored.
        m_upgraded = true;
        doUpgradeAnimation();
    } else {
        m_buyBtn->setEnabled(true);
    }
    if (m_purchaseDoneCallback) {
        // Passes on the plain result, so a top-up that succeeded is reported as true although no
        // bag was upgraded.
        m_purchaseDoneCallback(success);
    }
}
