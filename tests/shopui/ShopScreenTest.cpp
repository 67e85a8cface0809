#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "data/PlayerSpellInventory.h"
#include "data/content/MagicSpellCache.h"
#include "data/content/WeaponData.h"
#include "drive/Gallery.h"
#include "drive/Loadout.h"
#include "drive/Sight.h"
#include "drive/TextFit.h"
#include "java/Bridge.h"
#include "shell/AndroidUtil.h"
#include "shell/LayerManager.h"
#include "shell/LoadingSpinner.h"
#include "shell/ZVApp.h"
#include "shell/widgets/ScrollBar.h"
#include "shell/widgets/ZVSpriteHole.h"
#include "shopui/ItemLock.h"
#include "shopui/ShopLayer.h"
#include "shopui/ShopMainNode.h"
#include "shopui/pages/ShopBagNode.h"
#include "shopui/pages/ShopBundleMagicNode.h"
#include "shopui/pages/ShopSpecialItemNode.h"
#include "shopui/pages/ShopSpecialNode.h"
#include "shopui/pages/ShopSpecialSpecialItemNode.h"
#include "shopui/pages/WeaponPokerHandStat.h"
#include "shopui/sidebar/ShopSidebarItemNode.h"
#include "shopui/sidebar/ShopSidebarNode.h"
#include "social/SocialServices.h"
#include "system/Files.h"
#include "system/Report.h"
#include "tests/support/AnalyticsFile.h"
#include "tests/support/Ancestry.h"
#include "tests/support/PlayOnce.h"
#include "tests/support/TemporaryFolder.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <sstream>

