/*
 * Fills the forfeit panel from the zone session and picks a layout for what would be lost.
 * `setProperties` writes the texts for a tower or a zone first, then `arrange` places the parts,
 * because it measures the total's label as it then stands. Only a zone collects stakes; a tower
 * passes them on empty and so ends with its points alone on the small plate. The player's answer
 * leaves through the callback, with true for cancel.
 */
#include "battleui/result/ForfeitConfirmation.h"

#include "battleui/result/ResultPanels.h"
#include "data/PlayerData.h"
#include "data/content/ContentFile.h"
#include "data/content/ZoneData.h"
#include "engine/Engine.h"
#include "map/panels/ZoneItem.h"
#include "map/panels/ZoneTotals.h"
#include "map/session/ZoneSessionData.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"
#include "shell/widgets/LeavingButton.h"
#include "shop/ShopManager.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int TOWER_TOTAL_SIZE = 60;

// Gives null when the frame isn't in the cache.
Sprite* spriteOfFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(name);
    return frame ? Sprite::createWithSpriteFrame(frame) : nullptr;
}

// A null node is ignored, so callers may pass on a failed load. It also serves for nodes that are
// already in the scene, as when `arrange` moves the totals.
void addAtCenter(Node* holder, Node* node) {
    if (node) {
        node->setPosition(holder->getContentSize() / 2);
        Utils::attachChildToParent(node, holder);
    }
}

void addTile(Node* slot, ItemType type, Sprite* picture) {
    addAtCenter(slot, ZoneItem::createWithData(type, picture, ""));
}

// The smaller ratio is used, so the whole picture fits and keeps its proportions: a 200 by 200
// sprite in a 100 by 50 holder is scaled by 0.25 to 50 by 50. Small pictures are enlarged too. A
// holder that already has children stays visible even without a sprite.
void attachSprite(Node* holder, Sprite* sprite) {
    if (!holder) {
        return;
    }
    if (sprite) {
        const Size room = holder->getContentSize();
        const Size size = sprite->getContentSize();
        sprite->setScale(std::min(room.width / size.width, room.height / size.height));
        addAtCenter(holder, sprite);
    }
    if (holder->getChildrenCount() == 0) {
        holder->setVisible(false);
    }
}

int battleScore(const ZoneSessionData& session) {
    return session.turnBonus + session.monsterDrop + session.handBonus;
}

} // namespace

ForfeitConfirmation* ForfeitConfirmation::createCCB(Node* owner) {
    return loadAnimatedScene<ForfeitConfirmation, ZoneItem>("ForfeitConfirmation.ccbi", owner);
}

void ForfeitConfirmation::attachSpriteByPath(Node* holder, const std::string& path) {
    attachSprite(holder, Utils::loadSpriteSafely(path));
}

void ForfeitConfirmation::attachSpriteByFrameName(Node* holder, const std::string& frameName) {
    attachSprite(holder, spriteOfFrame(frameName));
}

void ForfeitConfirmation::onNodeLoaded(Node*, NodeLoader*) {
    getButtons().finalize();
    m_cancelButton->enableExitOnBackButton();
}

void ForfeitConfirmation::buttonPressed(Ref* sender, ControlEvent) {
    ResultPanels::playDecide();
    // A copy, so the function being run survives if the callback is replaced during the call.
    const auto callback = m_callback;
    if (callback && (sender == m_cancelButton || sender == m_exitButton)) {
        callback(sender == m_cancelButton);
    }
}

void ForfeitConfirmation::setProperties(Battle::Type type, const std::string& /*skinName*/) {
    const ZoneSessionData& session = *ZVApp::playerData()->getZoneSessionData();
    LeavingButton::apply(m_exitButton);
    m_cancelButton->setTitleForState(ZVApp::stringForKey("btn_cancel"));
    Stakes stakes;
    if (type == Battle::Type::Tower) {
        showTower(session);
    } else if (type == Battle::Type::Zone) {
        showZone(session);
        stakes = stakesOf(session);
    }
    arrange(stakes);
}

