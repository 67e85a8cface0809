#include "shopui/pages/ShopFeatureNode.h"

#include "engine/scene/Scale9Sprite.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shop/ShopManager.h"
#include "shopui/ShopLook.h"

using namespace engine;

namespace {

constexpr float CLOSING_POINT = 25;

/// The tip wraps at the width that it has in the scene.
void fillTip(Label* header, const char* headerKey, Label* tip, const char* tipKey) {
    const float width = tip->getBoundingBox().size.width;
    header->setString(ZVApp::stringForKey(headerKey));
    tip->setString(ZVApp::stringForKey(tipKey));
    tip->setWidth(width);
}

/// Each tile is drawn with its plate first, and its picture and words about the plate's middle. On a plate lower than
/// drawn, the title and the words close up towards a point a little above the middle, since the words' last line
/// sits lower in its box than the title's top.
void spreadTiles(std::initializer_list<Node*> tiles) {
    int row = 0;
    for (Node* tile : tiles) {
        tile->setPositionY(tile->getPositionY() - ShopLook::menuRowDrop(row++));
        auto* plate = dynamic_cast<Scale9Sprite*>(tile->getChildren().front());
        if (!plate) {
            continue;
        }
        const float drawn = plate->getContentSize().height;
        plate->setPreferredSize({plate->getContentSize().width, ShopLook::menuTileHeight()});
        if (const float closing = ShopLook::menuTileHeight() / drawn; closing < 1) {
            for (Node* part : tile->getChildren()) {
                if (part != plate) {
                    part->setPositionY(part->getPositionY() * closing + (1 - closing) * CLOSING_POINT);
                }
            }
        }
    }
}

} // namespace

ShopFeatureNode* ShopFeatureNode::createCCB() {
    return loadScene<ShopFeatureNode>("ShopFeatureNode.ccbi");
}

void ShopFeatureNode::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_headerNode->setVisible(false);
    m_header->setString(ZVApp::stringForKey("shop_tip_header"));
    fillTip(m_weaponTipHeader, "btn_weapon", m_weaponTip, "shop_weapon_tip");
    fillTip(m_shieldTipHeader, "btn_shield", m_shieldTip, "shop_shield_tip");
    fillTip(m_bagTipHeader, "btn_bag", m_bagTip, "shop_bag_tip");
    fillTip(m_spTipHeader, "btn_special", m_spTip, "shop_sp_tip");
    ShopLook::replaceByGoldTitle(m_spTipHeader, ZVApp::stringForKey("btn_special"), m_spTipNode);
    // The specials' title is in gold leaf; the other three match it, so that no tile reads as the odd one out.
    for (Label* header : {m_weaponTipHeader.get(), m_shieldTipHeader.get(), m_bagTipHeader.get()}) {
        ShopLook::replaceByGoldTitle(header, header->getString(), header->getParent());
    }

    spreadTiles({m_weaponTipHeader->getParent(), m_shieldTipHeader->getParent(), m_bagTipNode, m_spTipNode});

    if (ZVApp::getShopManager()->getShopMode() == ShopManager::ShopMode::Swap) {
        m_bagTipNode->setVisible(false);
        m_spTipNode->setPositionY(m_bagTipNode->getPositionY());
    }
}