namespace {

using drive::Session;
using engine::Vec2;
using DisplayMode = ShopManager::DisplayMode;
using Sequence = ZVTutorial::Sequence;

PlayerData& player() {
    return *ZVApp::playerData();
}

PlayerItemInventory& items() {
    return *player().getItemInventory();
}

ShopManager& shop() {
    return *ZVApp::getShopManager();
}

void openShop(Session& game, DisplayMode page = DisplayMode::Menu) {
    shop().setDisplayMode(page);
    drive::showScreen(game, ZVLayerType::Shop);
}

/// Starts the game and opens the shop on a page as a player who has reached every zone finds it, its whole catalogue
/// for sale.
void openTheShopWithEveryZoneOpen(Session& game, DisplayMode page) {
    game.boot();
    player().setMaxZone(50);
    openShop(game, page);
    game.wait(1);
}

void rewindTo(Sequence sequence) {
    while (player().getCurrentTutorialSequence() != sequence) {
        player().debug__PrevTutorialSequence();
    }
}

void readBubble(Session& game, const std::string& words) {
    game.until(words);
    game.tap("Next");
    game.untilGone(words);
}

ItemInfo firstForSale(const std::vector<ItemInfo>& rows, ItemLock currency) {
    const auto row = std::ranges::find_if(rows, [currency](const ItemInfo& each) {
        return lockOf(each) == currency && !items().getIsItemOwned(each.itemID);
    });
    if (row == rows.end()) {
        throw drive::Failure("the catalogue sells nothing for this currency");
    }
    return *row;
}

void select(Session& game, const ItemInfo& row) {
    game.find<ShopSidebarNode>()->itemSelectedFromScrollContent(row.itemID, 0);
}

engine::Rect inWorld(const engine::Node& node) {
    const engine::Rect box = node.getBoundingBox();
    const Vec2 low = node.getParent()->convertToWorldSpace(box.origin);
    const Vec2 high = node.getParent()->convertToWorldSpace(box.origin + Vec2(box.size));
    return {low, engine::Size(high - low)};
}

/// The first visit to the shop, with the starting weapon and bag, the weapon not yet seen.
void readyTheFirstVisit() {
    rewindTo(Sequence::FirstShop);
    items().setEquippedWeapon("Weapon0");
    items().setEquippedBag("Bag0");
    items().addNewWeaponItem("Weapon0", false);
}

/// Boots the game for the first visit and opens the weapon shop, up to its first lesson's bubble.
void openTheWeaponShopsFirstLesson(Session& game) {
    game.boot();
    readyTheFirstVisit();
    openShop(game);
    game.tap("weaponBtn");
    game.until("This is the Weapon Shop.");
    game.wait(1);
}

/// From the weapon shop's first lesson: takes the free weapon through its lessons and goes back, up to the step
/// that points at the bag's button.
void takeTheFreeWeaponAndGoBack(Session& game) {
    game.until("free weapon");
    game.tap(shop().getWeaponDataFromID("Weapon1")->getshortName());
    for (const char* words : {"compares to your old one", "special abilities", "Abilities trigger"}) {
        readBubble(game, words);
    }
    game.tap("buyBtn");
    game.until("upgrade available");
    game.tap("backBtn");
    game.until([&game] { return game.find<ShopLayer>()->getStepId() == ShopLayer::Step::OpenBag; }, "the bag's step");
}

TEST(ShopTutorial, FirstVisitEquipsTheFreeWeaponAndGivesABag) {
    Session game({.profile = drive::Profile::Early});
    game.boot();
    readyTheFirstVisit();
    const int coins = player().getActualSoftCurrency();
    openShop(game, DisplayMode::Special);

    game.tap("weaponBtn");
    readBubble(game, "This is the Weapon Shop.");
    // The lesson has shown the player that weapon's page.
    EXPECT_FALSE(items().getIsWeaponItemNew("Weapon0"));
    takeTheFreeWeaponAndGoBack(game);
    game.tap("bagBtn");
    readBubble(game, "your current Health");
    // The bubbles over the side bar's bag button hide its badge, which would peek out over their edge.
    game.until("some coins");
    EXPECT_FALSE(game.sees("bagBubble"));
    game.tap("buyBtn");
    game.until("stronger than ever");
    EXPECT_FALSE(game.sees("bagBubble"));
    game.tap("OKAY");
    game.untilGone("stronger than ever");
    const bool badgeAfterTheLessons = game.sees("bagBubble");
    game.find<ShopSidebarNode>()->updateNotificationBubbles();
    game.step();
    EXPECT_EQ(badgeAfterTheLessons, game.sees("bagBubble")) << "the badge stays hidden after the lessons";

    EXPECT_EQ(items().getEquippedWeapon(), "Weapon1");
    EXPECT_EQ(items().getEquippedBag(), "Bag1");
    EXPECT_EQ(player().getActualSoftCurrency(), coins);
    EXPECT_EQ(player().getCurrentTutorialSequence(), Sequence::MagicPreBattle);
    game.tap("closeBtn");
    game.until([] { return ZVApp::layerManager()->isTopLayer(ZVLayerType::WorldMap); }, "the world map");
}

/// The page's lines that the bubble's picture covers in part: a word cut at its edge. The picture's foot is a
/// see-through shadow, and a line in one of its round corners shows beside it.
std::vector<std::string> linesCutBy(const TutorialText& bubble, const engine::Node& page) {
    constexpr float SHADOW_DEPTH = 8;
    constexpr float CORNER_RADIUS = 28;
    const auto onScreen = [](const engine::Node& node) {
        const engine::Rect box = node.getBoundingBox();
        const Vec2 low = node.getParent()->convertToWorldSpace(box.origin);
        return engine::Rect(low,
                            engine::Size(node.getParent()->convertToWorldSpace(box.origin + Vec2(box.size)) - low));
    };
    const engine::Rect picture = onScreen(*bubble.getImage());
    const Vec2 scale(picture.size.width / bubble.getImage()->getContentSize().width,
                     picture.size.height / bubble.getImage()->getContentSize().height);
    const engine::Rect cover(picture.origin + Vec2(0, SHADOW_DEPTH * scale.y),
                             picture.size - engine::Size(0, SHADOW_DEPTH * scale.y));
    const engine::Size corner(CORNER_RADIUS * scale.x, CORNER_RADIUS * scale.y);
    const auto touches = [](const engine::Rect& one, const engine::Rect& other) {
        const engine::Rect shared = one.intersection(other);
        return shared.size.width > 2 && shared.size.height > 2;
    };
    std::vector<std::string> cut;
    const std::function<void(const engine::Node&)> look = [&](const engine::Node& node) {
        if (!node.isVisible()) {
            return;
        }
        if (const auto* label = dynamic_cast<const engine::Label*>(&node); label && !label->getString().empty()) {
            const engine::Rect line = onScreen(*label);
            const engine::Rect shared = cover.intersection(line);
            bool whole = shared.size.width >= line.size.width - 2 && shared.size.height >= line.size.height - 2;
            // The line's point deepest in a corner must lie inside the corner's round.
            const float x = line.getMidX() < cover.getMidX() ? std::max(line.getMinX() + 2, cover.getMinX())
                                                             : std::min(line.getMaxX() - 2, cover.getMaxX());
            const float y = line.getMidY() < cover.getMidY() ? std::max(line.getMinY() + 2, cover.getMinY())
                                                             : std::min(line.getMaxY() - 2, cover.getMaxY());
            const float dx =
                (x - std::clamp(x, cover.getMinX() + corner.width, cover.getMaxX() - corner.width)) / corner.width;
            const float dy =
                (y - std::clamp(y, cover.getMinY() + corner.height, cover.getMaxY() - corner.height)) / corner.height;
            whole = whole && dx * dx + dy * dy <= 1;
            if (touches(cover, line) && !whole) {
                cut.push_back(label->getString());
            }
        }
        for (const engine::Node* child : node.getChildren()) {
            look(*child);
        }
    };
    look(page);
    return cut;
}

/// The page's lines that the edge of the shade above or below its spotlight runs through.
std::vector<std::string> linesAcross(const engine::Rect& spotlight, const engine::Node& page) {
    std::vector<std::string> cut;
    const std::function<void(const engine::Node&)> look = [&](const engine::Node& node) {
        if (!node.isVisible()) {
            return;
        }
        if (const auto* label = dynamic_cast<const engine::Label*>(&node); label && !label->getString().empty()) {
            const engine::Rect box = label->getBoundingBox();
            const Vec2 low = label->getParent()->convertToWorldSpace(box.origin);
            const Vec2 high = label->getParent()->convertToWorldSpace(box.origin + Vec2(box.size));
            const bool beside = high.x > spotlight.getMinX() && low.x < spotlight.getMaxX();
            for (const float edge : {spotlight.getMinY(), spotlight.getMaxY()}) {
                if (beside && low.y < edge - 2 && high.y > edge + 2) {
                    cut.push_back(label->getString());
                }
            }
        }
        for (const engine::Node* child : node.getChildren()) {
            look(*child);
        }
    };
    look(page);
    return cut;
}

class WeaponLessonsOnAScreen : public testing::TestWithParam<int> {};

TEST_P(WeaponLessonsOnAScreen, TheirBubblesCutNoWordOfThePage) {
    Session game({.profile = drive::Profile::Early, .size = desktop::PixelSize{640, GetParam()}});
    game.boot();
    rewindTo(Sequence::FirstShop);
    items().setEquippedWeapon("Weapon0");
    items().addNewWeaponItem("Weapon0", false);
    openShop(game);
    const auto expectNoneCut = [&game](const std::string& words) {
        game.until(words);
        game.wait(1);
        EXPECT_THAT(linesCutBy(*game.find<TutorialText>(), *game.find<ShopLayer>()), testing::IsEmpty()) << words;
        EXPECT_THAT(linesAcross(game.find<ZVSpriteHole>()->getHole(), *game.find<ShopLayer>()), testing::IsEmpty())
            << words;
        game.tap("Next");
        game.untilGone(words);
    };

    game.tap("weaponBtn");
    expectNoneCut("This is the Weapon Shop.");
    game.until("free weapon");
    game.tap(shop().getWeaponDataFromID("Weapon1")->getshortName());
    for (const char* words : {"compares to your old one", "special abilities", "Abilities trigger"}) {
        expectNoneCut(words);
    }
    game.wait(1);
    EXPECT_TRUE(game.sees("Royal Flush")) << "what made way for a bubble stays away after it";
}

// The owned tag in the side bar and the one that the marks lesson explains say so in words as large as the others.
TEST_P(WeaponLessonsOnAScreen, WriteOwnedOnItsTagsAtTheSizeOfTheOtherWords) {
    Session game({.profile = drive::Profile::Early, .size = desktop::PixelSize{640, GetParam()}});
    openTheWeaponShopsFirstLesson(game);
    EXPECT_EQ(drive::Sight().find("OWNED").size(), 2u) << "the free weapon's tag and the lesson's";
    EXPECT_THAT(drive::findSmallText(), testing::Not(testing::Contains(testing::HasSubstr("OWNED"))));
}

// The abilities lesson lights the right end of a row of the table: the arrow, the damage and the effect's mark of the
// new weapon lie wholly inside that light, none of them halved by the shade's edge.
TEST_P(WeaponLessonsOnAScreen, LightTheAbilitysRowsMarksWhole) {
    const drive::Exhibit lesson = drive::exhibitsMatching("shop/lesson-ability-hands").front();
    Session game(drive::optionsFor(lesson, GetParam()));
    drive::showExhibit(game, lesson);
    const engine::Rect light = game.find<ZVSpriteHole>()->getHole();
    std::vector<std::string> halved;
    int lit = 0;
    const drive::Sight sight;
    for (const drive::SeenNode& seen : sight.nodes()) {
        if (!isWithin<WeaponPokerHandStat>(seen.node) || !seen.node->isVisible())
            continue;
        const engine::Rect part = inWorld(*seen.node);
        const engine::Rect shared = part.intersection(light);
        if (shared.size.width <= 0 || shared.size.height <= 0)
            continue;
        if (shared.size.width < part.size.width - 1 || shared.size.height < part.size.height - 1)
            halved.push_back(seen.node->getMemberName() + " " + std::to_string(int(part.getMinX())) + "-" +
                             std::to_string(int(part.getMaxX())));
        else
            ++lit;
    }
    EXPECT_THAT(halved, testing::IsEmpty()) << "under a light from " << light.getMinX() << " to " << light.getMaxX();
    EXPECT_GE(lit, 3) << "the arrow, the damage and the effect's mark";
}

INSTANTIATE_TEST_SUITE_P(Heights, WeaponLessonsOnAScreen, testing::Values(853, 960, 1136));

/// Where a bubble's cream lies, without the shadow along its foot and the tail above it.
engine::Rect bodyOf(const TutorialText& bubble) {
    constexpr float SHADOW_DEPTH = 8;
    constexpr float UP_TAIL = 47;
    const engine::Node& picture = *bubble.getImage();
    const engine::Rect box = inWorld(picture);
    const float scale = box.size.height / picture.getContentSize().height;
    const float tail = bubble.getVariant() == TutorialText::Variant::WideUpLeft ? UP_TAIL : 0;
    return {box.origin + Vec2(0, SHADOW_DEPTH * scale), box.size - engine::Size(0, (SHADOW_DEPTH + tail) * scale)};
}

bool holds(const engine::Rect& outer, const engine::Rect& inner) {
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}

void collectPageButtons(const engine::Node& node, std::vector<const engine::Node*>& buttons) {
    if (!node.isVisible()) {
        return;
    }
    if (dynamic_cast<const engine::ControlButton*>(&node)) {
        buttons.push_back(&node);
        return;
    }
    for (const engine::Node* child : node.getChildren()) {
        collectPageButtons(*child, buttons);
    }
}

/// What is wrong with the bubble now on screen: its button or words outside its edge, or a button of the page peeking
/// out from under it.
std::vector<std::string> bubbleFaults(Session& game) {
    std::vector<std::string> faults;
    const auto* bubble = game.find<TutorialText>();
    if (!bubble) {
        return {"no bubble"};
    }
    const engine::Rect body = bodyOf(*bubble);
    const engine::Rect button = inWorld(*bubble->getButton());
    const engine::Rect words = inWorld(*bubble->getLabel());
    if (!holds(body, button)) {
        faults.push_back("its button stands out over its edge");
    }
    const engine::Rect shared = words.intersection(button);
    if (!holds(body, words) || (shared.size.width > 0 && shared.size.height > 0)) {
        faults.push_back("its words leave its cream or run into its button");
    }
    std::vector<const engine::Node*> buttons;
    collectPageButtons(*game.find<ShopMainNode>(), buttons);
    for (const engine::Node* under : buttons) {
        const engine::Rect box = inWorld(*under);
        const engine::Rect shared = body.intersection(box);
        if (shared.size.width > 2 && shared.size.height > 2 && !holds(body, box)) {
            faults.push_back(under->getMemberName() + " peeks out from under it");
        }
    }
    return faults;
}

/// The panels under the page's upper one that show in part from under the bubble now on screen, cut by its edge, or
/// that the edge of the spotlight runs across.
std::vector<std::string> partsPeekingOut(Session& game, const engine::Rect& spotlight = engine::Rect::ZERO) {
    const engine::Rect body = bodyOf(*game.find<TutorialText>());
    std::vector<const engine::Node*> parts;
    for (const engine::Node* panel : game.find<ShopMainNode>()->getLowerPanels()) {
        parts.push_back(panel);
    }
    std::vector<std::string> peeking;
    for (const engine::Node* part : parts) {
        const engine::Rect box = inWorld(*part);
        const engine::Rect shared = body.intersection(box);
        const bool beside = box.getMaxX() > spotlight.getMinX() && box.getMinX() < spotlight.getMaxX();
        const auto crosses = [&box](float edge) { return box.getMinY() < edge - 2 && box.getMaxY() > edge + 2; };
        const bool crossed = beside && (crosses(spotlight.getMinY()) || crosses(spotlight.getMaxY()));
        if (!isWithin(part, [](const engine::Node* above) { return !above->isVisible(); }) &&
            ((shared.size.width > 2 && shared.size.height > 2 && !holds(body, box)) || crossed)) {
            peeking.push_back(part->getMemberName().empty() ? part->getDescription() : part->getMemberName());
        }
    }
    return peeking;
}

/// The side bar's tiles that the shade's edge above or below the spotlight runs across where no bubble lies over it:
/// such a tile shows half lit and half dark.
std::vector<std::string> tilesHalfShaded(Session& game, const engine::Rect& spotlight) {
    const engine::Rect body = bodyOf(*game.find<TutorialText>());
    std::vector<std::string> crossed;
    for (const ShopSidebarItemNode* tile : game.find<ShopSidebarScrollContent>()->getItemNodes()) {
        const engine::Rect box = inWorld(*tile);
        if (isWithin(tile, [](const engine::Node* above) { return !above->isVisible(); })) {
            continue;
        }
        for (const float edge : {spotlight.getMinY(), spotlight.getMaxY()}) {
            if (box.getMinY() >= edge - 2 || box.getMaxY() <= edge + 2) {
                continue;
            }
            // The bubble hides the shaded part of the tile when it reaches up to the edge.
            const bool hiddenByBubble = edge == spotlight.getMinY() && body.getMaxY() >= edge - 2 &&
                                        body.getMinX() <= box.getMidX() && body.getMaxX() >= box.getMidX();
            if (!hiddenByBubble) {
                crossed.push_back(tile->getItemID() + " at " + std::to_string(static_cast<int>(edge)));
            }
        }
    }
    return crossed;
}

class ShopLessonBubbles : public testing::TestWithParam<int> {
protected:
    Session game{{.profile = drive::Profile::Early, .size = desktop::PixelSize{640, GetParam()}}};

