/*
 * Shows one spell of a bundle as a tile with icon, name and amount. createCCB loads the scene,
 * onNodeLoaded prepares the button, and setData then fills the tile from the spell cache.
 */
#include "shopui/pages/ShopBundleMagicNode.h"

#include "data/content/MagicSpellCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "map/hud/HUDLayer.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"
#include "shopui/ShopLook.h"

using namespace engine;

namespace {

constexpr Vec2 UPPER_LINE_OFFSET(-3, 6);
constexpr Vec2 LOWER_LINE_OFFSET(-3, -11);

} // namespace

ShopBundleMagicNode* ShopBundleMagicNode::createCCB() {
    return loadScene<ShopBundleMagicNode>("ShopBundleMagicNode.ccbi");
}

void ShopBundleMagicNode::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    Utils::recursiveSetCascadeOpacity(this, true);
    m_button->finalize();
    // The button is only a touch area: it is not drawn, but its taps still reach buttonPressed.
    m_button->setOpacity(0);
}

void ShopBundleMagicNode::setData(const BundleItemInfo& entry) {
    const MagicSpellCache::Data spell = MagicSpellCache::getInstance()->getMagicSpell(entry.itemId);
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("textures/spells.plist");
    // A spell without a picture leaves the tile with just its name and amount.
    if (Sprite* icon = Sprite::createWithSpriteFrame(frames->findSpriteFrame(spell.spriteFrameName))) {
        icon->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        // The icon is added without removing an earlier one, so setData is meant for a freshly
        // created tile.
        m_iconNode->addChild(icon);
    }
    ShopLook::replaceByName(m_nameLabel, spell.name, this, UPPER_LINE_OFFSET, LOWER_LINE_OFFSET);
    m_amountLabel->setString(Utils::formatNumber(entry.amount));
}

void ShopBundleMagicNode::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender == m_button) {
        RUReredManager::getInstance()->play("se_decide");
        ZVApp::layerManager()->getHUD()->showMagicPopup();
    }
}
