#include "data/PlayerData.h"
#include "drive/Newcomer.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "tests/support/PlayOnce.h"
#include "tests/support/TemporaryFolder.h"
#include "tutorial/LessonOverlay.h"

namespace {

using ZVTutorial::Sequence;

void expectFreeToPlay(drive::Session& game) {
    game.wait(1);
    EXPECT_FALSE(ZVApp::playerData()->inTutorial());
    EXPECT_TRUE(ZVApp::layerManager()->isTopLayer(ZVLayerType::WorldMap));
    EXPECT_FALSE(ZVApp::layerManager()->getTutorialLayer());
}

class FirstPlayAtHeight : public testing::TestWithParam<int> {};

} // namespace

TEST_P(FirstPlayAtHeight, LeadsANewGuestToTheEndDespiteStrayTouches) {
    drive::Session game({.seed = static_cast<std::uint64_t>(GetParam()), .size = desktop::PixelSize{640, GetParam()}});
    game.boot();
    drive::Newcomer newcomer(game, {.strays = true});
    newcomer.playUntil(Sequence::MagicBattle);
    EXPECT_EQ(LessonOverlay::spotlight()->getDisplayedOpacity(), LessonOverlay::spotlight()->getOpacity())
        << "the shop left the spotlight faded out";
    newcomer.playUntil(Sequence::Finished);
    expectFreeToPlay(game);
}

INSTANTIATE_TEST_SUITE_P(Screen, FirstPlayAtHeight, testing::Values(853, 960, 1136));

TEST(FirstPlay, GoesOnAfterARestartAtEverySequence) {
    const TemporaryFolder folder;
    for (auto goal = Sequence::FirstBattle; goal <= Sequence::Finished && !HasFailure();
         goal = Sequence{static_cast<int>(goal) + 1}) {
        SCOPED_TRACE(static_cast<int>(goal));
        playOnce({.profile = drive::Profile::NewGuest, .dataFolder = folder.path()},
                 [goal](drive::Session& game) { drive::Newcomer(game).playUntil(goal); });
    }
    playOnce({.dataFolder = folder.path()}, expectFreeToPlay);
}