    /// Checks the bubble with these words once it has come to rest, and presses its button. The gift of gems comes
    /// with the shade faded out, the shop bright behind it.
    void read(const std::string& words, const char* button = "Next", bool shaded = true) {
        game.until(words);
        game.wait(1);
        EXPECT_THAT(bubbleFaults(game), testing::IsEmpty()) << words;
        const int shade = ZVApp::layerManager()->getTutorialLayer()->getBlocker()->getDisplayedOpacity();
        if (shaded) {
            EXPECT_EQ(shade, 255) << words << ": no shade behind the bubble";
        } else {
            EXPECT_EQ(shade, 0) << words << ": a shade behind the bubble";
        }
        game.tap(button);
        game.untilGone(words);
    }
};

// Each bubble holds its words and its button inside its edge, no button of the page peeks out from under it, and the
// shade stands behind the bubbles that wait for their button over a lit part of the page.
TEST_P(ShopLessonBubbles, OfTheFirstVisitHoldTheirButtonsInsideAndLeaveNoButtonPeekingOut) {
    openTheWeaponShopsFirstLesson(game);
    EXPECT_THAT(partsPeekingOut(game, game.find<ZVSpriteHole>()->getHole()), testing::IsEmpty()) << "the marks' bubble";
    EXPECT_THAT(tilesHalfShaded(game, game.find<ZVSpriteHole>()->getHole()), testing::IsEmpty()) << "the marks' bubble";
    game.tap("Next");
    game.until("free weapon");
    game.tap(shop().getWeaponDataFromID("Weapon1")->getshortName());
    for (const char* words : {"compares to your old one", "special abilities"}) {
        read(words);
    }
    game.until("Abilities trigger");
    game.wait(1);
    // It stands on the table's head, which it means to cover; the abilities bar above must not peek out over it.
    EXPECT_THAT(partsPeekingOut(game), testing::Not(testing::Contains("effectPanel"))) << "the abilities bubble";
    read("Abilities trigger");
    game.tap("buyBtn");
    game.until("upgrade available");
    game.tap("backBtn");
    game.until([this] { return game.find<ShopLayer>()->getStepId() == ShopLayer::Step::OpenBag; }, "the next step");
    game.tap("bagBtn");
    read("your current Health");
    game.until("some coins");
    game.tap("buyBtn");
    read("stronger than ever", "OKAY");
}

TEST_P(ShopLessonBubbles, OfTheSecondVisitHoldTheirButtonsInsideAndLeaveNoButtonPeekingOut) {
    game.boot();
    rewindTo(Sequence::SecondShop);
    player().setMaxZone(5);
    player().unequipShield();
    items().removeOwnedItem("Shield0");
    openShop(game);
    game.tap("shieldBtn");
    for (const char* words : {"shield's strength", "even protect you"}) {
        read(words);
    }
    read("40 GEMS", "Next", false);
    game.until("price of the shield");
    game.wait(1);
    EXPECT_TRUE(game.sees("buyBtn")) << "what made way for a bubble stays away after it";
    EXPECT_THAT(partsPeekingOut(game), testing::IsEmpty()) << "the price's bubble";
    // With no button, the price's bubble is as high as its line and some room, not a tall band of bare cream.
    const auto* price = game.find<TutorialText>();
    EXPECT_LE(bodyOf(*price).size.height, inWorld(*price->getLabel()).size.height + 80) << "the price's bubble";
    // The price's bubble lies over the shield's words: it hides each line whole or leaves it clear.
    EXPECT_THAT(linesCutBy(*game.find<TutorialText>(), *game.find<ShopLayer>()), testing::IsEmpty());
    const std::string description = shop().getShieldDataFromID("Shield0")->getFlavorText();
    game.tap("buyBtn");
    game.untilGone("price of the shield");
    EXPECT_TRUE(game.sees(description)) << "what made way for the price's bubble stays away after it";
}

INSTANTIATE_TEST_SUITE_P(Heights, ShopLessonBubbles, testing::Values(853, 960, 1136));

class ShopLessonLights : public testing::TestWithParam<int> {
protected:
    Session game{{.profile = drive::Profile::Early, .size = desktop::PixelSize{640, GetParam()}}};

