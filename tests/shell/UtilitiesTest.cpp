/*
 * Checks the shell's helpers by calling them directly, without booting a game session: number and
 * text formatting, fitting nodes, screen scaling, settings, tileset choice, the open and close
 * hooks of a panel, and the console's logger. Most tests compare one result with an exact value.
 * The settings test works on the scheduler's time scale, which is shared by the whole process, and
 * the logger tests depend on a worker thread.
 */
#include "engine/Engine.h"
#include "shell/Settings.h"
#include "shell/ZVApp.h"
#include "shell/ZVTMXLayerImageStripper.h"
#include "shell/popups/SharedUI.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVConsole.h"
#include "shell/util/ZVPrint.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <regex>

using namespace engine;
using testing::ElementsAre;

TEST(Utils, FormatsNumbersAndTimes) {
    EXPECT_EQ(Utils::formatNumber(999), "999");
    EXPECT_EQ(Utils::formatNumber(-1000000), "-1,000,000");
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. Days are padded to two digits but not cut
    // to them, as the 100 days below show.
    EXPECT_EQ(Utils::getFormattedTimerString(90061), "01:01:01:01");
    EXPECT_EQ(Utils::getFormattedTimerString(100 * 86400), "100:00:00:00");
    // Leading blanks are skipped and reading stops at the first character that is no digit. With
    // no digits at all the result is 0, not an exception.
    EXPECT_EQ(Utils::stoll("  12x"), 12);
    EXPECT_EQ(Utils::stoll("x"), 0);
    // The text asked for is 200000 wide, but the result is cut to 100 * 1024 - 1 characters.
    EXPECT_EQ(ZVPrint::stringWithFormat("%200000d", 1).size(), 102399u);
}

TEST(Utils, SplitsAndEscapesText) {
    // The empty piece between two separators is kept, while the one after the last separator is
    // dropped.
    EXPECT_THAT(Utils::stripComponents("a,,b,", ','), ElementsAre("a", "", "b"));
    std::string second;
    std::string third = "kept";
    // Pieces go to the targets by position. The null target skips "a", and `third` keeps its value
    // because no piece is left for it.
    Utils::stripComponents("a|b", '|', {nullptr, &second, &third});
    EXPECT_EQ(second + third, "bkept");
    // The unreadable second number and the absent fourth both become 0.
    EXPECT_EQ(Utils::stringToRect("1|x|3", '|'), Rect(1, 0, 3, 0));

    const std::string special = "a[]()\\.*+^?|{}$";
    EXPECT_TRUE(std::regex_match(special, std::regex(Utils::escapePattern(special))));
}

TEST(Utils, FitsANodeIntoBounds) {
    Node* bounds = Node::create();
    Node* node = Node::create();
    bounds->setContentSize({100, 300});
    node->setContentSize({200, 100});

    // With the proportions kept, the smaller ratio counts for both axes: 100 / 200 = 0.5 against
    // 300 / 100 = 3.
    Utils::attachToContentSizeBounds(bounds, node, true, 5, 5);
    EXPECT_EQ(Vec2(node->getScaleX(), node->getScaleY()), Vec2(0.5f, 0.5f));
    // Without them each axis is fitted alone: the width takes 0.5, and the height would take 3 but
    // is held to the limit of 2.
    Utils::attachToContentSizeBounds(bounds, node, false, 5, 2);
    EXPECT_EQ(Vec2(node->getScaleX(), node->getScaleY()), Vec2(0.5f, 2));
    EXPECT_EQ(node->getPosition(), Vec2(50, 150));
    EXPECT_EQ(node->getParent(), bounds);
}

TEST(ScreenMetrics, TheDesignScalarStepsDownWithTheHeight) {
    // Height, expected scalar, and whether the height is below the minimum. The two results are
    // separate: 880 is already scaled down but not yet below the minimum, while 852 is both.
    const std::tuple<float, float, bool> cases[] = {
        {1136, 1, false}, {920, 1, false}, {880, 0.9f, false}, {852, 0.85f, true}, {288, 0.5f, true}};
    for (const auto& [height, scalar, belowMinimum] : cases) {
        const info2 info = ZVApp::measureScreen({640, height}, 0);
        EXPECT_NEAR(info.designScalar, scalar, 1e-5) << height;
        EXPECT_EQ(info.belowMinimumDesignHeight, belowMinimum) << height;
    }
}

