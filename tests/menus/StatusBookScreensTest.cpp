// The status book together with the screens below it and the shop that it opens.

#include "battle/BattlePlayer.h"
#include "battleui/tray/EffectLine.h"
#include "data/PlayerItemInventory.h"
#include "data/content/WeaponData.h"
#include "drive/Arena.h"
#include "drive/BattleBot.h"
#include "drive/Gallery.h"
#include "drive/Loadout.h"
#include "drive/OpaquePart.h"
#include "drive/Sight.h"
#include "drive/TextCover.h"
#include "map/session/StarData.h"
#include "map/world/WorldMapLayer.h"
#include "menus/MagicLine.h"
#include "menus/MagicPopup.h"
#include "shell/popups/ScrollableContentViewer.h"
#include "shell/widgets/ScrollBar.h"
#include "shop/ShopManager.h"
#include "tests/map/ZoneSteps.h"
#include "tests/support/Ancestry.h"
#include "tests/support/ShadeEdges.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

namespace {

void untilScreen(drive::Session& game, ZVLayerType type) {
    game.until([type] { return ZVApp::layerManager()->isTopLayer(type); }, "the next screen");
    game.wait(1.5);
}

TEST(BookOverScreens, SwapsAWeaponBeforeABattleAndForfeitsTheZone) {
    drive::Session game({.profile = drive::Profile::Early});
    game.boot();
    PlayerData* player = ZVApp::playerData();
    ASSERT_NE(player->getItemInventory()->getEquippedWeapon(), "Weapon0");
    game.tap("zone4");
    game.tap("m_startButton");
    settleInZone(game);
    drive::openStatusBook(game);
    EXPECT_TRUE(game.sees(player->getStars().at(0).getName()));
    EXPECT_FALSE(game.sees("m_opponentStatsButton"));
    game.back();
    game.untilGone("m_magicButton");

    const std::string opponent = faceNextEnemy(game).getCharacterData()->getName();
    const auto nameInBook = [&] { return dynamic_cast<engine::Label*>(game.find("m_charNameLabel"))->getString(); };
    drive::openStatusBook(game);
    EXPECT_EQ(nameInBook(), opponent);
    game.tap("m_playerStatsButton");
    game.tap("m_weaponSwapButton");
    untilScreen(game, ZVLayerType::Shop);
    game.tap(ZVApp::getShopManager()->getWeaponDataFromID("Weapon0")->getshortName());
    game.wait(1);
    game.tap("EQUIP");
    game.wait(1);
    game.tap("closeBtn");
    untilScreen(game, ZVLayerType::ZoneMap);
    EXPECT_EQ(player->getItemInventory()->getEquippedWeapon(), "Weapon0");
    EXPECT_TRUE(game.sees("m_startButton"));
    EXPECT_TRUE(game.find<ZoneMapLayer>()->getChildByName("ZoneMapLayer")->isVisible()) << "the shade behind the panel";

    drive::openStatusBook(game);
    EXPECT_EQ(nameInBook(), opponent);
    game.tap("m_playerStatsButton");
    EXPECT_TRUE(game.sees(player->getWeaponData()->getName()));
    game.tap("m_forfeitButton");
    settleOn<WorldMapLayer>(game);
    game.tap("m_settingsButton");
    game.until("musicSlider");
}

TEST(BookOverScreens, LeadsFromTheWorldMapToTheShopAndBack) {
    drive::Session game({.profile = drive::Profile::Middle});
    game.boot();
    for (const char* button : {"m_shieldSwapButton", "m_bagUpgradeButton", "m_weaponSwapButton"}) {
        drive::openStatusBook(game);
        game.tap(button);
        untilScreen(game, ZVLayerType::Shop);
        game.tap("closeBtn");
        untilScreen(game, ZVLayerType::WorldMap);
        settleOn<WorldMapLayer>(game);
    }
    game.tap("zone20");
    game.until("m_startButton");
}

TEST(BookOverScreens, HoldsTheOpponentsMoveUntilItCloses) {
    drive::Session game({.profile = drive::Profile::Middle});
    game.boot();
    drive::startBattle(game, {.monster = "mob_wolf_forest"});
    drive::BattleBot bot(game);
    bot.awaitTurn();
    bot.pass();
    drive::openStatusBook(game);
    const int health = bot.self().getHealth();
    game.wait(20);
    EXPECT_FALSE(bot.isMyTurn());
    EXPECT_EQ(bot.self().getHealth(), health);
    game.back();
    game.until([&] { return bot.isMyTurn(); }, "the battle to go on");
}

/// The magic list opened from the book stops short of the book's title above and of its row of buttons below, so
/// that both show whole under the shade, where its frame used to cut MAGIC, EFFECTS and HELP in half.
class MagicListOverTheBook : public testing::TestWithParam<int> {};

TEST_P(MagicListOverTheBook, LeavesTheBooksTitleAndButtonsWhole) {
    const drive::Exhibit exhibit = drive::exhibitsMatching("menus/magic-list").front();
    drive::Session game(drive::optionsFor(exhibit, GetParam()));
    drive::showExhibit(game, exhibit);
    const engine::Node* panel = game.find<MagicPopup>()->getChildren().front();
    const engine::Rect list =
        panel->getNodeToWorldTransform().apply(engine::Rect(engine::Vec2::ZERO, panel->getContentSize()));
    const drive::Sight sight;
    for (const char* button : {"m_magicButton", "m_effectsButton", "m_helpButton"}) {
        EXPECT_LT(sight.find(button).front().rectangle.getMaxY(), list.getMinY()) << button;
    }
    EXPECT_GT(sight.find("YOU").front().rectangle.getMinY(), list.getMaxY());
}

INSTANTIATE_TEST_SUITE_P(BookOverScreens, MagicListOverTheBook, testing::Values(853, 960, 1136));

class BookLayout : public testing::TestWithParam<int> {
protected:
    void show(const char* name) {
        const drive::Exhibit exhibit = drive::exhibitsMatching(name).front();
        m_game.emplace(drive::optionsFor(exhibit, GetParam()));
        drive::showExhibit(*m_game, exhibit);
    }