    /// The hole falls on whole units.
    engine::Rect light() const {
        const engine::Rect hole = game.find<ZVSpriteHole>()->getHole();
        return {hole.origin + Vec2(1, 1), hole.size - engine::Size(2, 2)};
    }
};

/// Plays the first visit's weapon lessons up to the step that points at the bag's button.
void playToTheBagLesson(Session& game) {
    game.boot();
    readyTheFirstVisit();
    openShop(game);
    game.tap("weaponBtn");
    readBubble(game, "This is the Weapon Shop.");
    takeTheFreeWeaponAndGoBack(game);
    game.wait(1);
}

// The bag's row is lit across the screen a little beyond its button: the rows above and below stand clear of that
// light, their tiles and buttons neither half lit nor their words cut by the shade's edge.
TEST_P(ShopLessonLights, OfTheBagsRowLeaveTheRowsBesideItWhole) {
    playToTheBagLesson(game);
    const engine::Rect band = light();
    const auto crossed = [&band](const engine::Rect& box) {
        return std::ranges::any_of(std::array{band.getMinY(), band.getMaxY()},
                                   [&box](float edge) { return box.getMinY() < edge && box.getMaxY() > edge; });
    };
    for (const char* button : {"weaponBtn", "shieldBtn", "bagBtn", "specialBtn"}) {
        EXPECT_FALSE(crossed(inWorld(*game.find(button)))) << button;
    }
    for (const char* tile : {"weaponTipNode", "shieldTipNode", "bagTipNode", "spTipNode"}) {
        const engine::Rect plate = inWorld(*game.find(tile)->getChildren().front());
        EXPECT_FALSE(crossed(plate)) << tile << " from " << plate.getMinY() << " to " << plate.getMaxY()
                                     << " under a light from " << band.getMinY() << " to " << band.getMaxY();
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, ShopLessonLights, testing::Values(853, 960, 1136));

TEST(ShopTutorial, SecondVisitGivesTheFirstShield) {
    Session game({.profile = drive::Profile::Early});
    game.boot();
    rewindTo(Sequence::SecondShop);
    player().setMaxZone(5);
    player().unequipShield();
    items().removeOwnedItem("Shield0");
    const int gems = player().getActualHardCurrency();
    openShop(game);

    game.tap("shieldBtn");
    for (const char* words : {"shield's strength", "even protect you", "40 GEMS"}) {
        readBubble(game, words);
    }
    game.tap("buyBtn");
    EXPECT_TRUE(items().getIsItemOwned("Shield0"));
    game.tap("buyBtn");

    EXPECT_EQ(items().getEquippedShield(), "Shield0");
    EXPECT_EQ(player().getActualHardCurrency(), gems);
    EXPECT_EQ(player().getCurrentTutorialSequence(), Sequence::Closing);
    game.tap("closeBtn");
}

/// The purse, the equipment, the spells and the bundles bought.
std::string belongings() {
    std::ostringstream text;
    text << player().getActualSoftCurrency() << " coins, " << player().getActualHardCurrency() << " gems, "
         << items().getEquippedWeapon() << ", " << items().getEquippedShield() << ", " << items().getEquippedBag();
    for (const auto& [id, spell] : MagicSpellCache::getInstance()->getLookup()) {
        text << ", " << id << ' ' << player().getSpellInventory()->getCountForSpell(id);
    }
    for (const ItemInfo& bundle : shop().getBundleList()) {
        text << ", " << bundle.itemID << ' ' << items().getIsBundlePurchased(bundle.itemID);
    }
    return text.str();
}

/// Equips the bag below the first that sells for this currency, and gives the one for sale.
ItemInfo standBelowBag(ItemLock currency) {
    const std::vector<ItemInfo> bags = shop().getBagList();
    const auto bag = std::ranges::find(bags.begin() + 1, bags.end(), currency, lockByZone);
    if (bag == bags.end()) {
        throw drive::Failure("the catalogue sells no bag for this currency");
    }
    items().setEquippedBag(std::prev(bag)->itemID);
    return *bag;
}

class PayingIn : public testing::TestWithParam<ItemLock> {
protected:
    static bool inGems() { return GetParam() == ItemLock::ForGems; }
    static int purse() { return inGems() ? player().getActualHardCurrency() : player().getActualSoftCurrency(); }

    template <class Priced>
    static int costOf(const Priced& goods) {
        return inGems() ? goods.hardCurrencyCost : goods.softCurrencyCost;
    }

    static void buyAndEquip(Session& game, const char* page, const ItemInfo& row, const std::string& kind) {
        const int before = purse();
        game.tap(page);
        game.wait(1);
        select(game, row);
        game.tap("buyBtn");
        game.tap("EQUIP");
        game.until("EQUIPPED");
        EXPECT_EQ(purse(), before - costOf(row));
        expectPurchaseEvents(game, row, kind);
        game.back();
        game.wait(1);
    }

    /// The purchase of an item in the shop, in either currency, and for gems the shop's own funnel.
    static void expectPurchaseEvents(Session& game, const ItemInfo& row, const std::string& kind) {
        const std::string cost = std::to_string(costOf(row));
        std::string place = R"({"Zone_ID":")" + std::to_string(player().getCurrentZone()) + R"(", "Battle_ID":")" +
                            player().getCurrentBattleId() + '"';
        if (inGems())
            place += R"(, "Max_Zone_ID":")" + std::to_string(player().getMaxZone()) + '"';
        const std::string purchase = inGems() ? "HC_Purchase" : "SC_Purchase";
        EXPECT_THAT(analyticsEventsNamed(game, row.itemID),
                    testing::Contains("|" + cost + "|InAppPurchase|" + purchase + '|' + kind + '|' + place + '}'));
        const std::string funnel = kind + "_IAP_Purchase";
        if (inGems())
            EXPECT_THAT(analyticsEventsNamed(game, funnel),
                        testing::ElementsAre("|" + cost + "|Funnel|Economy|" + kind + "_Shop|{\"" + kind + "_ID\":\"" +
                                             row.itemID + "\"}"));
        else
            EXPECT_THAT(analyticsEventsNamed(game, funnel), testing::IsEmpty());
    }

    static void buyBag(Session& game) {
        const ItemInfo bag = standBelowBag(GetParam());
        const int before = purse();
        game.tap("bagBtn");
        game.wait(1);
        game.tap("buyBtn");
        EXPECT_EQ(purse(), before - costOf(bag));
        EXPECT_EQ(items().getEquippedBag(), bag.itemID);
    }