TEST(Settings, SkinWordsMatchPiecesAndSpeedStepsWrap) {
    EXPECT_EQ(Settings::parseSkin("FIRE"), "fire");
    // Part of a word is enough to match, whereas a text that holds more than one word, as below,
    // matches none.
    EXPECT_EQ(Settings::parseSkin("wat"), "water");
    EXPECT_EQ(Settings::parseSkin("forest tower"), "");
    EXPECT_EQ(Settings::parseSkin(""), "");

    for (int step = 0; step < 5; ++step) {
        Settings::prevSpeedMultiplier();
    }
    // Five steps back end at the fastest speed, and one step forward from there wraps round to the
    // slowest.
    EXPECT_EQ(Node::getScheduler()->getTimeScale(), 5);
    Settings::nextSpeedMultiplier();
    EXPECT_EQ(Node::getScheduler()->getTimeScale(), 0.1f);
}

TEST(ImageStripper, ALayerTakesTheLastTilesetThatItsTilesReach) {
    TileMapInfo map;
    // Sized before any lookup, because the results are compared by address with the elements of
    // this vector.
    map.tilesets.resize(2);
    map.tilesets[1].firstGid = 10;
    const auto tilesetOf = [&](std::vector<std::uint32_t> tiles) {
        TileLayerInfo layer;
        layer.tiles = std::move(tiles);
        return ZVTMXLayerImageStripper::tilesetForLayer(layer, map);
    };
    // The flip flag sits in the high bits and must be masked off. Left in, tile 3 would look far
    // larger than 10 and pick the second tileset. Tile 0 means an empty cell and picks none.
    EXPECT_EQ(tilesetOf({0, 3 | TileFlags::flippedHorizontally}), &map.tilesets[0]);
    EXPECT_EQ(tilesetOf({3, 10}), &map.tilesets[1]);
    EXPECT_EQ(tilesetOf({0, 0}), nullptr);
}

TEST(SharedUI, AnOvertakenOpeningRunsNoHookAndHooksSurroundTheCallbacks) {
    struct Panel : SharedUI {
        std::string log;
        void doOpenCompleted() override { log += "opened "; }
        void doCloseCompleted() override { log += "closed "; }
    } panel;

    EXPECT_TRUE(panel.open());
    EXPECT_FALSE(panel.open());
    EXPECT_TRUE(panel.close());
    panel.setCloseCompletedCallback([&] { panel.log += "after "; });
    // The panel was closed before its opening finished, so this late report must log nothing.
    panel.openCompleted();
    panel.closeCompleted();
    panel.open();
    // On opening the callback runs before the hook, on closing after it, which gives the order in
    // the expected log.
    panel.setOpenCompletedCallback([&] { panel.log += "before "; });
    panel.openCompleted();
    EXPECT_EQ(panel.log, "closed after before opened ");
}

TEST(ZVConsole, TheLoggerFinishesItsJobsInOrderBeforeItGoes) {
    std::vector<int> done;
    {
        ZVConsole::Logger logger;
        logger.send([&] { done.push_back(1); });
        // An empty job is accepted and must not keep the next one from running.
        logger.send({});
        logger.send([&] { done.push_back(2); });
    }
    // The logger's destructor has already waited for its jobs, so `done` can be read here without
    // a lock.
    EXPECT_THAT(done, ElementsAre(1, 2));
}

TEST(ZVConsole, AnIdleLoggerStartsNoThread) {
    // Linux lists each thread of the process as one entry in this directory, so counting the
    // entries counts the threads.
    const auto threads = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); };
    const auto before = threads();
    std::optional<ZVConsole::Logger> logger;
    logger.emplace();
    EXPECT_EQ(threads(), before);
    // The first job starts the thread, even when it is empty.
    logger->send({});
    // The thread sanitizer may start a thread of its own with the first.
    EXPECT_GT(threads(), before);
}
