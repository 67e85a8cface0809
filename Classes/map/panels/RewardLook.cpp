/*
 * Builds the type, picture and name by which a tile shows a reward, from an item's content file,
 * from a spell's id and frame, or from fixed values for the shop key.
 */
#include "map/panels/RewardLook.h"

#include "data/content/ContentFile.h"
#include "engine/render/SpriteFrameCache.h"
#include "map/panels/ZoneItem.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"
#include "shop/ShopManager.h"

using namespace engine;

std::optional<RewardLook> RewardLook::ofItem(const std::string& id) {
    ItemInfo* row = nullptr;
    ItemType type = ItemType::unknown;
    if (!ZVApp::getShopManager()->getResourceById(id, row, type)) {
        return std::nullopt;
    }
    const ValueMap definition = readContentFile(row->plist);
    const std::string texture = definition.getString("texture");
    // An item without a texture still gets a look, with a null picture.
    return RewardLook{type, texture.empty() ? nullptr : Utils::loadSpriteSafely(texture), definition.getString("name")};
}

RewardLook RewardLook::ofShopKey() {
    return {ZoneItem::SHOP_KEY_TYPE, spriteOfFrame("shop_key.png"), "Shop Key"};
}

RewardLook RewardLook::ofSpell(const std::string& id, const std::string& frameName) {
    // The sheet has to be loaded first, since spriteOfFrame looks the frame up by name.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/spells.plist");
    return {ItemType::magic, spriteOfFrame(frameName), id};
}

Sprite* spriteOfFrame(const std::string& name) {
    return name.empty() ? nullptr : Sprite::createWithSpriteFrameName(name);
}
