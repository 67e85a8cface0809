/*
 * Lists what a finished zone has unlocked as tiles on a panel, and leads the player on to the shop
 * or out. doOpen() gathers the entries from the zone session, cuts the panel to the rows they need
 * and lets the base class open it; start() then gathers them again, fills the spots and sets up
 * the tutorial arrow if a lesson is running. Both must see the same session data, or the panel's
 * size and its tiles would disagree. m_awaitingChoice ties the rest together: start() sets it, the
 * first button press clears it, and that press runs the matching callback.
 */
#include "map/panels/ZoneUnlocks.h"

#include "data/PlayerData.h"
#include "engine/actions/CompositeActions.h"
#include "map/panels/RewardLook.h"
#include "map/panels/ZoneItem.h"
#include "map/session/ZoneSessionData.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/widgets/ZVSpriteHole.h"
#include "social/SocialServices.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialLayerBlocker.h"
#include "tutorial/TutorialText.h"

#include <algorithm>
#include <set>

using namespace engine;

namespace {

// The one lesson that leads to the shop's button; in any other the close button is the way on.
constexpr auto SHOP_SEQUENCE = ZVTutorial::Sequence::CompleteSecondZone;
constexpr float ARROW_REPEAT_DELAY = 1;
constexpr Vec2 HINT_OFFSET{0, -120};

struct ItemInfoData {
    RewardLook look;
    /// Won, and not merely for sale.
    bool checkMark = false;
};

/// What is for sale comes first, by type.
struct ItemInfoSorter {
    // A checked entry never comes before another, so all checked ones count as equal. Sale type 2,
    // won type 0 and sale type 1 become sale 1, sale 2, won 0.
    bool operator()(const ItemInfoData& left, const ItemInfoData& right) const {
        return !left.checkMark && (right.checkMark || left.look.type < right.look.type);
    }
};

/// Gives whether the shop knew the item.
bool addItem(std::vector<ItemInfoData>& entries, const std::string& id, bool won) {
    const std::optional<RewardLook> look = RewardLook::ofItem(id);
    if (look) {
        entries.push_back({*look, won});
    }
    return look.has_value();
}

// An id both on sale and won gives two entries, as the duplicate check covers only the shop lists.
// Spells carry no check mark, so they sort among what is for sale.
std::vector<ItemInfoData> gatherEntries(const ZoneSessionData& session) {
    std::vector<ItemInfoData> entries;
    // An item may go on sale for coins and for gems at once.
    std::set<std::string> listed;
    for (const auto* unlocks : {&session.coinShopUnlocks, &session.gemShopUnlocks}) {
        for (const std::string& id : *unlocks) {
            if (listed.insert(id).second) {
                addItem(entries, id, false);
            }
        }
    }
    bool wonItem = false;
    for (const std::string& id : session.itemUnlocks) {
        if (addItem(entries, id, true)) {
            wonItem = true;
        } else if (id == ZoneSessionData::GATE_KEY_ID) {
            // The gate key is tried as a shop item first; only when that fails does it get its own
            // look, and then it does not count as a won item.
            entries.push_back({RewardLook::ofShopKey(), true});
        }
    }
    if (wonItem) {
        SocialServices::getInstance()->updateGoldFarmers(false);
    }
    for (const ZoneSessionData::MagicData& spell : session.magicUnlocks) {
        entries.push_back({RewardLook::ofSpell(spell.spellId, spell.spriteFrameName), false});
    }
    // Stable, so that checked entries, which the sorter holds equal, keep the order in which the
    // session lists them.
    std::ranges::stable_sort(entries, ItemInfoSorter());
    return entries;
}

TutorialLayer* overlay() {
    return ZVApp::layerManager()->createTutorialLayer();
}

void blockAllBut(const Rect& region) {
    TutorialLayerBlocker* blocker = overlay()->getBlocker();
    blocker->setEnabled(true);
    blocker->getSpriteHole()->setVisible(false);
    blocker->getBlockingTexture()->setVisible(false);
    blocker->setAlwaysCheckTexture(true);
    blocker->setValidationFlags(TutorialLayerBlocker::VALIDATE_TEXTURE);
    // Old regions go first, or a button from an earlier call would stay selectable as well.
    blocker->removeAllSelectableRegions();
    blocker->addSelectableRegion(region);
}

// Saves before the callback takes over; with no callback set, nothing is saved either.
void report(const std::function<void()>& callback) {
    if (callback) {
        SocialServices::getInstance()->saveAchievementData();
        callback();
    }
}

} // namespace

ZoneUnlocks* ZoneUnlocks::create() {
    return createObject<ZoneUnlocks>();
}

void ZoneUnlocks::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    for (Node* spot : m_spots) {
        spot->setVisible(false);
    }
    const Vec2 padding = m_closeButton->getContentSize() / 2;
    m_closeButton->setHitboxPadding(padding, padding);
    m_closeButton->enableExitOnBackButton();
    getButtons().finalize();
    setButtonTitle(m_shopButton, "textures/font_zerudar_30.fnt", ZVApp::stringForKey("btn_shop"));
}