    /// The first bundle is for gems and on sale, and the second is for coins.
    static void buyBundle(Session& game) {
        const ItemInfo bundle = shop().getBundleList().at(inGems() ? 0 : 1);
        const int price = inGems() ? bundle.hardCurrencyCostSale : bundle.softCurrencyCost;
        const int before = purse();
        game.tap("specialBtn");
        game.wait(1);
        const Vec2 middle = ZVApp::screenCenter() - Vec2(100, 0);
        if (!inGems()) {
            game.drag(middle, middle + Vec2(0, 300));
            game.wait(1);
        }
        game.tap(std::to_string(price));
        EXPECT_EQ(purse(), before - price);
    }

    static void buySpell(Session& game) {
        const SpellMode slot = inGems() ? SpellMode::HardCurrency : SpellMode::SoftCurrency;
        const int before = purse();
        drive::showPreBattle(game, drive::characterNamed("mob_wolf_forest"));
        game.tap("m_spellSlotButton" + std::to_string(slotOf(slot)));
        game.wait(1);
        game.tap("m_actionButton");
        game.wait(1);
        const std::string id = player().getSelectedMagicId(slot);
        EXPECT_EQ(player().getSpellInventory()->getCountForSpell(id), 1);
        EXPECT_EQ(purse(), before - costOf(MagicSpellCache::getInstance()->getMagicSpell(id)));
        game.back();
        game.wait(1);
    }
};

TEST_P(PayingIn, BuysEveryKindOfGoodsAndTheyOutlastARestart) {
    TemporaryFolder folder;
    const drive::SessionOptions options{.profile = drive::Profile::Middle, .dataFolder = folder.path()};
    const std::string record = std::filesystem::path(folder.path()) / "belongings.txt";
    playOnce(options, [&record](Session& game) {
        player().addHardCurrency(1000);
        // Here gems buy the next bag ahead of coins.
        player().setMaxZone(24);
        player().infiniteEnergyPurchased();
        const ItemInfo weapon = firstForSale(shop().getWeaponList(), GetParam());
        const ItemInfo shield = firstForSale(shop().getShieldList(), GetParam());
        buySpell(game);
        openShop(game);
        buyAndEquip(game, "weaponBtn", weapon, "Weapon");
        buyAndEquip(game, "shieldBtn", shield, "Shield");
        EXPECT_EQ(items().getEquippedWeapon(), weapon.itemID);
        EXPECT_EQ(items().getEquippedShield(), shield.itemID);
        buyBag(game);
        buyBundle(game);
        std::ofstream(record) << belongings();
    });
    playOnce(options, [&record](Session&) { EXPECT_EQ(belongings(), sys::Files::read(record)); });
}

INSTANTIATE_TEST_SUITE_P(Currency, PayingIn, testing::Values(ItemLock::ForCoins, ItemLock::ForGems),
                         [](const auto& test) { return test.param == ItemLock::ForGems ? "Gems" : "Coins"; });

/// The mean of the channels over what a node covers on the screen.
double brightnessOver(Session& game, const engine::Node& node) {
    const engine::Rect box = inWorld(node);
    const engine::Image picture = game.picture();
    const auto pixels = picture.getPixels();
    double sum = 0;
    int counted = 0;
    for (int y = static_cast<int>(box.getMinY()); y < static_cast<int>(box.getMaxY()); ++y) {
        const auto row = static_cast<std::size_t>(picture.getHeight() - 1 - y);
        for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x) {
            const std::size_t at =
                (row * picture.getWidth() + static_cast<std::size_t>(x)) * engine::Image::BYTES_PER_PIXEL;
            sum += pixels[at] + pixels[at + 1] + pixels[at + 2];
            ++counted;
        }
    }
    return sum / (3.0 * counted);
}

/// A tab that a tap cannot open lies dark in the shelf; an open one stands out bright.
TEST(ShopSideBar, LocksTheShieldsAndSpecialsTabsDarkUntilTheWholeShopIsOpen) {
    // The open tabs are plates of bright paint; a locked one at more than this share of the weapons tab's brightness
    // reads as one more of them.
    constexpr double LOCKED_AT_MOST = 0.75;
    Session game({.profile = drive::Profile::Early});
    game.boot();
    const auto share = [&game](const char* tab) {
        return brightnessOver(game, *game.find(tab)) / brightnessOver(game, *game.find("weaponBtn"));
    };
    ASSERT_TRUE(player().hasShopFullyEnabled());
    openShop(game);
    game.wait(1);
    EXPECT_GT(share("shieldBtn"), LOCKED_AT_MOST);
    EXPECT_GT(share("specialBtn"), LOCKED_AT_MOST);

    game.tap("closeBtn");
    game.until([] { return ZVApp::layerManager()->isTopLayer(ZVLayerType::WorldMap); }, "the world map");
    rewindTo(Sequence::MagicPreBattle);
    openShop(game);
    game.wait(1);
    EXPECT_LT(share("shieldBtn"), LOCKED_AT_MOST);
    EXPECT_LT(share("specialBtn"), LOCKED_AT_MOST);
    EXPECT_GT(share("bagBtn"), LOCKED_AT_MOST);
}

TEST(ShopScreen, ASwapFromTheBookListsOnlyOwnedItemsAndEquipsOne) {
    Session game({.profile = drive::Profile::Middle});
    game.boot();
    const std::unique_ptr<WeaponData> spare = shop().getWeaponDataFromID("Weapon0");
    drive::openStatusBook(game);
    game.tap("m_weaponSwapButton");
    game.until("EQUIPPED");
    game.wait(1);
    for (const ShopSidebarItemNode* item : game.find<ShopSidebarScrollContent>()->getItemNodes()) {
        EXPECT_TRUE(items().getIsItemOwned(item->getItemID())) << item->getItemID();
    }
    game.tap(game.find<ShopSidebarScrollContent>()->getItemNodes().front());
    game.tap("buyBtn");
    game.tap("closeBtn");
    game.until([] { return ZVApp::layerManager()->isTopLayer(ZVLayerType::WorldMap); }, "the world map");
    EXPECT_EQ(player().getWeaponData()->getName(), spare->getName());
}

TEST(ShopScreen, AStoreThatConfirmsNothingGivesInputBack) {
    Session game({.profile = drive::Profile::Middle});
    const std::string activity = AndroidUtil::getAppMainActivityName();
    java::defineMethod(activity, "checkProducts", [&](const java::Strings&) {
        game.host().post([&] {
            const java::Strings none;
            java::callNative(activity, "requestProductsData", none, none, none, none);
        });
    });
    game.boot();
    openShop(game, DisplayMode::Special);
    const std::string alert = ZVApp::stringForKey("store_not_available");
    for (const char* button : {"addHcBtn", "9.99", "addHcBtn"}) {
        game.tap(button);
        game.until(alert);
        game.tap("OK");
        game.untilGone(alert);
    }
}

TEST(ShopBagPage, TheEleventhBagEarnsItsAchievement) {
    Session game({.profile = drive::Profile::Middle});
    game.boot();
    SocialServices::getInstance()->loadAchievementData();
    player().setMaxZone(40);
    player().addSoftCurrency(1'000'000);
    items().setEquippedBag("Bag8");
    openShop(game, DisplayMode::Bag);
    for (const bool earned : {false, true}) {
        game.tap("buyBtn");
        game.wait(3);
        EXPECT_EQ(std::ranges::any_of(ServerAPI::Achievement().getAll(),
                                      [](const auto& item) { return item.id == "TinyPouch" && item.complete; }),
                  earned);
    }
}