void ForfeitConfirmation::showTower(const ZoneSessionData& session) {
    m_header->setString(ZVApp::stringForKey("forfeit_popup_header_tower"));
    m_warning->setString(ZVApp::stringForKey("forfeit_popup_warning_tower"));
    m_exitButton->setTitleForState(ZVApp::stringForKey("btn_exit_floor"));
    // A bitmap label takes a font file and other kinds a TTF config. Either has to be settled
    // before `arrange` measures the label's width.
    if (m_coinLabel->getKind() == Label::Kind::BMFont) {
        m_coinLabel->setBMFontFilePath("textures/font_zerudar_60.fnt");
    } else {
        m_coinLabel->setTTFConfig({"Zerudar-Bold.ttf", TOWER_TOTAL_SIZE});
    }
    m_coinLabel->setString(Utils::formatNumber(battleScore(session)));
    ResultPanels::showTowerPoint(m_icon, m_icon->getParent()->getContentSize());
    m_wholeArea->setPosition(Vec2::ZERO);
}

void ForfeitConfirmation::showZone(const ZoneSessionData& session) {
    m_header->setString(ZVApp::stringForKey("forfeit_popup_header_zone"));
    m_warning->setString(ZVApp::stringForKey("forfeit_popup_warning_zone"));
    m_exitButton->setTitleForState(ZVApp::stringForKey("btn_exit_zone"));
    // A zone's total counts the completion bonus on top of the battle score; a tower's total is
    // the battle score alone.
    m_coinLabel->setString(Utils::formatNumber(ZoneSessionData::completionBonus() + battleScore(session)));
    m_goldLabel->setString(Utils::formatNumber(session.goldTreasureCount) + "x");
    m_silverLabel->setString(Utils::formatNumber(session.silverTreasureCount) + "x");
    m_bronzeLabel->setString(Utils::formatNumber(session.bronzeTreasureCount) + "x");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
        ZVApp::playerData()->getZoneData()->getTreasurePlistPath());
    ZoneTotals::setTreasureSprites({m_goldTreasureNode, m_silverTreasureNode, m_bronzeTreasureNode});
}

// Keeps the first weapon, the first shield and the first spell. An id that the shop doesn't know
// matters only if it is the gate key. Unlocks of two weapons and that key give the first weapon's
// texture and `key` set.
ForfeitConfirmation::Stakes ForfeitConfirmation::stakesOf(const ZoneSessionData& session) {
    Stakes stakes;
    for (const std::string& id : session.itemUnlocks) {
        ItemInfo* info = nullptr;
        ItemType type = ItemType::unknown;
        if (!ZVApp::getShopManager()->getResourceById(id, info, type)) {
            // Once set, the flag stays set, whatever ids follow.
            stakes.key = stakes.key || id == ZoneSessionData::GATE_KEY_ID;
        } else if (type == ItemType::weapon && !stakes.weaponTexture) {
            stakes.weaponTexture = readContentFile(info->plist).getString("texture");
        } else if (type == ItemType::shield && !stakes.shieldTexture) {
            stakes.shieldTexture = readContentFile(info->plist).getString("texture");
        }
    }
    if (!session.magicUnlocks.empty()) {
        stakes.spellFrame = session.magicUnlocks.front().spriteFrameName;
    }
    stakes.treasure = session.goldTreasureCount + session.silverTreasureCount + session.bronzeTreasureCount > 0;
    return stakes;
}

