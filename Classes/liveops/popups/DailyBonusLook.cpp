/*
 * Turns daily bonus items into words and pictures, and places the pictures. Names and images come
 * from the spell cache and RewardLook. The placing helpers accept a null picture, so a lookup,
 * fitted and addAtCentre can be chained without checks between them.
 */
#include "liveops/popups/DailyBonusLook.h"

#include "data/content/MagicSpellCache.h"
#include "map/panels/RewardLook.h"
#include "shell/util/Utils.h"

#include <algorithm>

using namespace engine;

std::string DailyBonusLook::wordsFor(const DailyBonusItemInfo& item) {
    switch (item.itemType) {
    case DailyBonusItemType::SoftCurrency:
        return Utils::countOf(item.amount, "coin", "coins");
    case DailyBonusItemType::HardCurrency:
        return Utils::countOf(item.amount, "Gem", "Gems");
    case DailyBonusItemType::Magic:
        return MagicSpellCache::getInstance()->getMagicSpell(item.itemID).name + " Magic";
    case DailyBonusItemType::Weapon:
    case DailyBonusItemType::Shield:
        return "a " + RewardLook::ofItem(item.itemID).value_or(RewardLook()).name;
    case DailyBonusItemType::Unknown:
        break;
    }
    // An unknown item type yields an empty string.
    return {};
}

Sprite* DailyBonusLook::spellPicture(const std::string& id) {
    return RewardLook::ofSpell(id, MagicSpellCache::getInstance()->getMagicSpell(id).spriteFrameName).picture;
}

Sprite* DailyBonusLook::equipmentPicture(const std::string& id) {
    return RewardLook::ofItem(id).value_or(RewardLook()).picture;
}

Sprite* DailyBonusLook::fitted(Sprite* picture, const Size& box) {
    if (picture) {
        const Size size = picture->getContentSize();
        // The smaller ratio keeps the proportions and fits both sides. A picture of 200 by 100 in
        // a box of 100 by 100 gets 0.5 and shows as 100 by 50.
        picture->setScale(std::min(box.width / size.width, box.height / size.height));
    }
    return picture;
}

void DailyBonusLook::addAtCentre(Node* anchor, Node* picture, const Vec2& offset) {
    if (picture) {
        const Size size = anchor->getContentSize();
        // The offset counts from the anchor's centre: in an anchor of 120 by 80, an offset of (0,
        // 12) gives (60, 52).
        picture->setPosition(Vec2(size.width / 2, size.height / 2) + offset);
        anchor->addChild(picture);
    }
}
