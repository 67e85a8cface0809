/*
 * Opens the result overlay above the map, without a battle, and checks its win, loss and forfeit
 * panels by pressing their buttons and measuring what is drawn. A test first sets up the player,
 * the monster or the settings, because open hands these to the overlay, and then calls one of the
 * show methods. The overlay's answer arrives in reports: true to stay in the battle or the run,
 * false to leave. Tests that open several overlays remove each one before the next, so that a
 * search by name finds the current one.
 */
#include "battleui/result/BattleResult.h"

#include "battle/combatant/BattleSettings.h"
#include "data/PlayerData.h"
#include "drive/Arena.h"
#include "drive/Session.h"
#include "drive/TextFit.h"
#include "engine/Engine.h"
#include "map/session/ZoneSessionData.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shop/ShopManager.h"
#include "tutorial/LessonOverlay.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace engine;
using Reports = std::vector<bool>;

class Result : public testing::Test {
protected:
    void SetUp() override {
        game.boot();
        player = ZVApp::playerData();
        // With the free revive used up, reviving costs gems; the test of the free one sets this
        // back.
        player->setTutorialReviveUsed(true);
        ASSERT_TRUE(monster.loadConfiguration(drive::contentPath("characters", "mob_wolf_forest")));
        // A round sum whose share in the total is easy to see: 200 + 34 + 1000 = 1234.
        monster.setRewards({.softCurrency = 1000});
    }

    BattleResult* open() {
        constexpr int ABOVE_THE_MAP = 900;
        BattleResult* result = BattleResult::create(&monster, &settings);
        result->completionCallback = [this](bool stay) { reports.push_back(stay); };
        ZVApp::layerManager()->getScene()->addChild(result, ABOVE_THE_MAP);
        return result;
    }

    // Waits before the tap so that the panel has come in, and after it so that the answer or the
    // next panel is there.
    void press(const char* button) {
        game.wait(1);
        game.tap(button);
        game.wait(1.5);
    }

    // The cast to a reference throws when the member is not a label, so a wrong name cannot pass
    // for an empty text.
    std::string text(const char* member) { return dynamic_cast<Label&>(*game.find(member)).getString(); }

    drive::Session game{{.profile = drive::Profile::Early}};
    PlayerData* player = nullptr;
    CharacterData monster;
    BattleSettings settings;
    Reports reports;
};

// At 0.7 the tally is still running and the button is not out yet; the tap jumps to the final sum.
// Back is then pressed twice in a row, and the report comes later and only once.
TEST_F(Result, ATapSkipsTheTallyAndAcceptReportsOnceHoweverOftenItIsPressed) {
    open()->showBattleWin(200, 34, false);
    game.wait(0.7);
    EXPECT_FALSE(game.sees("m_button"));
    game.tap(ZVApp::screenCenter());
    EXPECT_EQ(text("m_totalScore"), "1,234");
    game.back();
    game.back();
    EXPECT_TRUE(reports.empty());
    game.wait(2);
    EXPECT_EQ(reports, Reports{false});
}

TEST_F(Result, AMonsterThatEscapedDropsNothing) {
    // The last argument marks the escape: the 1000 of the monster drops out, and 200 + 34 remain.
    open()->showBattleWin(200, 34, true);
    game.until("m_button");
    EXPECT_EQ(text("m_monsterDropScore"), "0");
    EXPECT_EQ(text("m_totalScore"), "234");
}

TEST_F(Result, ACancelledForfeitReturnsToTheReviveWhichCostsItsPrice) {
    // Taken before the overlay opens, so the difference at the end is the price of the revive
    // alone.
    const int gems = player->getDisplayedHardCurrency();
    open()->showBattleLoss(true);
    press("m_forfeitButton");
    press("m_cancelButton");
    EXPECT_TRUE(reports.empty());
    press("m_reviveButton");
    EXPECT_EQ(reports, Reports{true});
    EXPECT_EQ(player->getDisplayedHardCurrency(), gems - ZVApp::getShopManager()->getReviveGemCost());
}