// Shows a single area: a weapon goes before a shield, and a shield before the key. With both a
// weapon and a shield at stake, only the weapon appears. The spell tile needs one of those two
// beside it, since the key's layout leaves `spellSlot` null.
void ForfeitConfirmation::showItems(const Stakes& stakes) {
    Node* spellSlot = nullptr;
    if (stakes.weaponTexture) {
        m_weaponArea->setVisible(true);
        addTile(m_weaponSlot, ItemType::weapon, Utils::loadSpriteSafely(*stakes.weaponTexture));
        spellSlot = m_weaponMagicSlot;
    } else if (stakes.shieldTexture) {
        m_shieldArea->setVisible(true);
        addTile(m_shieldSlot, ItemType::shield, Utils::loadSpriteSafely(*stakes.shieldTexture));
        spellSlot = m_shieldMagicSlot;
    } else {
        m_weaponArea->setVisible(true);
        addTile(m_weaponArea, ZoneItem::SHOP_KEY_TYPE, spriteOfFrame("shop_key.png"));
    }
    if (spellSlot && stakes.spellFrame) {
        addTile(spellSlot, ItemType::magic, spriteOfFrame(*stakes.spellFrame));
    }
}

// Chooses among the layouts: an item with the totals beside it, treasure with the totals centred,
// or the total alone. Both item areas are hidden first, and `showItems` then brings back the one
// it fills.
void ForfeitConfirmation::arrange(const Stakes& stakes) {
    for (Node* part : std::initializer_list<Node*>{m_goldTreasureNode, m_silverTreasureNode, m_bronzeTreasureNode,
                                                   m_goldLabel, m_silverLabel, m_bronzeLabel}) {
        part->setVisible(stakes.treasure);
    }
    m_weaponArea->setVisible(false);
    m_shieldArea->setVisible(false);

    const float totalWidth = m_coinLabel->getContentSize().width;
    if (stakes.key || stakes.weaponTexture || stakes.shieldTexture) {
        showItems(stakes);
        if (!stakes.treasure) {
            // Without treasure the total takes the middle of its area. The position is where the
            // text begins, hence the half width to the left: in an area of 200 by 100, a label 60
            // wide puts the node at (70, 50).
            m_totalNode->setPosition(Vec2(-totalWidth / 2, 0) + m_totalsArea->getContentSize() / 2);
        }
    } else if (stakes.treasure) {
        addAtCenter(m_wholeArea, m_totalsArea);
    } else {
        const float iconWidth = m_icon->getBoundingBox().size.width;
        // Centres icon and number together around zero, taking the icon to reach its full width
        // left of the node's origin. With an icon 40 wide and a label at 50 that is 110 wide, the
        // node goes to 40 - 200 / 2 = -60, and the pair spans -100 to 100.
        m_totalNode->setPositionX(iconWidth - (iconWidth + m_coinLabel->getPositionX() + totalWidth) / 2);
        Utils::attachChildToParent(m_totalNode, m_wholeArea);
        showTotalAlone();
    }
}

void ForfeitConfirmation::showTotalAlone() {
    // As far below the plate as the warning stands above it.
    constexpr float GAP = 40;
    m_stakesWell->setVisible(false);
    m_pointsWell->setVisible(true);
    // Both members are optional in the scene. Without either one the wells are still switched, but
    // the panel keeps its height.
    if (!m_panel || !m_buttonRow) {
        return;
    }
    const float plateFoot = m_pointsWell->getBoundingBox().getMinY();
    const float buttonsTop = m_buttonRow->getPositionY() + m_cancelButton->getBoundingBox().getMaxY();
    // With the plate's foot at 300 and the buttons' top at 180, 80 is spare. Zero or less means
    // that the buttons are already close enough, and nothing moves.
    const float spare = plateFoot - GAP - buttonsTop;
    if (spare <= 0) {
        return;
    }
    // The paper keeps its top, under the ribbon.
    m_buttonRow->setPositionY(m_buttonRow->getPositionY() + spare);
    m_panel->setContentSize(m_panel->getContentSize() - Size(0, spare));
    // A panel anchored at mid-height loses half the cut at each edge. After a cut of 80, a lift of
    // 40 puts the top back and leaves the whole cut at the foot.
    m_panel->setPositionY(m_panel->getPositionY() + spare / 2);
}
