/*
 * Takes one reward from the zone session's queue, announces it, and on acceptance flies a copy of
 * its picture to the place in the HUD that counts it. setupPopup() picks the texts and the picture
 * and stores where the flight will end; buttonPressed() uses both later. The flying nodes belong
 * to the HUD and not to the popup, so they outlive it. The HUD's counters are refreshed only once
 * the picture has landed.
 */
#include "map/hud/LootPopup.h"

#include "data/PlayerData.h"
#include "data/content/ZoneData.h"
#include "engine/Engine.h"
#include "map/hud/HUDLayer.h"
#include "map/hud/MapUI.h"
#include "map/hud/ZoneHealth.h"
#include "map/panels/ZoneItem.h"
#include "map/session/ZoneSessionData.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/popups/PopupFactory.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVCrypto.h"
#include "shell/widgets/SparkleAnimation.h"
#include "shop/ShopManager.h"

#include <cfloat>
#include <cmath>
#include <iostream>

using namespace engine;
using ZoneSession::RewardType;

namespace {

// The constructor of this static object does the registering, so it is needed although nothing
// else mentions it.
const PopupRegistration registration(Popup::Type::Loot, &LootPopup::createCCB);

constexpr int ACCEPTED = 1;
constexpr float FLIGHT_TIME = 0.75f;
constexpr float FLIGHT_Z = 10;
constexpr float SHRINK_DELAY = 0.15f;
constexpr float LANDING_SCALE = 0.5f;
// 60% of full opacity (153 of 255).
constexpr std::uint8_t LANDING_OPACITY = 153;
/// The size of the coins' amount, which a treasure's count shows at too, though its font is drawn smaller.
constexpr float AMOUNT_SIZE = 40;
// A count drawn at 35 needs a scale of 40 / 35, about 1.14, to look like 40. Inside a burst scaled
// by 2 it gets half of that, about 0.57.
constexpr float TREASURE_COUNT_SIZE = 35;

struct TextKeys {
    const char* header;
    const char* footer;
};

/// The kinds of reward that this popup announces.
const std::map<RewardType, TextKeys> TEXTS = {
    {RewardType::Weapon, {"loot_weapon_header", "loot_weapon_footer"}},
    {RewardType::Shield, {"loot_shield_header", "loot_shield_footer"}},
    {RewardType::RefillCoin, {"loot_refillchip_header", "loot_refillchip_footer"}},
    {RewardType::Energy, {"loot_energy_header", "loot_energy_footer"}},
    {RewardType::Coins, {"loot_coins_header", "loot_coins_footer"}},
    {RewardType::Gems, {"loot_gems_header", "loot_gems_footer"}},
    {RewardType::GoldTreasure, {"loot_treasure_header", "loot_treasure_footer"}},
    {RewardType::SilverTreasure, {"loot_treasure_header", "loot_treasure_footer"}},
    {RewardType::BronzeTreasure, {"loot_treasure_header", "loot_treasure_footer"}},
    {RewardType::GateKey, {"loot_shopkey_header", "loot_shopkey_footer"}},
};

// For these kinds the queued value is a resource id and not an amount.
bool isEquipment(RewardType type) {
    return type == RewardType::Weapon || type == RewardType::Shield;
}

Vec2 worldPosition(const Node* node) {
    return node->convertToWorldSpaceAR(Vec2::ZERO);
}

// Relies on the child's anchor being its middle, as it is for a sprite by default.
void addCentred(Node* parent, Node* child) {
    child->setPosition(parent->getContentSize() / 2);
    parent->addChild(child);
}

// Expects an anchor on the left edge, so that the text begins where the picture ends. On a picture
// of 80 by 60, ANCHOR_MIDDLE_LEFT puts it at (80, 30) and ANCHOR_BOTTOM_LEFT at (80, 0).
Label* addCaption(Sprite* picture, const char* font, const std::string& text, const Vec2& anchor) {
    Label* caption = Label::createWithBMFont(font, text, TextHAlignment::Right);
    const Size& size = picture->getContentSize();
    caption->setColor(Color3B::BLACK);
    caption->setAnchorPoint(anchor);
    caption->setPosition(size.width, size.height * anchor.y);
    picture->addChild(caption);
    return caption;
}

/// Where the HUD counts that kind of reward, once a retracted panel has come back.
Vec2 flightTarget(RewardType type) {
    const HUDLayer* hud = ZVApp::layerManager()->getHUD();
    // The way a side panel moves when it opens. It is added for the chest on the left and
    // subtracted for the gauge on the right, which moves the other way.
    const Vec2 sideTravel = MapUI::INFO_PANEL_END - MapUI::INFO_PANEL_START;
    if (type == RewardType::RefillCoin) {
        const ZoneHealth* gauge = hud ? hud->getZoneHealth() : nullptr;
        const Vec2 chip = gauge ? worldPosition(gauge->getRefillChipIcon()) : Vec2::ZERO;
        // Beyond the right edge means that the gauge is retracted. On a screen 1000 wide, a chip
        // at 1050 with a travel of 200 is aimed at 850.
        return chip.x > ZVApp::screenSize().width ? chip - sideTravel : chip;
    }
    const MapUI* bar = hud ? hud->getMapUI() : nullptr;
    if (!bar) {
        return Vec2::ZERO;
    }
    if (type == RewardType::Energy) {
        const Vec2 icon = worldPosition(bar->getEnergyIconAnchor());
        const Vec2 travel = MapUI::ENERGY_PANEL_END - MapUI::ENERGY_PANEL_START;
        return icon.y >= ZVApp::screenSize().height ? icon + travel : icon;
    }
    const Vec2 chest = worldPosition(bar->getNodeAnchor("treasure"));
    // At or left of the screen edge, the bar's panel is retracted. All kinds other than chips and
    // energy end up at this chest.
    return chest.x < FLT_EPSILON ? chest + sideTravel : chest;
}

// The config holds the end, then the two control points. On a screen 1000 wide, a flight from
// (100, 100) to (500, 400) is not steep, so the lift is 150 and the controls are (100, 250) and
// (300, 400): it rises first, then comes in from the side. A downward flight sets off sideways and
// drops onto its target from above. Steep flights use the full height as lift.
BezierConfig flightCurve(const Vec2& start, const Vec2& end) {
    const Vec2 way = end - start;
    const bool steep = std::abs(way.x) < ZVApp::screenSize().width / 4;
    const Vec2 lift(0, steep ? std::abs(way.y) : std::abs(way.y) / 2);
    const Vec2 halfAcross(way.x / 2, 0);
    if (way.y > 0) {
        return {end, start + lift, end - halfAcross};
    }
    return {end, start + halfAcross, end + lift};
}

/// A landing counts in: the treasure total, and the chips held (a chip flies to the gauge's badge).
void refreshLootBadges() {
    const HUDLayer* hud = ZVApp::layerManager()->getHUD();
    if (MapUI* bar = hud->getMapUI()) {
        bar->updateTreasureTotal();
    }
    if (ZoneHealth* gauge = hud->getZoneHealth()) {
        gauge->refreshChipCount();
    }
}

} // namespace