TEST_F(Result, TooFewGemsOpenTheShopAndThenTheOfferStandsAgain) {
    // Spends the actual balance down to nothing, so that the revive cannot be paid and leads to
    // the shop. Closing the shop reports nothing, and the same panel must take presses again.
    player->spendHardCurrency(player->getActualHardCurrency());
    open()->showBattleLoss(true);
    press("m_reviveButton");
    press("closeBtn");
    EXPECT_TRUE(reports.empty());
    press("m_forfeitButton");
    press("m_exitButton");
    EXPECT_EQ(reports, Reports{false});
}

TEST_F(Result, TheFreeReviveTakesNoGemsAndIsOfferedOnce) {
    const int gems = player->getDisplayedHardCurrency();
    player->setTutorialReviveUsed(false);
    ASSERT_TRUE(player->isTutorialReviveAvailable());
    open()->showBattleLoss(true);
    press("m_reviveButton");
    EXPECT_EQ(reports, Reports{true});
    EXPECT_EQ(player->getDisplayedHardCurrency(), gems);
    // Using the free revive marks it as used, so the next defeat asks for gems.
    EXPECT_FALSE(player->isTutorialReviveAvailable());
}

/// The title and the price after it are centred together on the button, whatever the price says.
TEST_F(Result, TheReviveButtonCentresItsTitleWithThePrice) {
    const auto worldBox = [](const Node* node) {
        // The bounding box is given in the space of the parent, so the parent has to convert it,
        // not the node.
        const Rect box = node->getBoundingBox();
        const Vec2 low = node->getParent()->convertToWorldSpace(box.origin);
        const Vec2 high = node->getParent()->convertToWorldSpace(box.origin + Vec2(box.size.width, box.size.height));
        return std::pair{low.x, high.x};
    };
    for (const bool free : {false, true}) {
        player->setTutorialReviveUsed(!free);
        BattleResult* result = open();
        result->showBattleLoss(true);
        game.wait(1);
        const auto& button = dynamic_cast<const ControlButton&>(*game.find("m_reviveButton"));
        const float centre = button.convertToWorldSpaceAR(Vec2::ZERO).x;
        const float left = worldBox(button.getTitleLabel()).first;
        const float right = worldBox(game.find("m_reviveCost")).second;
        // The title's left edge and the price's right edge must lie equally far from the middle,
        // give or take 2. With the middle at 300 and a title starting at 240, the price may end
        // between 358 and 362.
        EXPECT_NEAR(centre - left, right - centre, 2) << (free ? "free" : "paid");
        result->removeFromParent();
        game.wait(0.5);
    }
}

/// Giving up is red, with a light title, as every way out is; reviving is the gold way on.
TEST_F(Result, TheDefeatsWayOutIsRedAndItsWayOnGold) {
    // One button per case: the label it should bear, the revives left, its member name, and
    // whether it leads out. With no revives left, m_reviveButton turns into the exit, so it has to
    // be red there and gold otherwise.
    struct Case {
        const char* name;
        int revives;
        const char* button;
        bool leaves;
    };
    for (const Case& shown : {Case{"NO THANKS", 2, "m_forfeitButton", true}, Case{"REVIVE", 2, "m_reviveButton", false},
                              Case{"EXIT FLOOR", 0, "m_reviveButton", true}}) {
        settings = {Battle::Type::Tower, BattleSettings::MechanicsType::None, BattleSettings::MechanicsBehavior::Down,
                    shown.revives, ""};
        BattleResult* result = open();
        result->showBattleLoss(true);
        game.wait(1);
        const auto& button = dynamic_cast<const ControlButton&>(*game.find(shown.button));
        // Samples the face 12 in from the left edge at half height, beside the title rather than
        // on it.
        const Vec2 point = button.convertToWorldSpace({12, button.getContentSize().height / 2});
        const Image picture = game.picture();
        // World y counts from the bottom and picture rows from the top: in a picture 960 high, y
        // 100 is row 859.
        const auto row = static_cast<std::size_t>(picture.getHeight() - 1 - static_cast<int>(point.y));
        const std::size_t at = (row * picture.getWidth() + static_cast<std::size_t>(point.x)) * Image::BYTES_PER_PIXEL;
        const int red = picture.getPixels()[at];
        const int green = picture.getPixels()[at + 1];
        const int blue = picture.getPixels()[at + 2];
        if (shown.leaves) {
            // The margins ask for a clear difference between the channels rather than an exact
            // colour, so shading on the button does not matter.
            EXPECT_GT(red, green + 80) << shown.name << ": a red face";
            EXPECT_EQ(button.getTitleColorForState(), Color3B::WHITE) << shown.name << ": a light title on it";
        } else {
            EXPECT_GT(green, blue + 60) << shown.name << ": a gold face";
        }
        result->removeFromParent();
        game.wait(0.5);
    }
}