TEST(ShopScreen, DraggingTheListSelectsNothingAndATapDoes) {
    Session game({.profile = drive::Profile::Middle});
    game.boot();
    openShop(game, DisplayMode::Weapon);
    const std::string equipped = shop().getWeaponDataFromID(items().getEquippedWeapon())->getName();
    game.drag({556, 200}, {556, 600});
    game.wait(1);
    EXPECT_EQ(game.find("weaponNameLabel"), game.find(equipped));
    game.tap(Vec2(556, 300));
    game.wait(0.5);
    EXPECT_NE(game.find("weaponNameLabel"), game.find(equipped));
}

TEST(ShopScreen, TheSideListShowsThatItRunsOnUntilItsLastTileIsInView) {
    Session game({.profile = drive::Profile::Middle, .size = desktop::PixelSize{640, 853}});
    game.boot();
    openShop(game, DisplayMode::Weapon);
    game.wait(1);
    const engine::Node* foot = game.find("listFoot");
    ASSERT_NE(foot, nullptr) << "the list's foot shows nothing while tiles lie below the screen's edge";
    EXPECT_NEAR(foot->getParent()->convertToWorldSpace(foot->getBoundingBox().origin).y, 0, 10)
        << "the fading foot stands where the list meets the screen's edge";

    // Every weapon is listed: a long way down.
    for (int drag = 0; drag < 12; ++drag) {
        game.drag({556, 150}, {556, 650});
    }
    game.wait(2);
    EXPECT_FALSE(game.sees("listFoot")) << "the last tile is in view";
}

TEST(ShopScreen, AListHeldStillDuringADragTakesTapsOnceLetGo) {
    Session game({.profile = drive::Profile::Middle});
    game.boot();
    openShop(game, DisplayMode::Weapon);
    const std::string equipped = shop().getWeaponDataFromID(items().getEquippedWeapon())->getName();
    auto* sidebar = game.find<ShopSidebarNode>();
    const Vec2 from(556, 200);
    game.press(from);
    for (int frame = 1; frame <= 10; ++frame) {
        game.move(from + Vec2(0, 20) * frame);
    }
    // As a lesson does that begins during the drag.
    sidebar->pushItemNodesInactive();
    sidebar->enableScroll(false);
    game.release();
    sidebar->popItemNodesInactive();
    game.wait(1);
    game.tap(Vec2(556, 300));
    game.wait(0.5);
    EXPECT_NE(game.find("weaponNameLabel"), game.find(equipped));
}

TEST(ShopScreen, ADoubleTapBuysOneBundle) {
    Session game({.profile = drive::Profile::Middle});
    game.boot();
    player().infiniteEnergyPurchased();
    items().addPurchasedBundle("Bundle0", false);
    const ItemInfo bundle = *shop().getResourceById("Bundle1");
    const BundleItemInfo& spell = bundle.bundleItems.front();
    const int coins = player().getActualSoftCurrency();
    const int casts = player().getSpellInventory()->getCountForSpell(spell.itemId);
    openShop(game, DisplayMode::Special);

    const Vec2 button = game.find(std::to_string(bundle.softCurrencyCost))->convertToWorldSpaceAR(Vec2::ZERO);
    game.tap(button);
    game.tap(button);
    EXPECT_EQ(player().getActualSoftCurrency(), coins - bundle.softCurrencyCost);
    EXPECT_EQ(player().getSpellInventory()->getCountForSpell(spell.itemId), casts + spell.amount);
}

TEST(ShopScreen, ACancelledStorePurchaseGivesInputBack) {
    Session game({.profile = drive::Profile::Middle});
    game.boot();
    openShop(game, DisplayMode::Special);
    game.tap("9.99");
    game.tap("Cancel");
    game.tap("OK");
    EXPECT_FALSE(player().getInfiniteEnergyAvailable());
    game.tap("9.99");
    game.tap("Buy");
    game.until([] { return player().getInfiniteEnergyAvailable(); }, "infinite energy");
}

// On every weapon's table the new weapon's damage stands whole between its arrow and its effect's mark, a
// three-digit damage as well as a shorter one.
TEST(ShopWeaponPage, SetsEachNewDamageClearOfItsArrowAndItsMark) {
    Session game({.profile = drive::Profile::Middle});
    openTheShopWithEveryZoneOpen(game, DisplayMode::Weapon);
    std::vector<std::string> crowded;
    std::size_t longest = 0;
    for (const ItemInfo& row : shop().getWeaponList()) {
        select(game, row);
        game.step();
        const drive::Sight sight;
        for (const drive::SeenNode& seen : sight.nodes()) {
            const auto* stat = dynamic_cast<const WeaponPokerHandStat*>(seen.node.get());
            if (!stat)
                continue;
            std::map<std::string, engine::Rect> parts;
            const engine::Label* damage = nullptr;
            for (const engine::Node* part : stat->getChildren()) {
                if (part->isVisible())
                    parts[part->getMemberName()] = inWorld(*part);
                if (part->getMemberName() == "newDamageLabel")
                    damage = dynamic_cast<const engine::Label*>(part);
            }
            if (!parts.contains("newDamageLabel") || !damage)
                continue;
            longest = std::max(longest, damage->getString().size());
            const engine::Rect number = parts["newDamageLabel"];
            for (const char* arrow : {"upArrow", "downArrow"}) {
                if (parts.contains(arrow) && parts[arrow].getMaxX() > number.getMinX())
                    crowded.push_back(row.itemID + " " + damage->getString() + " after " + arrow);
            }
            if (parts.contains("newEffectIcon") && parts["newEffectIcon"].getMinX() < number.getMaxX())
                crowded.push_back(row.itemID + " " + damage->getString() + " before its mark");
        }
    }
    EXPECT_THAT(crowded, testing::IsEmpty());
    EXPECT_GE(longest, 3U) << "no three-digit damage in the catalogue";
}

// The icons of what a shield resists stand as a row in the middle of their well, under its "Resists", however few
// they are.
TEST(ShopShieldPage, CentresWhatTheShieldResistsInItsWell) {
    Session game({.profile = drive::Profile::Middle});
    openTheShopWithEveryZoneOpen(game, DisplayMode::Shield);
    const engine::Node* heading = game.find("resistanceLabel");
    ASSERT_NE(heading, nullptr);
    const float middle = inWorld(*heading).getMidX();
    std::set<int> counts;
    for (const ItemInfo& row : shop().getShieldList()) {
        select(game, row);
        game.step();
        float left = std::numeric_limits<float>::max();
        float right = -std::numeric_limits<float>::max();
        int shown = 0;
        for (int icon = 1; icon <= 4; ++icon) {
            const engine::Node* picture = game.find("m_resistIcon" + std::to_string(icon));
            if (picture && picture->isVisible()) {
                left = std::min(left, inWorld(*picture).getMinX());
                right = std::max(right, inWorld(*picture).getMaxX());
                ++shown;
            }
        }
        if (shown > 0) {
            counts.insert(shown);
            EXPECT_NEAR((left + right) / 2, middle, 2) << row.itemID << " with " << shown;
        }
    }
    EXPECT_GE(counts.size(), 2U) << "the catalogue's shields show too few kinds of row to test";
}

TEST(ShopBagPage, StaysAsItIsForABagThatIsNotInTheCatalogue) {
    Session game({.profile = drive::Profile::Middle});
    game.boot();
    openShop(game, DisplayMode::Bag);
    const std::string name = player().getBagData()->getName();
    items().setEquippedBag("NoSuchBag");
    game.find<ShopBagNode>()->setItemData({});
    game.step();
    EXPECT_TRUE(game.sees(name));
}