bool LootPopup::init() {
    m_type = Popup::Type::Loot;
    return PopupBase::init();
}

void LootPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_acceptButton->enableExitOnBackButton();
    m_acceptButton->finalize();
}

// Returns false for a reward that can't be shown: one without texts, or equipment whose id the
// shop doesn't know. An empty queue is not a failure.
bool LootPopup::setupPopup() {
    // Coming back to the top from under another popup must not take a second reward.
    if (m_dataLoaded) {
        return true;
    }
    // All optional parts start hidden, so each show method need only turn on its own.
    m_treasureSprite->setVisible(false);
    m_quantityLabel->setVisible(false);
    m_starburst->setVisible(false);

    RewardType type = RewardType::None;
    Value value;
    if (!ZVApp::playerData()->getZoneSessionData()->getNextQueuedReward(type, value)) {
        return true;
    }
    // This only logs; the lookup in TEXTS is what turns away a kind without texts.
    if (type > RewardType::GateKey) {
        std::cerr << "LootPopup#setupPopup:330: WARNINGS >> This better not be hit.\n";
    }
    const auto texts = TEXTS.find(type);
    if (texts == TEXTS.end() || (isEquipment(type) && !ZVApp::getShopManager()->getResourceById(value.asString()))) {
        return false;
    }

    // Set only after the checks, so a rejected reward doesn't count as loaded.
    m_dataLoaded = true;
    // Must be known before showReward(), whose helpers print it. Equipment and keys carry no
    // amount and count as one.
    m_quantity = isEquipment(type) || type == RewardType::GateKey ? 1 : value.asInt();
    m_header->setString(ZVApp::stringForKey(texts->second.header));
    m_footer->setString(ZVApp::stringForKey(texts->second.footer));
    if (Sprite* picture = showReward(type, value)) {
        m_flyPicture = picture;
        m_flyTarget = flightTarget(type);
    }
    // Comes after showReward(), because the header's place depends on whether the treasure figure
    // was made visible.
    layOutTexts();
    return true;
}