// Cancelling reports true and leaves the overlay usable: the same object asks a second time, and
// leaving then reports false.
TEST_F(Result, TheForfeitQuestionCanBeAskedAgain) {
    BattleResult* result = open();
    result->showBattleForfeit();
    press("m_cancelButton");
    result->showBattleForfeit();
    press("m_exitButton");
    EXPECT_EQ(reports, (Reports{true, false}));
}

// With no revives left there is nothing to choose, so one press on the exit reports at once, with
// no second question. The run is over, and the player's health goes from 0 back to full.
TEST_F(Result, ATowerWithoutRevivesEndsTheRunWithoutAskingAgain) {
    settings = {Battle::Type::Tower, BattleSettings::MechanicsType::None, BattleSettings::MechanicsBehavior::Down, 0,
                ""};
    player->setHealth(0);
    open()->showBattleLoss(true);
    game.wait(1);
    // The paper ends a little below the one button left, with no empty room under it.
    const Rect paper = LessonOverlay::worldRectOf(game.find("m_panel"));
    const Rect exit = LessonOverlay::worldRectOf(game.find("m_reviveButton"));
    EXPECT_GT(exit.getMinY(), paper.getMinY());
    // The gap below the button must be smaller than the button is high, which rules out room kept
    // for a second one.
    EXPECT_LT(exit.getMinY() - paper.getMinY(), exit.size.height);
    press("m_reviveButton");
    EXPECT_EQ(reports, Reports{false});
    EXPECT_EQ(player->getHealth(), player->getMaxHealth());
}

