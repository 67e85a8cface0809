/*
 * Fills the popup while its scene loads, reading the totals and the items won so far from the
 * player's zone session. The items are sorted by kind, and at most the first of each kind gets a
 * tile. Whether anything was won decides if the expanded part is visible and which background is
 * used. Nothing is refreshed afterwards, so later winnings need a new popup.
 */
#include "map/panels/ZoneRewardsPopup.h"

#include "data/PlayerData.h"
#include "data/content/ZoneData.h"
#include "engine/render/SpriteFrameCache.h"
#include "map/panels/RewardLook.h"
#include "map/panels/ZoneItem.h"
#include "map/panels/ZoneTotals.h"
#include "map/session/ZoneSessionData.h"
#include "rurered/RUReredManager.h"
#include "shell/popups/PopupFactory.h"
#include "shell/util/Utils.h"

#include <iostream>

using namespace engine;

namespace {

// Constructed during static initialisation, which ties the popup type to its creating function
// before main() runs.
const PopupRegistration registration(Popup::Type::ZoneRewards, &ZoneRewardsPopup::createCCB);

constexpr int CLOSED = 0;

/// The session's winnings by kind, each in the order they were won.
struct Winnings {
    explicit Winnings(const ZoneSessionData& session);
    // Counts pieces, not kinds: two weapons make 2.
    std::size_t count() const { return weapons.size() + shields.size() + keys.size() + spells.size(); }

    std::vector<RewardLook> weapons;
    std::vector<RewardLook> shields;
    std::vector<RewardLook> keys;
    std::vector<RewardLook> spells;
};

// Unlocks that are neither weapon, shield nor gate key are left out, so they do not count as
// winnings here. The gate key is recognised by its id, whatever the item lookup returned.
Winnings::Winnings(const ZoneSessionData& session) {
    for (const std::string& id : session.itemUnlocks) {
        const std::optional<RewardLook> item = RewardLook::ofItem(id);
        if (item && item->type == ItemType::weapon) {
            weapons.push_back(*item);
        } else if (item && item->type == ItemType::shield) {
            shields.push_back(*item);
        } else if (id == ZoneSessionData::GATE_KEY_ID) {
            keys.push_back(RewardLook::ofShopKey());
        }
    }
    for (const ZoneSessionData::MagicData& spell : session.magicUnlocks) {
        spells.push_back(RewardLook::ofSpell(spell.spellId, spell.spriteFrameName));
    }
}

} // namespace

bool ZoneRewardsPopup::init() {
    // Set ahead of the base class's init(), so the type is already known while that runs.
    m_type = Popup::Type::ZoneRewards;
    return PopupBase::init();
}

void ZoneRewardsPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_closeButton->enableExitOnBackButton();
    m_closeButton->finalize();
    showCaptions();
    showTotals();
    const bool hasItems = showItems();
    m_expandedContent->setVisible(hasItems);
    addBackground(hasItems ? "popup_canvasC.png" : "popup_canvasB.png");
    // Comes last, so that the tiles and the background added above are among the nodes it reaches.
    Utils::recursiveSetCascadeOpacity(this, true);
}

void ZoneRewardsPopup::showCaptions() {
    m_header->setString(ZVApp::stringForKey("zone_reward_popup_header"));
    m_subHeader->setString(ZVApp::stringForKey("zone_reward_popup_sub_header"));
    m_completionBonus->setString(ZVApp::stringForKey("completion_bonus"));
    m_turnBonus->setString(ZVApp::stringForKey("turn_bonus"));
    m_handBonus->setString(ZVApp::stringForKey("hand_bonus"));
    m_monsterDrop->setString(ZVApp::stringForKey("monster_drop"));
}

void ZoneRewardsPopup::showTotals() {
    const PlayerData* player = ZVApp::playerData();
    // The zone's treasure frames must be in the cache before setTreasureSprites() asks for them by
    // name.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(player->getZoneData()->getTreasurePlistPath());
    ZoneTotals::setTreasureSprites({m_goldNode, m_silverNode, m_bronzeNode});

    const ZoneSessionData* session = player->getZoneSessionData();
    m_completionBonusTotal->setString(Utils::formatNumber(ZoneSessionData::completionBonus()));
    m_turnBonusTotal->setString(Utils::formatNumber(session->turnBonus));
    m_handBonusTotal->setString(Utils::formatNumber(session->handBonus));
    m_monsterDropTotal->setString(Utils::formatNumber(session->monsterDrop));
    m_goldTotal->setString(Utils::formatNumber(session->goldTreasureCount) + "x");
    m_silverTotal->setString(Utils::formatNumber(session->silverTreasureCount) + "x");
    m_bronzeTotal->setString(Utils::formatNumber(session->bronzeTreasureCount) + "x");
}

bool ZoneRewardsPopup::showItems() {
    const Winnings won(*ZVApp::playerData()->getZoneSessionData());
    // A lone win goes to m_singleItem. Two weapons are not a lone win: the first goes to m_weapon,
    // though it is the only tile shown.
    const bool single = won.count() == 1;
    showFirst(won.weapons, single ? m_singleItem : m_weapon);
    showFirst(won.shields, single ? m_singleItem : m_shield);
    showFirst(won.keys, single ? m_singleItem : m_weapon);
    // A spell takes the place that is left.
    if (won.weapons.empty()) {
        // A shield and a spell put the spell in m_weapon, a weapon and a spell put it in m_shield,
        // and spells alone use m_singleItem. With both a weapon and a shield no place is left, and
        // the spell is not shown.
        showFirst(won.spells, won.shields.empty() ? m_singleItem : m_weapon);
    } else if (won.shields.empty()) {
        showFirst(won.spells, m_shield);
    }
    return won.count() > 0;
}

void ZoneRewardsPopup::showFirst(const std::vector<RewardLook>& items, Node* slot) {
    if (items.empty()) {
        return;
    }
    const RewardLook& item = items.front();
    // The item's type has to be one for which ZoneItem has a tile.
    ZoneItem* tile = ZoneItem::createWithData(item.type, item.picture, item.name);
    // Undoes the wrapping that setDisplay() has just applied.
    tile->getNameLabel()->setWidth(0);
    tile->setPosition(slot->getContentSize() / 2);
    slot->addChild(tile);
}

void ZoneRewardsPopup::addBackground(const char* frame) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_popup_backgrounds.plist");
    const Size size = m_mainContent->getContentSize();
    Sprite* background = Sprite::createWithSpriteFrameName(frame);
    background->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
    // Hung from the top edge, so the height of the chosen frame only changes how far down it
    // reaches. The order of -1 keeps it behind the rest of the content.
    background->setPosition(size.width / 2, size.height);
    m_mainContent->addChild(background, -1);
}

void ZoneRewardsPopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender == m_closeButton) {
        RUReredManager::getInstance()->play("se_menu_collapse");
        doCallback(CLOSED);
    } else if (sender) {
        // A null sender is ignored without a message.
        std::cerr << "Failed to match sender with button map.\n";
    }
}