TEST(ShopBagPage, FinishesAnUpgradeFromABagWithoutAPicture) {
    Session game({.profile = drive::Profile::Middle});
    game.boot();
    const sys::Report::ExpectedMiss expected;
    shop().getResourceById(items().getEquippedBag())->plist = "plist/bags/NoSuchBag.plist";
    openShop(game, DisplayMode::Bag);
    game.tap("buyBtn");
    game.until(player().getBagData()->getName());
    game.tap("buyBtn");
    EXPECT_EQ(items().getEquippedBag(), "Bag2");
}

class SpecialsOnAScreen : public testing::TestWithParam<int> {};

template <class T>
T* findUnder(engine::Node* node) {
    for (engine::Node* child : node->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child)) {
            return found;
        }
        if (T* found = findUnder<T>(child)) {
            return found;
        }
    }
    return nullptr;
}

TEST_P(SpecialsOnAScreen, ShowThatTheyRunOnUntilTheLastIsInView) {
    Session game({.profile = drive::Profile::Middle, .size = desktop::PixelSize{640, GetParam()}});
    game.boot();
    openShop(game, DisplayMode::Special);
    game.wait(1);
    const auto* bar = findUnder<ScrollBar>(game.find<ShopSpecialNode>());
    const engine::Node* fade = game.find("m_edgeFade");
    ASSERT_NE(fade, nullptr) << "the list's foot shows nothing while more offers lie below it";
    const Vec2 foot = fade->getParent()->convertToWorldSpace(fade->getPosition());
    EXPECT_NEAR(foot.y, 0, 10) << "the fading foot stands where the list meets the screen's edge";
    EXPECT_TRUE(bar && bar->isVisible());

    for (int drag = 0; drag < 4; ++drag) {
        game.drag({60, 200}, {60, 800});
    }
    game.wait(2);
    EXPECT_FALSE(game.sees("m_edgeFade")) << "the last offer is in view";
    EXPECT_TRUE(bar && bar->isVisible());
}

const engine::Node* memberUnder(const engine::Node* node, const std::string& member) {
    for (const engine::Node* child : node->getChildren()) {
        if (child->getMemberName() == member) {
            return child;
        }
        if (const engine::Node* found = memberUnder(child, member)) {
            return found;
        }
    }
    return nullptr;
}

void collectOffers(engine::Node* node, std::vector<ShopSpecialItemNode*>& offers) {
    for (engine::Node* child : node->getChildren()) {
        if (auto* offer = dynamic_cast<ShopSpecialItemNode*>(child)) {
            offers.push_back(offer);
        } else {
            collectOffers(child, offers);
        }
    }
}

// An offer that the list shows in part shows its price and its button whole, above the fading foot.
TEST_P(SpecialsOnAScreen, EveryOfferInViewShowsWhatToPress) {
    Session game({.profile = drive::Profile::Middle, .size = desktop::PixelSize{640, GetParam()}});
    game.boot();
    openShop(game, DisplayMode::Special);
    game.wait(1);
    auto* page = game.find<ShopSpecialNode>();
    const float top = inWorld(*findUnder<engine::ScrollView>(page)).getMaxY();
    const float foot = inWorld(*game.find("m_edgeFade")).getMaxY();
    std::vector<ShopSpecialItemNode*> offers;
    collectOffers(page, offers);
    ASSERT_GE(offers.size(), 3u);
    int inView = 0;
    for (ShopSpecialItemNode* offer : offers) {
        const engine::Rect shown = inWorld(*offer);
        if (shown.getMinY() >= top || shown.getMaxY() <= foot) {
            continue;
        }
        ++inView;
        const engine::Node* buy = memberUnder(offer, "buyBtn");
        ASSERT_NE(buy, nullptr);
        const engine::Rect button = inWorld(*buy);
        EXPECT_GE(button.getMinY(), foot) << "offer " << inView << " shows no button to press";
        EXPECT_LE(button.getMaxY(), top) << "offer " << inView;
    }
    EXPECT_GE(inView, 2);
}

std::vector<const engine::Label*> shownLabelsOf(const engine::Node& node) {
    std::vector<const engine::Label*> labels;
    for (const engine::Node* child : node.getChildren()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(child); label && label->isVisible())
            labels.push_back(label);
    }
    return labels;
}

/// How large a label's letters are drawn, in design units.
float drawnSize(const engine::Label& label) {
    const engine::AffineTransform toWorld = label.getNodeToWorldTransform();
    return label.getTTFConfig().fontSize * label.getFitScale() * std::hypot(toWorld.c, toWorld.d);
}