/// A zone lists its coins, treasure and items in the wide hollow; a floor stakes only its points, and a zone with
/// nothing found but its coins only those, on a plate that fits them, with the panel closed up under it.
TEST_F(Result, TheForfeitStakesSitInTheOneHollowShown) {
    const auto worldBox = [](const Node* node) {
        const Rect box = node->getBoundingBox();
        const Vec2 low = node->getParent()->convertToWorldSpace(box.origin);
        const Vec2 high = node->getParent()->convertToWorldSpace(box.origin + Vec2(box.size.width, box.size.height));
        return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    struct Case {
        Battle::Type type;
        int treasure;
        bool wide;
    };
    // Keyed by wide or not. The two narrow cases write the same entry, so the comparison at the
    // end uses the tower's width.
    std::map<bool, float> shownWidth;
    for (const Case& stake :
         {Case{Battle::Type::Zone, 2, true}, Case{Battle::Type::Zone, 0, false}, Case{Battle::Type::Tower, 0, false}}) {
        const std::string name = stake.type == Battle::Type::Tower ? "in a tower" : "in a zone";
        settings = {stake.type, BattleSettings::MechanicsType::None, BattleSettings::MechanicsBehavior::Down, 0, ""};
        // Set anew in each round, because the session data outlives the overlay and would carry
        // the 2 over into the next case.
        player->getZoneSessionData()->bronzeTreasureCount = stake.treasure;
        BattleResult* result = open();
        result->showBattleForfeit();
        game.wait(1);
        // Only what is on screen can be found.
        const Node* shown = game.find(stake.wide ? "stakesWell" : "pointsWell");
        ASSERT_NE(shown, nullptr) << name;
        // The two hollows exclude each other; the one not in use must be off the screen, not just
        // empty.
        EXPECT_EQ(game.find(stake.wide ? "pointsWell" : "stakesWell"), nullptr) << name;
        const Rect hollow = worldBox(shown);
        // The total: its icon's holder and its number.
        const Node* total = game.find("m_v0CoinLabelBM")->getParent();
        // Guards the loop below: with an empty holder, it would check nothing and pass.
        ASSERT_EQ(total->getChildrenCount(), 2U);
        for (const Node* part : total->getChildren()) {
            const Rect box = worldBox(part);
            // Two opposite corners are enough, since a rectangle that holds both holds the whole
            // box.
            EXPECT_TRUE(hollow.containsPoint(box.origin) && hollow.containsPoint({box.getMaxX(), box.getMaxY()}))
                << name << ": " << box.origin.x << ", " << box.origin.y;
        }
        if (!stake.wide) {
            constexpr float MOST_ROOM = 50;
            const float below = hollow.getMinY() - worldBox(game.find("m_cancelButton")).getMaxY();
            EXPECT_LT(below, MOST_ROOM) << name << ": the room under the plate";
        }
        shownWidth[stake.wide] = hollow.size.width;
        result->removeFromParent();
        game.wait(0.5);
    }
    // The narrow plate has to be at least a quarter smaller, so a wide hollow with few entries
    // does not pass for it.
    EXPECT_LT(shownWidth[false], shownWidth[true] * 0.75F);
}

/// The treasure runs from the least to the most precious, as the zone's loot and totals list it, and each count reads
/// with the picture after it, not with the one before.
TEST_F(Result, TheForfeitTreasureRunsFromAcornToChaliceEachCountBesideItsOwnPicture) {
    constexpr float CLEAR_OF_THE_ONE_BEFORE = 8;
    ZoneSessionData& session = *player->getZoneSessionData();
    // One digit for gold and two for bronze, so the spacing is tested with counts of different
    // widths.
    session.goldTreasureCount = 1;
    session.bronzeTreasureCount = 12;
    open()->showBattleForfeit();
    game.wait(1);
    // Takes a box in the node's own space through its full transform, so scaling on the way up is
    // included.
    const auto inWorld = [](const Node& node, const Rect& box) { return node.getNodeToWorldTransform().apply(box); };
    // Far to the left, so that the first count passes the gap checks with nothing before it.
    float before = -1e6F;
    const std::pair<const char*, const char*> leftToRight[] = {{"m_v0BronzeLabelBM", "m_bronzeTreasureNode"},
                                                               {"m_v0SilverLabelBM", "m_silverTreasureNode"},
                                                               {"m_v0GoldLabelBM", "m_goldTreasureNode"}};
    for (const auto& [kind, place] : leftToRight) {
        const auto* count = dynamic_cast<const Label*>(game.find(kind));
        const Node* holder = game.find(place);
        ASSERT_TRUE(count && holder && holder->getChildrenCount() == 1) << kind;
        const Node& picture = *holder->getChildren().front();
        // Measures the letters rather than the label's box, whose empty margin would distort the
        // gaps.
        const Rect letters = inWorld(*count, drive::textBounds(*count));
        const Rect drawn = inWorld(picture, Rect(Vec2::ZERO, picture.getContentSize()));
        // Suppose the last picture ends at 100, the letters run from 112 to 130 and their picture
        // starts at 134. The own gap is 4 and the gap before is 12: at least 8 and wider than 4,
        // so the count reads with its own picture. As neither gap may be negative, these checks
        // also fix the order from left to right.
        const float ownGap = drawn.getMinX() - letters.getMaxX();
        const float gapBefore = letters.getMinX() - before;
        EXPECT_GE(ownGap, 0) << kind << " " << count->getString();
        EXPECT_GE(gapBefore, CLEAR_OF_THE_ONE_BEFORE) << kind << " " << count->getString();
        EXPECT_GT(gapBefore, ownGap) << kind << " " << count->getString();
        before = drawn.getMaxX();
    }
}

} // namespace