    std::optional<drive::Session> m_game;
};

float overlap(const engine::Rect& one, const engine::Rect& other) {
    const engine::Rect both = one.intersection(other);
    return std::max(0.0F, both.size.width) * std::max(0.0F, both.size.height);
}

/// The close mark sits on the panel's top right corner, as on other popups, where it stood beyond the panel's right
/// edge beside FORFEIT, over the world map's "Storm the Towers".
TEST_P(BookLayout, HasItsCloseMarkOnThePanelsCorner) {
    show("menus/book-opponent");
    const drive::Sight sight;
    const drive::SeenNode close = sight.find("m_closeButton").front();
    const engine::Rect mark = close.rectangle;
    const engine::Rect panel = sight.find("bookPanel").front().rectangle;
    const engine::Size screen = engine::Director::getInstance()->getWinSize();

    EXPECT_TRUE(panel.containsPoint(mark.getCenter()));
    EXPECT_LT(panel.getMaxX() - mark.getMidX(), mark.size.width);
    EXPECT_LT(panel.getMaxY() - mark.getMidY(), mark.size.height);
    EXPECT_LE(mark.getMaxX(), screen.width);
    EXPECT_LE(mark.getMaxY(), screen.height);
    for (const char* button :
         {"m_starsButton", "m_opponentStatsButton", "m_playerStatsButton", "m_helpButton", "m_forfeitButton"}) {
        EXPECT_EQ(overlap(mark, sight.find(button).front().rectangle), 0) << button;
    }
    for (const drive::SeenNode& seen : sight.nodes()) {
        if (!seen.text.empty() && seen.isOnScreen() && !isWithin(seen.node.get(), close.node.get())) {
            EXPECT_EQ(overlap(mark, seen.rectangle), 0) << seen.describe();
        }
    }
}

/// Over the zone, the book's foot stops above the health gauge, whose "100 / 100" its edge cut in half at 640x960.
TEST_P(BookLayout, LeavesTheZonesHealthWhole) {
    show("tutorial/status-book");
    const drive::Sight sight;
    ASSERT_FALSE(sight.find("m_healthTotalLabelBM").empty());
    for (const drive::CoveredText& cut : drive::findCutText(drive::UnderShade::LookedAt)) {
        EXPECT_EQ(cut.text.name().find("m_health"), std::string::npos) << cut.describe();
    }
}

/// The list of status effects stands over the book as tall as it, covering the book's title and its row of buttons
/// whole, where its ribbon ran through "YOU" and its foot through MAGIC, EFFECTS and HELP.
TEST_P(BookLayout, TheEffectsListCutsNoWordOfTheBookBehindIt) {
    show("menus/effects-list");
    const drive::Sight sight;
    ASSERT_FALSE(sight.find("m_effectsButton").empty());
    const engine::Node* book = sight.find("bookPanel").front().node->getParent();
    for (const drive::CoveredText& cut : drive::findCutText(drive::UnderShade::LookedAt)) {
        EXPECT_FALSE(isWithin(cut.text.node.get(), book)) << cut.describe();
    }
}

INSTANTIATE_TEST_SUITE_P(BookOverScreens, BookLayout, testing::Values(853, 960, 1136));

/// The bar that tells the magic and effects lists run on stands in the margin beside the rows, as on the game's other
/// lists, where it lay over the rows' right rounded border.
class ListScrollBar : public testing::TestWithParam<std::tuple<const char*, int>> {};

TEST_P(ListScrollBar, StandsBesideTheRows) {
    const drive::Exhibit exhibit = drive::exhibitsMatching(std::get<0>(GetParam())).front();
    drive::Session game(drive::optionsFor(exhibit, std::get<1>(GetParam())));
    drive::showExhibit(game, exhibit);
    const drive::Sight sight;
    const auto bar = std::ranges::find_if(sight.nodes(), [](const drive::SeenNode& seen) {
        return dynamic_cast<const ScrollBar*>(seen.node.get()) != nullptr;
    });
    ASSERT_NE(bar, sight.nodes().end());
    int rows = 0;
    for (const drive::SeenNode& seen : sight.nodes()) {
        const engine::Node* row = seen.node->getParent();
        if (seen.isOnScreen() && row && seen.node == row->getChildren().front() &&
            (dynamic_cast<const MagicLine*>(row) || dynamic_cast<const EffectLine*>(row))) {
            ++rows;
            EXPECT_GE(bar->rectangle.getMinX() - seen.rectangle.getMaxX(), 4) << seen.describe();
        }
    }
    EXPECT_GE(rows, 4);
    const engine::Node* viewer = bar->node.get();
    while (viewer && !dynamic_cast<const ScrollableContentViewer*>(viewer)) {
        viewer = viewer->getParent();
    }
    ASSERT_NE(viewer, nullptr);
    const engine::Node* panel = viewer->getChildren().front();
    const engine::Rect paper =
        panel->getNodeToWorldTransform().apply(engine::Rect(engine::Vec2::ZERO, panel->getContentSize()));
    EXPECT_LE(bar->rectangle.getMaxX(), paper.getMaxX() - 8);
}

INSTANTIATE_TEST_SUITE_P(BookOverScreens, ListScrollBar,
                         testing::Combine(testing::Values("menus/magic-list", "menus/effects-list"),
                                          testing::Values(853, 960, 1136)));

/// The sword in the damage table's header stands inside the dark header bar, where it stuck out of it above and below.
class DamageTableHeader : public testing::TestWithParam<std::tuple<const char*, const char*, int>> {};

TEST_P(DamageTableHeader, HoldsItsSwordInsideTheBar) {
    const auto& [name, sword, height] = GetParam();
    const drive::Exhibit exhibit = drive::exhibitsMatching(name).front();
    drive::Session game(drive::optionsFor(exhibit, height));
    drive::showExhibit(game, exhibit);
    const drive::Sight sight;
    const engine::Rect bar = sight.find("handHeader").front().rectangle;
    const drive::SeenNode seen = sight.find(sword).front();
    const std::optional<drive::OpaquePart> part = drive::OpaquePart::of(*seen.node, seen.rectangle);
    ASSERT_TRUE(part) << "no picture to measure";
    const engine::Rect drawn = part->bounds();
    ASSERT_GT(drawn.size.height, 0);
    EXPECT_GE(drawn.getMinY(), bar.getMinY());
    EXPECT_LE(drawn.getMaxY(), bar.getMaxY());
    EXPECT_GE(drawn.getMinX(), bar.getMinX());
    EXPECT_LE(drawn.getMaxX(), bar.getMaxX());
}

INSTANTIATE_TEST_SUITE_P(BookOverScreens, DamageTableHeader,
                         testing::Combine(testing::Values("menus/book-player"), testing::Values("m_weaponTable"),
                                          testing::Values(853, 960, 1136)));
INSTANTIATE_TEST_SUITE_P(OpponentPage, DamageTableHeader,
                         testing::Combine(testing::Values("menus/book-opponent"), testing::Values("m_weapon"),
                                          testing::Values(853, 960, 1136)));

class BookEdges : public ExhibitAtHeight {};

/// Under its shade the book's edges leave the words of the screen behind it whole or hide them whole: the map's SHOP
/// badge and "Storm the Towers", the zone's energy and health, the battle's trays. Only on a 640x853 screen does the
/// book's left edge still run through the map's SHOP caption, which no book of this width leaves whole there.
TEST_P(BookEdges, CutNoWordOfTheScreenBehindIt) {
    show();
    const drive::Sight sight;
    const engine::Node* book = sight.find("bookPanel").front().node->getParent();
    expectNoWordCutBehind(book, height(),
                          [](const drive::CoveredText& cut) { return cut.cover.name() == "bookPanel"; });
}

INSTANTIATE_TEST_SUITE_P(Screens, BookEdges,
                         testing::Combine(testing::Values("menus/book-opponent", "menus/book-player-unshielded",
                                                          "tutorial/status-book"),
                                          testing::Values(853, 960, 1136)));

} // namespace
