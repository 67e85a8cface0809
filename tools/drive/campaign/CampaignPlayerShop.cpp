// How the player shops.

#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "drive/Finding.h"
#include "drive/campaign/CampaignPlayer.h"
#include "drive/campaign/GearAdviser.h"
#include "shell/ZVApp.h"
#include "shop/ShopManager.h"
#include "shopui/sidebar/ShopScrollView.h"
#include "shopui/sidebar/ShopSidebarItemNode.h"

#include <algorithm>

using namespace engine;

namespace drive {
namespace {

using Page = ShopManager::DisplayMode;

/// In shares of the list's height: how far from its middle an item is tapped, and how far one drag goes.
constexpr float REACH = 0.45f;
// Given to the shop after each drag, tap or purchase, before its state is read again.
constexpr double SETTLE_SECONDS = 0.5;

struct Shelf {
    Page page;
    const char* button;
};

// Whatever is neither weapon nor shield is looked for on the bag page.
Shelf shelfOf(ItemType type) {
    switch (type) {
    case ItemType::weapon:
        return {Page::Weapon, "weaponBtn"};
    case ItemType::shield:
        return {Page::Shield, "shieldBtn"};
    default:
        return {Page::Bag, "bagBtn"};
    }
}

// The bag being worn counts as owned even where the inventory's own test says no.
bool isOwned(const std::string& id) {
    const PlayerItemInventory& items = *ZVApp::playerData()->getItemInventory();
    return items.getIsItemOwned(id) || items.getEquippedBag() == id;
}

} // namespace

// Takes one step for each look and asks for the advice afresh every time, so a purchase leads on
// to the next best item until no advice is left and the shop is closed.
void CampaignPlayer::actInShop(Node* screen) {
    const std::optional<GearAdvice> advice = adviseOnGear();
    if (!advice) {
        press(screen, {"closeBtn"});
        return;
    }
    const Page page = ZVApp::getShopManager()->getDisplayMode();
    const Shelf shelf = shelfOf(advice->type);
    // Changing between weapons and shields takes two looks: back first, then the other shelf's
    // button. The bag page needs no selection before its button is pressed.
    if (page != shelf.page)
        press(screen, {page == Page::Weapon || page == Page::Shield ? "backBtn" : shelf.button});
    else if (page == Page::Bag || selectItem(screen, advice->item.itemID))
        buyOrEquip(screen, advice->item);
}

bool CampaignPlayer::selectItem(Node* screen, const std::string& id) {
    auto* list = findShown<ShopScrollView>(screen);
    auto* item = findShown<ShopSidebarItemNode>(list, [&id](auto& each) { return each.getItemID() == id; });
    // True only if the item was already selected on entry. An item that is not shown gives false,
    // and nothing is touched.
    if (!item || item->getIsSelected())
        return item != nullptr;

    // In a list 400 high the reach is 180. An item 300 below the middle gives a distance of 300,
    // so the list is dragged up by 180; once the item is within 180, a later look taps it.
    const Vec2 middle = list->convertToWorldSpace(list->getViewSize() / 2);
    const float reach = REACH * list->getViewSize().height;
    const Vec2 place = middleOf(findShown<ControlButton>(item));
    if (const float distance = middle.y - place.y; std::abs(distance) > reach)
        m_game.drag(middle, middle + Vec2(0, std::clamp(distance, -reach, reach)));
    else
        m_game.tap(place);
    m_game.wait(SETTLE_SECONDS);
    return false;
}

/// The one button buys an item, and then equips it.
void CampaignPlayer::buyOrEquip(Node* screen, const ItemInfo& item) {
    // Read before the press, because the same button also equips. Only a change from not owned to
    // owned is logged as a purchase and counts as progress.
    const bool wasOwned = isOwned(item.itemID);
    press(screen, {"buyBtn"});
    m_game.wait(SETTLE_SECONDS);
    if (!wasOwned && isOwned(item.itemID)) {
        record().bought.push_back(item.name);
        noteProgress();
    }
}

} // namespace drive