void ZoneUnlocks::doOpen() {
    // Every entry gets a tile, so the rows are known before the panel comes in.
    const std::vector<ItemInfoData> entries = gatherEntries(*ZVApp::playerData()->getZoneSessionData());
    const std::size_t shown = std::min(entries.size(), m_spots.size());
    // Looks only at entries that have a spot. Checked ones sort last, so they are the first to be
    // cut off, and then the footer has nothing to explain.
    const bool checked = std::any_of(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(shown),
                                     [](const ItemInfoData& entry) { return entry.checkMark; });
    // A lesson that leads to the close button disables the shop's button: it would stand there dimmed, doing nothing.
    const bool shopOffered = !leadsToClose();
    m_shopButton->setVisible(shopOffered);
    fitToRows(shown, checked, shopOffered);
    // The tiles come only once the panel is in; the line about their check marks is already what it will be then.
    m_footer->setVisible(checked);
    ZonePanel::doOpen();
}

bool ZoneUnlocks::leadsToClose() {
    const PlayerData* player = ZVApp::playerData();
    return player->inTutorial() && !player->inTutorialSequence(SHOP_SEQUENCE);
}

void ZoneUnlocks::fitToRows(std::size_t shown, bool checked, bool shopOffered) {
    const std::size_t perRow = m_spots.size() / 2;
    // Runs once, as closeUp() moves nodes from where they stand and a second pass would shrink the
    // panel again. The flag is set first, so a call with no tiles uses up that one pass too.
    if (std::exchange(m_fitted, true) || shown == 0 || !m_panel) {
        return;
    }
    if (shown <= perRow) {
        // Half the distance between the rows: at heights 300 and 180 it is 60, so the panel loses
        // 120 while the headings come down 60 and the footer and button go up 60. The spots stay,
        // for centreSingleRow() to lower by the same 60.
        const float drop = (m_spots[0]->getPositionY() - m_spots[perRow]->getPositionY()) / 2;
        closeUp(drop, drop, Upper::Headings);
    }
    // Taken before the footer moves, as it is the same either way.
    const float buttonRoom = m_footer->getPositionY() - m_shopButton->getPositionY();
    if (!checked) {
        // A footer at 100 and a button at 20 give a room of 80: each end closes up by 20, which
        // brings tiles and button 40 nearer.
        closeUp(buttonRoom / 4, buttonRoom / 4, Upper::Tiles);
    }
    if (!shopOffered) {
        // With the same 80, the footer comes down 40 to 60 and the hidden button goes up 40 to 60,
        // so the footer takes its place.
        closeUp(buttonRoom / 2, buttonRoom / 2, Upper::Footer);
    }
}

void ZoneUnlocks::closeUp(float fromTop, float fromFoot, Upper upper) {
    Size size = m_panel->getContentSize();
    size.height -= fromTop + fromFoot;
    m_panel->setContentSize(size);
    // The header moves through its parent, so whatever shares that node comes along.
    std::vector<Node*> top = {m_header->getParent(), m_closeButton, m_subHeader};
    std::vector<Node*> bottom = {m_shopButton};
    if (upper != Upper::Headings) {
        top.insert(top.end(), m_spots.begin(), m_spots.end());
    }
    (upper == Upper::Footer ? top : bottom).push_back(m_footer);
    for (Node* node : top) {
        node->setPositionY(node->getPositionY() - fromTop);
    }
    for (Node* node : bottom) {
        node->setPositionY(node->getPositionY() + fromFoot);
    }
}

void ZoneUnlocks::start() {
    m_awaitingChoice = true;
    showTiles();
    if (ZVApp::playerData()->inTutorialSequence(SHOP_SEQUENCE)) {
        guideToShop();
    } else if (leadsToClose()) {
        guideToClose();
    }
}

void ZoneUnlocks::showTiles() {
    auto spot = m_spots.begin();
    bool checked = false;
    for (const auto& [look, checkMark] : gatherEntries(*ZVApp::playerData()->getZoneSessionData())) {
        if (spot == m_spots.end()) {
            break;
        }
        // An entry whose tile cannot be made leaves its spot free for the next one, so no gap
        // opens.
        if (ZoneItem* tile =
                ZoneItem::createWithData(look.type, look.picture, look.name, Size::ZERO, checkMark, true)) {
            tile->setWordWrappingEnabled(false);
            (*spot)->addChild(tile);
            (*spot)->setVisible(true);
            checked = checked || checkMark;
            ++spot;
        }
    }
    // The footer explains the check mark, and says nothing where no tile has one.
    m_footer->setVisible(checked);
    const auto shown = static_cast<std::size_t>(spot - m_spots.begin());
    centreSingleRow(shown);
    centreRowsAcross(shown);
}