// Returns the sprite that will fly, or null if there is none; the texts are shown either way. A
// single refill chip shows no count, while energy shows its count even for one.
Sprite* LootPopup::showReward(RewardType type, const Value& value) {
    const ZoneData* zone = ZVApp::playerData()->getZoneData();
    switch (type) {
    case RewardType::Weapon:
    case RewardType::Shield:
        return showItem(type, value.asString());
    case RewardType::RefillCoin:
        return showCounted("textures/refillchip_lg.png", m_quantity > 1);
    case RewardType::Energy:
        return showCounted("textures/icon_energy.png", true);
    case RewardType::Coins:
        return showCurrency("currency_sc_lg.png");
    case RewardType::Gems:
        return showCurrency("currency_hc_lg.png");
    case RewardType::GoldTreasure:
        return showTreasure(zone->getGoldSpriteFrame());
    case RewardType::SilverTreasure:
        return showTreasure(zone->getSilverSpriteFrame());
    case RewardType::BronzeTreasure:
        return showTreasure(zone->getBronzeSpriteFrame());
    case RewardType::GateKey:
        return showTile(ZoneItem::SHOP_KEY_TYPE, Sprite::createWithSpriteFrameName("shop_key.png"), "Shop Key");
    default:
        return nullptr;
    }
}

// setupPopup() has already made sure that the id is known, so the resource is used without a
// check.
Sprite* LootPopup::showItem(RewardType type, const std::string& id) {
    const ValueMap item = ZVCrypto().loadEncryptedValueMapFromFile(ZVApp::getShopManager()->getResourceById(id)->plist);
    return showTile(type == RewardType::Weapon ? ItemType::weapon : ItemType::shield,
                    Utils::loadSpriteSafely(item.getString("texture")), item.getString("name"));
}

Sprite* LootPopup::showTile(ItemType type, Sprite* picture, const std::string& name) {
    ZoneItem* tile = picture ? ZoneItem::createWithData(type, picture, name, Size::ZERO, false, false) : nullptr;
    if (!tile) {
        return nullptr;
    }
    addCentred(m_item, tile);
    // The image inside the tile and not the tile itself, so that only the picture flies.
    return tile->getImage();
}

Sprite* LootPopup::showCounted(const char* file, bool withQuantity) {
    Sprite* picture = Sprite::create(file);
    if (picture) {
        // With a count, the picture goes to the left-hand slot to leave room for the label; alone,
        // it takes the middle.
        addCentred(withQuantity ? m_leftAligned : m_centered, picture);
    }
    m_quantityLabel->setString("x " + std::to_string(m_quantity));
    m_quantityLabel->setVisible(withQuantity);
    return picture;
}

Sprite* LootPopup::showCurrency(const char* frame) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_common.plist");
    Sprite* picture = Sprite::createWithSpriteFrameName(frame);
    if (!picture) {
        return nullptr;
    }
    const Label* amount = addCaption(picture, "textures/font_zerudar_40.fnt", " " + Utils::formatNumber(m_quantity),
                                     Vec2::ANCHOR_MIDDLE_LEFT);
    addCentred(m_centered, picture);
    // Centres picture and amount as a pair. With a picture 80 wide and an amount 60 wide, the pair
    // reaches 60 further right than the picture, so it moves 30 to the left.
    picture->setPositionX(picture->getPositionX() - amount->getContentSize().width / 2);
    return picture;
}

