/*
 * Draws one prize, made of one or more items, on a button that can open a popup about its spells
 * or gear. Everything starts from initPrizeButton, which clears the old state, adds a picture and
 * the popup text for each item, and then picks the background. The kind and text gathered in
 * m_infoKind and m_infoText decide whether the button takes touches and which popup it opens. The
 * button can be filled again and again, as nothing of the last prize is kept.
 */
#include "tower/PrizeButton.h"

#include "data/content/ShieldData.h"
#include "data/content/WeaponData.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"
#include "shop/ShopManager.h"
#include "tower/Towers.h"

using namespace engine;

namespace {

constexpr std::uint8_t CLAIMED_OPACITY = 127;
/// Between a picture and its amount, as a share of the width that they have.
constexpr float GAP_SHARE = 0.05f;

// Takes the smaller ratio so that the whole picture fits: 200 by 100 in a room of 100 by 100 gives
// 0.5 and not 1.
float scaleToFit(const Node* picture, const Size& room) {
    const Size size = picture->getContentSize();
    return std::min(room.width / size.width, room.height / size.height);
}

void showGear(const ItemData& gear, Node* target) {
    if (Sprite* picture = Utils::loadSpriteSafely(gear.getTexturePath())) {
        const Size room = target->getContentSize();
        picture->setScale(scaleToFit(picture, room));
        picture->setPosition(room.width / 2, room.height / 2);
        target->addChild(picture);
    }
}

void showCounted(const std::string& frame, const DailyBonusItemInfo& item, Node* target) {
    Sprite* picture = Sprite::createWithSpriteFrameName(frame);
    if (!picture) {
        return;
    }
    const Size room = target->getContentSize();
    // A spell picture gets at most half the width, which leaves space for the amount. Currency
    // icons keep their own size.
    if (item.itemType == DailyBonusItemType::Magic) {
        picture->setScale(scaleToFit(picture, Size(room.width / 2, room.height)));
    }
    Label* amount = Label::createWithBMFont("textures/font_zerudar_26_stroke.fnt", Utils::formatNumber(item.amount));
    // The bounding box includes the scale, so this has to come after the scaling above.
    const float pictureWidth = picture->getBoundingBox().size.width;
    const float amountWidth = amount->getContentSize().width;
    const float total = pictureWidth + room.width * GAP_SHARE + amountWidth;
    // Centres picture, gap and amount as one group. In a room 100 wide, a picture of 30 and an
    // amount of 20 make 30 + 5 + 20 = 55. The amount's centre is then at 67.5 and the picture's at
    // 37.5, which leaves 22.5 free on either side.
    amount->setPosition((room.width + total - amountWidth) / 2, room.height / 2);
    picture->setPosition((room.width - total + pictureWidth) / 2, room.height / 2);
    target->addChild(amount);
    target->addChild(picture);
}

// The button variants go with prizes that have information, the same condition under which
// showBase lets touches through.
const char* baseFrame(bool unique, bool hasInformation) {
    if (unique) {
        return hasInformation ? "prizebase_gold_btn.png" : "prizebase_gold.png";
    }
    return hasInformation ? "tower_prize_base_button.png" : "tower_prize_base.png";
}

} // namespace

void PrizeButton::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_button->finalize();
    // Hides the mark until a prize is loaded, as the scene may show it.
    m_claimedNode->setVisible(false);
}

void PrizeButton::initPrizeButton(const PrizeData& prize) {
    showClaimed(false);
    clearItemImages();
    m_infoKind = DailyBonusItemType::Unknown;
    m_infoText.clear();

    // A single item gets the big node. Otherwise the first goes to the top and the later ones to
    // the bottom.
    Node* target = prize.items.size() == 1 ? m_bigNode : m_topNode;
    for (const DailyBonusItemInfo& item : prize.items) {
        getPrizeImage(item, target);
        addInformation(item);
        target = m_bottomNode;
    }
    showBase(prize);
    if (prize.isClaimed()) {
        // Has to come after showBase, which sets the touch handling by the information alone and
        // would make a claimed prize respond to taps again.
        lockUnique();
    }
}

void PrizeButton::getPrizeImage(const DailyBonusItemInfo& item, Node* target) {
    switch (item.itemType) {
    case DailyBonusItemType::SoftCurrency:
        showCounted("currency_sc.png", item, target);
        break;
    case DailyBonusItemType::HardCurrency:
        showCounted("currency_hc.png", item, target);
        break;
    case DailyBonusItemType::Magic:
        // The spell frames must be in the cache before showCounted asks for one by name.
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/spells.plist");
        showCounted(item.itemID + ".png", item, target);
        break;
    case DailyBonusItemType::Weapon:
        showGear(*ZVApp::getShopManager()->getWeaponDataFromID(item.itemID), target);
        break;
    case DailyBonusItemType::Shield:
        showGear(*ZVApp::getShopManager()->getShieldDataFromID(item.itemID), target);
        break;
    // Draws nothing, and addInformation leaves the popup text as it was.
    case DailyBonusItemType::Unknown:
        break;
    }
}

void PrizeButton::clearItemImages() {
    m_bigNode->removeAllChildren();
    m_topNode->removeAllChildren();
    m_bottomNode->removeAllChildren();
}

void PrizeButton::addInformation(const DailyBonusItemInfo& item) {
    switch (item.itemType) {
    case DailyBonusItemType::Magic:
        // Spells are joined by commas, so "a" and then "b" give "a,b". If the text so far is about
        // gear, the spell replaces it.
        m_infoText = m_infoKind == DailyBonusItemType::Magic ? m_infoText + "," + item.itemID : item.itemID;
        break;
    case DailyBonusItemType::Weapon:
        m_infoText = "weapon," + item.itemID;
        break;
    case DailyBonusItemType::Shield:
        m_infoText = "shield," + item.itemID;
        break;
    default:
        // Currency keeps what an earlier item left, so a spell followed by coins still has its
        // popup.
        return;
    }
    m_infoKind = item.itemType;
}

void PrizeButton::showBase(const PrizeData& prize) {
    Towers::showFrameIfLoaded(m_divider, prize.unique ? "prizebase_gold_divide.png" : "tower_prize_base_divide.png");
    m_divider->setVisible(prize.items.size() == 2);
    const bool hasInformation = m_infoKind != DailyBonusItemType::Unknown;
    m_button->setBackgroundSpriteFrameForState(
        SpriteFrameCache::getInstance()->getSpriteFrameByName(baseFrame(prize.unique, hasInformation)));
    m_button->setIgnoringTouches(!hasInformation);
}

// Unclaiming lets touches through even without information, so initPrizeButton does it first and
// leaves the final choice to showBase.
void PrizeButton::showClaimed(bool claimed) {
    m_locked = claimed;
    m_buttonNode->setOpacity(claimed ? CLAIMED_OPACITY : OPAQUE);
    m_claimedNode->setVisible(claimed);
    m_button->setIgnoringTouches(claimed);
}

void PrizeButton::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender == m_button) {
        // Prizes without information ignore touches, so what is not a spell here is gear.
        const Popup::Type type =
            m_infoKind == DailyBonusItemType::Magic ? Popup::Type::MagicInfo : Popup::Type::ItemInfo;
        ZVApp::layerManager()->showPopupNotification(this, type, {}, m_infoText);
    }
}