// The game writes the names in the offers' wells in small print; the wells draw them at the size of the offers' other
// words, and the infinite-energy icon stands above its name, not on it.
TEST_P(SpecialsOnAScreen, WriteTheNamesInTheirWellsLargeAndClearOfTheirPictures) {
    // The offers' notes, drawn wherever the screen draws the page at full size.
    constexpr float NOTE_SIZE = 24;
    Session game({.profile = drive::Profile::Middle, .size = desktop::PixelSize{640, GetParam()}});
    game.boot();
    openShop(game, DisplayMode::Special);
    game.wait(1);
    auto* page = game.find<ShopSpecialNode>();

    auto* energy = findUnder<ShopSpecialSpecialItemNode>(page);
    ASSERT_NE(energy, nullptr);
    const engine::Node* icon = findUnder<engine::Sprite>(energy);
    ASSERT_NE(icon, nullptr);
    const std::vector<const engine::Label*> lines = shownLabelsOf(*energy);
    ASSERT_EQ(lines.size(), 2u);
    // A line's capitals reach from its baseline, about a third of its size under the middle of its letters' box, to
    // seven tenths of its size above it.
    const engine::Rect upper = lines[0]->getNodeToWorldTransform().apply(drive::textBounds(*lines[0]));
    const float capitalsTop = upper.getMidY() + 0.35f * drawnSize(*lines[0]);
    EXPECT_GE(inWorld(*icon).getMinY(), capitalsTop) << "the icon stands on the name's upper line";

    std::vector<const engine::Label*> names;
    const std::function<void(engine::Node*)> collect = [&](engine::Node* node) {
        for (engine::Node* child : node->getChildren()) {
            if (dynamic_cast<ShopBundleMagicNode*>(child)) {
                for (const engine::Label* label : shownLabelsOf(*child)) {
                    if (label->getMemberName() != "amountLabel")
                        names.push_back(label);
                }
            } else {
                collect(child);
            }
        }
    };
    collect(page);
    ASSERT_FALSE(names.empty());
    for (const engine::Label* name : names) {
        EXPECT_GE(drawnSize(*name), NOTE_SIZE * std::min(1.0f, ZVApp::designScalar())) << name->getString();
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, SpecialsOnAScreen, testing::Values(853, 960, 1136));

class StoreAlerts : public testing::TestWithParam<int> {};

// Every store alert writes its title big on a ribbon whose tails stand well in from the panel's round corners, and
// closes up round its words, which stand in the middle between the ribbon and the button.
TEST_P(StoreAlerts, CloseUpRoundTheirWordsUnderARibbonClearOfTheCorners) {
    using Popup::AlertType;
    // The corners' radius and a clear stretch of the panel's top edge beside each tail.
    constexpr float CORNER_CLEARANCE = 36;
    // Parchment between the words and the ribbon or the button, as the other popups leave it.
    constexpr float MOST_BARE = 48;
    Session game({.profile = drive::Profile::Middle, .size = desktop::PixelSize{640, GetParam()}});
    game.boot();
    const float scalar = ZVApp::designScalar();
    for (const AlertType type : {AlertType::NoConnection, AlertType::PurchaseCompleted, AlertType::PurchaseCancelled,
                                 AlertType::PurchaseFailed, AlertType::StoreNotAvailable, AlertType::RestoreSucceeded,
                                 AlertType::RestoreFailed, AlertType::RestoreUnavailable, AlertType::PurchaseNotAllowed,
                                 AlertType::ProductNotAvailable, AlertType::RestoreSucceededAndroid}) {
        SCOPED_TRACE(static_cast<int>(type));
        drive::showAlert(game, type);
        const auto* title = dynamic_cast<const engine::Label*>(game.find("headerLabel"));
        ASSERT_NE(title, nullptr);
        EXPECT_GE(title->getFitScale(), 0.9) << title->getString() << " is shrunk far to fit its ribbon";
        EXPECT_EQ(title->getStringNumLines(), 1) << title->getString();
        const float roomTop = inWorld(*title->getParent()).getMinY();
        const float roomFoot = inWorld(*game.find("button")).getMaxY();
        float wordsTop = roomFoot;
        float wordsFoot = roomTop;
        for (const char* member : {"subHeaderLabel", "bodyLabel"}) {
            const auto* words = dynamic_cast<const engine::Label*>(game.find(member));
            if (words && words->isVisible()) {
                // The lines stand in the middle of the label's box.
                const float middle = inWorld(*words).getMidY();
                const float half = words->getTextSize().height * scalar / 2;
                wordsTop = std::max(wordsTop, middle + half);
                wordsFoot = std::min(wordsFoot, middle - half);
            }
        }
        ASSERT_GT(wordsTop, wordsFoot);
        EXPECT_NEAR((wordsTop + wordsFoot) / 2, (roomTop + roomFoot) / 2, 12) << "the words stand off the middle";
        EXPECT_LE(roomTop - wordsTop, MOST_BARE * scalar) << "a bare band above the words";
        EXPECT_LE(wordsFoot - roomFoot, MOST_BARE * scalar) << "a bare band under the words";
        const engine::Rect panel = inWorld(*game.find("alertPanel"));
        const engine::Rect ribbon = inWorld(*title->getParent());
        EXPECT_GE(ribbon.getMinX() - panel.getMinX(), CORNER_CLEARANCE * scalar);
        EXPECT_GE(panel.getMaxX() - ribbon.getMaxX(), CORNER_CLEARANCE * scalar);
        EXPECT_LT(panel.getMaxY(), ribbon.getMaxY()) << "the ribbon does not stand across the panel's top";
        EXPECT_GT(panel.getMaxY(), ribbon.getMinY()) << "the ribbon does not stand across the panel's top";
        EXPECT_LT(panel.getMinY(), roomFoot - inWorld(*game.find("button")).size.height) << "the button is not inside";
        const std::string shown = title->getString();
        game.back();
        game.untilGone(shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, StoreAlerts, testing::Values(853, 960, 1136));

class StoreWait : public testing::TestWithParam<int> {};

// The wait for the store stands in a panel as wide as every other store alert's, closed up round the spinner and its
// line, which stand in the middle under the ribbon.
TEST_P(StoreWait, IsAsWideAsTheOtherAlertsAndClosedUpRoundItsSpinner) {
    using Popup::AlertType;
    Session game({.profile = drive::Profile::Middle, .size = desktop::PixelSize{640, GetParam()}});
    game.boot();
    drive::showAlert(game, AlertType::PurchaseCancelled);
    const float width = inWorld(*game.find("alertPanel")).size.width;
    game.back();
    game.untilGone("alertPanel");

    drive::showAlert(game, AlertType::Processing);
    game.wait(1);
    const engine::Rect panel = inWorld(*game.find("alertPanel"));
    EXPECT_NEAR(panel.size.width, width, 1) << "the wait is not scaled as the other alerts are";
    const engine::Rect ribbon = inWorld(*game.find("headerLabel")->getParent());
    const engine::Rect line = inWorld(*game.find("accessingLabel"));
    const engine::Rect spinner = inWorld(*game.find<LoadingSpinner>()->getSprite());
    const float wordsTop = spinner.getMaxY();
    const float wordsFoot = line.getMinY();
    EXPECT_GT(spinner.getMinY(), line.getMaxY());
    EXPECT_NEAR(ribbon.getMinY() - wordsTop, wordsFoot - panel.getMinY(), 12) << "not in the middle";
    EXPECT_LE(wordsFoot - panel.getMinY(), 90 * ZVApp::designScalar()) << "a bare band under the line";
    shop().closeAlertProcessingPopup(false);
}

INSTANTIATE_TEST_SUITE_P(Heights, StoreWait, testing::Values(853, 960));

class ShopPagesOnAScreen : public testing::TestWithParam<int> {};

// The front page's tiles, the side bar's buttons level with them and the bag's panel reach down to the screen's foot,
// with no bare band under them.
TEST_P(ShopPagesOnAScreen, FillItDownToItsFoot) {
    constexpr float MOST_LEFT_BARE = 40;
    Session game({.profile = drive::Profile::Middle, .size = desktop::PixelSize{640, GetParam()}});
    game.boot();
    openShop(game);
    game.until("m_spTipLable");
    game.wait(1);
    // A tip's plate is the first part of its tile.
    const auto plateOf = [&game](const char* tip) {
        return inWorld(*game.find(tip)->getParent()->getChildren().front());
    };
    const float lastFoot = plateOf("m_spTipLable").getMinY();
    EXPECT_LE(lastFoot, MOST_LEFT_BARE);
    EXPECT_GE(lastFoot, 0);
    const std::pair<const char*, const char*> rows[] = {{"m_weaponTipLable", "weaponBtn"},
                                                        {"m_shieldTipLable", "shieldBtn"},
                                                        {"m_bagTipLable", "bagBtn"},
                                                        {"m_spTipLable", "specialBtn"}};
    for (const auto& [tip, button] : rows) {
        EXPECT_NEAR(plateOf(tip).getMidY(), inWorld(*game.find(button)).getMidY(), 4)
            << button << " is not level with its tile";
    }

    shop().setDisplayMode(DisplayMode::Bag);
    drive::showScreen(game, ZVLayerType::Shop);
    game.until("bagNameLabel");
    game.wait(1);
    const float panelFoot = inWorld(*game.find("mainPanel")).getMinY();
    EXPECT_LE(panelFoot, MOST_LEFT_BARE);
    EXPECT_GE(panelFoot, 0);
}

// On a tall page the bag's picture grows into the room between the health well and the button, and stands in its
// middle, rather than floating small in a wide band of bare parchment.
TEST_P(ShopPagesOnAScreen, FillTheBagsRoomWithItsPicture) {
    Session game({.profile = drive::Profile::Middle, .size = desktop::PixelSize{640, GetParam()}});
    game.boot();
    openShop(game, DisplayMode::Bag);
    game.until("bagNameLabel");
    game.wait(1);
    const float roomTop = inWorld(*game.find("tutorialSectionAnchor")).getMinY();
    const float roomFoot = inWorld(*game.find("buyBtn")).getMaxY();
    const engine::Rect picture = inWorld(*game.find("itemImageAnchor"));
    EXPECT_GE(picture.size.height, 0.45f * (roomTop - roomFoot)) << "the picture is small in its room";
    EXPECT_NEAR(picture.getMidY(), (roomTop + roomFoot) / 2, 40 * ZVApp::designScalar()) << "off the room's middle";
}

INSTANTIATE_TEST_SUITE_P(Heights, ShopPagesOnAScreen, testing::Values(853, 960, 1136));

} // namespace