Sprite* LootPopup::showTreasure(const std::string& frame) {
    m_treasureSprite->setVisible(true);
    m_starburst->setVisible(true);
    m_starburst->removeAllChildren();
    Sprite* picture = Sprite::createWithSpriteFrameName(frame);
    if (!picture) {
        return nullptr;
    }
    if (m_quantity > 1) {
        Label* count = addCaption(picture, "textures/font_zerudar_35.fnt", "x" + Utils::formatNumber(m_quantity),
                                  Vec2::ANCHOR_BOTTOM_LEFT);
        // The burst enlarges the figure to fill its rays; the count keeps the size of the other amounts.
        count->setScale(AMOUNT_SIZE / TREASURE_COUNT_SIZE / m_starburst->getScale());
    }
    addCentred(m_starburst, picture);
    return picture;
}

// The header is centred only when no treasure figure is shown; beside the figure it keeps its
// place. Setting the width makes long texts wrap inside the container.
void LootPopup::layOutTexts() {
    const float width = m_container->getContentSize().width;
    if (!m_treasureSprite->isVisible()) {
        m_header->setPositionX(width / 2);
    }
    for (Label* label : {m_header.get(), m_footer.get()}) {
        label->setWidth(width);
        label->setAlignment(TextHAlignment::Center);
    }
}

void LootPopup::buttonPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    RUReredManager::getInstance()->play("se_decide");
    Sprite* copy = nullptr;
    Vec2 start;
    if (m_flyPicture) {
        // A copy flies because the original belongs to the popup. It is made from the sprite frame
        // alone, so an amount attached to the picture stays behind.
        copy = Sprite::createWithSpriteFrame(m_flyPicture->getSpriteFrame());
        start = worldPosition(m_flyPicture);
    }
    createMovingLootSequence(copy, start, m_flyTarget);
    // The flight is set up and the button disabled before the callback runs, since the callback
    // may close the popup.
    m_acceptButton->setEnabled(false);
    doCallback(ACCEPTED);
}

void LootPopup::createMovingLootSequence(Sprite* picture, const Vec2& start, const Vec2& end) {
    // Comes before the early return, so the queue is tidied even when there is nothing to fly.
    ZVApp::playerData()->getZoneSessionData()->removeOldQueuedEntries();
    HUDLayer* hud = ZVApp::layerManager()->getHUD();
    if (!picture || !hud) {
        return;
    }
    constexpr float sparkleTime = SparkleAnimation::duration();

    // The carrier follows the curve while the picture on it shrinks and fades, so the sparkle,
    // another child of the carrier, is not shrunk with it. The world positions are used directly
    // as positions in the HUD, which holds while the HUD sits unscaled at the origin.
    Node* carrier = Node::create();
    carrier->setPosition(start);
    carrier->setGlobalZOrder(FLIGHT_Z);
    hud->addChild(carrier);
    carrier->runAction(Sequence::create(BezierTo::create(FLIGHT_TIME, flightCurve(start, end)),
                                        DelayTime::create(sparkleTime), RemoveSelf::create()));

    // 0.75 - 0.15 = 0.6 s, so the shrinking ends just as the carrier lands.
    constexpr float shrinkTime = FLIGHT_TIME - SHRINK_DELAY;
    carrier->addChild(picture);
    // After landing, the picture vanishes within half the sparkle's time and then the counters are
    // refreshed. That must stay shorter than the carrier's closing delay, because RemoveSelf takes
    // the picture and its remaining actions with it.
    picture->runAction(Sequence::create(
        DelayTime::create(SHRINK_DELAY),
        Spawn::create(FadeTo::create(shrinkTime, LANDING_OPACITY), ScaleTo::create(shrinkTime, LANDING_SCALE)),
        ScaleTo::create(sparkleTime / 2, 0), CallFunc::create(refreshLootBadges)));

    // The sparkle is an extra: without it the flight and the refresh still take place. It waits
    // out the flight, so it starts on landing.
    if (SparkleAnimation* sparkle = SparkleAnimation::create()) {
        carrier->addChild(sparkle);
        sparkle->runAction(Sequence::create(DelayTime::create(FLIGHT_TIME),
                                            CallFunc::create(sparkle, &SparkleAnimation::start),
                                            DelayTime::create(sparkleTime)));
    }
}
