/*
 * Plays the tutorial from its start with a scripted newcomer and checks that it ends on a world
 * map free of lessons. The runs differ in what disturbs the newcomer: stray touches, the back key,
 * or a restart at each sequence. Two tests also listen along the way, one to the reported steps
 * and one to the items shown. Listeners and watchers are set up before the play they are to
 * record, since nothing is replayed to them.
 */
#include "data/PlayerData.h"
#include "drive/Newcomer.h"
#include "java/Bridge.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "tests/support/PlayOnce.h"
#include "tests/support/TemporaryFolder.h"
#include "tutorial/LessonOverlay.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using ZVTutorial::Sequence;

// Waits a second before it looks, so that the last step can finish. It takes just the session,
// which lets it also serve as a whole run for playOnce.
void expectFreeToPlay(drive::Session& game) {
    game.wait(1);
    EXPECT_FALSE(ZVApp::playerData()->inTutorial());
    EXPECT_TRUE(ZVApp::layerManager()->isTopLayer(ZVLayerType::WorldMap));
    EXPECT_FALSE(ZVApp::layerManager()->getTutorialLayer());
}

class FirstPlayAtHeight : public testing::TestWithParam<int> {};

} // namespace

TEST_P(FirstPlayAtHeight, LeadsANewGuestToTheEndDespiteStrayTouches) {
    // The height is the seed as well, so each height has a seed of its own that stays the same
    // from run to run.
    drive::Session game({.seed = static_cast<std::uint64_t>(GetParam()), .size = desktop::PixelSize{640, GetParam()}});
    game.boot();
    drive::Newcomer newcomer(game, {.strays = true});
    // Stops partway for the look at the spotlight; the same newcomer then plays on to the end.
    newcomer.playUntil(Sequence::MagicBattle);
    EXPECT_EQ(LessonOverlay::spotlight()->getDisplayedOpacity(), LessonOverlay::spotlight()->getOpacity())
        << "the shop left the spotlight faded out";
    newcomer.playUntil(Sequence::Finished);
    expectFreeToPlay(game);
}

INSTANTIATE_TEST_SUITE_P(Screen, FirstPlayAtHeight, testing::Values(853, 960, 1136));

TEST(FirstPlay, SurvivesTheBackKeyAtEveryStepAndReportsItsFunnel) {
    drive::Session game({.profile = drive::Profile::NewGuest});
    std::string steps;
    using Text = const std::string&;
    // Defined before boot, so that no early step is missed.
    java::defineMethod("jp/dravik/zvkrealm/KontagentBridge", "customEvent",
                       [&steps](Text name, Text, Text, Text, Text, Text, Text) {
                           // Other events are left out, and the prefix is cut off:
                           // "Tutorial_Step_12a" adds "12a ".
                           const std::string prefix = "Tutorial_Step_";
                           // Step 60 comes with every loot of its zone.
                           if (name.starts_with(prefix) && name != prefix + "60")
                               steps += name.substr(prefix.size()) + ' ';
                           return true;
                       });
    game.boot();
    drive::Newcomer(game, {.backKey = true}).playUntil();
    expectFreeToPlay(game);
    // Compares the whole string, so a missing, repeated or misplaced step fails. The blank at its
    // end comes from the last step added.
    EXPECT_EQ(steps, "1 2 2a 2b 3 4 5 6 7 8 9 10 11 12 12a 13 13a 14 15 16 17 18 18a 19 20 21 21a 22 23 24 24a 24b "
                     "24c 25 25a 25b 26 27 36 37 38 39 40 41 42 43 44 45 46 46b 46c 46d 46e 46f 47 48 49 50 51 52 53 "
                     "54 55 56 57 58 59 61 62 63 65 66 67 68 69 70 71 72 ");
}

TEST(FirstPlay, GoesOnAfterARestartAtEverySequence) {
    const TemporaryFolder folder;
    // Every goal gets a run of its own in the same folder, so each run goes on from where the one
    // before stopped. A failure ends the loop, as later goals would start from a broken save.
    for (auto goal = Sequence::FirstBattle; goal <= Sequence::Finished && !HasFailure();
         goal = Sequence{static_cast<int>(goal) + 1}) {
        SCOPED_TRACE(static_cast<int>(goal));
        playOnce({.profile = drive::Profile::NewGuest, .dataFolder = folder.path()},
                 [goal](drive::Session& game) { drive::Newcomer(game).playUntil(goal); });
    }
    // Nothing is played here: the finished tutorial must hold after one more restart.
    playOnce({.dataFolder = folder.path()}, expectFreeToPlay);
}

// The world map's lesson sends the player to the shop with the Shop Key: Orchard Lane has given it by then, and the
// weapon that the shop then gives away free is not won on the way as well.
TEST(FirstPlay, GivesTheShopKeyThatTheShopLessonSpeaksOf) {
    drive::Session game({.profile = drive::Profile::NewGuest});
    game.boot();
    std::vector<std::string> won;
    // The watcher notes an item once, however long its name stays on screen.
    drive::Newcomer newcomer(game, {.watcher = [&] {
                                 for (const char* item : {"Shop Key", "Nettle Blade"})
                                     if (game.sees(item) && !std::ranges::count(won, item))
                                         won.emplace_back(item);
                             }});
    newcomer.playUntil(Sequence::CompleteFirstZone);
    // Forgets what the first zone showed. The watcher holds a reference to this list and goes on
    // filling it, so the exact match below also fails if the blade turns up.
    won.clear();
    newcomer.playUntil([&] { return game.sees("Use the Shop Key to open the"); }, "the shop lesson on the world map");
    EXPECT_THAT(won, testing::ElementsAre("Shop Key"));
}