void ZoneUnlocks::centreSingleRow(std::size_t shown) {
    const std::size_t perRow = m_spots.size() / 2;
    if (shown == 0 || shown > perRow) {
        return;
    }
    const float drop = (m_spots[0]->getPositionY() - m_spots[perRow]->getPositionY()) / 2;
    for (std::size_t index = 0; index < perRow; ++index) {
        m_spots[index]->setPositionY(m_spots[index]->getPositionY() - drop);
    }
}

void ZoneUnlocks::centreRowsAcross(std::size_t shown) {
    const std::size_t perRow = m_spots.size() / 2;
    for (std::size_t first = 0; first < shown; first += perRow) {
        const std::size_t count = std::min(perRow, shown - first);
        // Spots at 100, 200 and 300 with one tile: room is 400 and used is 200, so the tile shifts
        // by 100 to 200, the middle. A full row gives a shift of 0.
        const float room = m_spots[first]->getPositionX() + m_spots[first + perRow - 1]->getPositionX();
        const float used = m_spots[first]->getPositionX() + m_spots[first + count - 1]->getPositionX();
        const float shift = (room - used) / 2;
        for (std::size_t index = first; index < first + count; ++index) {
            m_spots[index]->setPositionX(m_spots[index]->getPositionX() + shift);
        }
    }
}

void ZoneUnlocks::guideToShop() {
    m_closeButton->setEnabled(false);
    const Rect box = worldBoxOf(m_shopButton);
    blockAllBut(box);
    showTutorialArrow(overlay()->getLeftArrow(true), Vec2::ANCHOR_MIDDLE_LEFT, {box.getMaxX(), box.getMidY()});

    m_tutorialText = TutorialText::create(
        TutorialText::Variant::Character,
        "A shield has unlocked in the shop! Let's go purchase it and increase our defense in battle.");
    const Vec2 place = ZVApp::screenCenter() + HINT_OFFSET;
    // On a short screen the panel shrinks, and its button moves up under the bubble.
    const float clearOfButton = box.getMaxY() + m_tutorialText->getContentSize().height / 2;
    // The higher of two places wins: with the button's top at 200 and a bubble 100 high, the
    // bubble stands no lower than 250.
    m_tutorialText->setPosition(place.x, std::max(place.y, clearOfButton));
    overlay()->addChild(m_tutorialText);
    m_tutorialText->doAutoFadeIn();
}

void ZoneUnlocks::guideToClose() {
    m_shopButton->setEnabled(false);
    const Rect box = worldBoxOf(m_closeButton);
    blockAllBut(box);
    overlay()->getBlocker()->setKeyboardEnabled(false);
    showTutorialArrow(overlay()->getRightArrow(true), Vec2::ANCHOR_MIDDLE_RIGHT, {box.getMinX(), box.getMidY()});
}

void ZoneUnlocks::showTutorialArrow(Sprite* arrow, const Vec2& anchor, const Vec2& position) {
    m_tutorialArrow = arrow;
    arrow->setAnchorPoint(anchor);
    arrow->setPosition(position);
    // At the panel's size, smaller on a short screen, the arrow keeps to the room beside the button that it points at.
    arrow->setScale(getScale());
    arrow->setVisible(true);
    arrow->runAction(overlay()->getHorizBounce());
    overlay()->fadeInArrow(arrow, true);

    const auto fadeInAgain = [this] {
        // A press within the delay clears the flag, and closePressed() may have let go of the
        // arrow by then.
        if (m_awaitingChoice) {
            overlay()->fadeInArrow(m_tutorialArrow, false);
        }
    };
    runAction(Sequence::create(DelayTime::create(ARROW_REPEAT_DELAY), CallFunc::create(fadeInAgain)));
}

void ZoneUnlocks::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    // Only the first press after start() counts; one before it, or a second one, does nothing.
    if (!std::exchange(m_awaitingChoice, false)) {
        return;
    }
    if (sender == m_shopButton) {
        shopPressed();
    } else {
        closePressed();
    }
}

void ZoneUnlocks::closePressed() {
    RUReredManager::getInstance()->play("se_menu_collapse");
    if (m_tutorialArrow && !ZVApp::playerData()->hasShopEnabled()) {
        overlay()->fadeOutArrow(m_tutorialArrow, false);
        m_tutorialArrow.reset();
    }
    report(closeCallback);
}

void ZoneUnlocks::shopPressed() {
    RUReredManager::getInstance()->play("se_decide");
    PlayerData* player = ZVApp::playerData();
    if (player->inTutorialSequence(SHOP_SEQUENCE)) {
        // The second is the walk to the shop, which a restart before the zone's end must still ask for.
        player->completeCurrentTutorialSequence();
        player->saveDataLocal();
        player->completeCurrentTutorialSequence();
    }
    if (m_tutorialText) {
        m_tutorialText->doAutoFadeOut(true);
        m_tutorialText.reset();
    }
    report(shopCallback);
}
