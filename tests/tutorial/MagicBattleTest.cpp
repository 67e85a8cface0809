// The magic battle's lessons, and the status book's tab beside them.

#include "drive/Loadout.h"
#include "drive/Newcomer.h"
#include "map/hud/HUDLayer.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "tutorial/LessonOverlay.h"
#include "tutorial/TutorialBattleManager.h"
#include "tutorial/TutorialLayer.h"

#include <gtest/gtest.h>

using Step = ZVTutorial::MagicTutorialBattleStep;

namespace {

/// A newcomer plays on until the lesson warns of the monster's magic.
void playUntilTheWarning(drive::Session& game) {
    game.boot();
    drive::Newcomer newcomer(game);
    newcomer.playUntil(ZVTutorial::Sequence::MagicBattle);
    newcomer.playUntil(
        [&] {
            const auto* battle = game.find<TutorialBattleManager>();
            return battle && battle->getZ2B1Step() == Step::MagicCast && game.sees("Careful!");
        },
        "the warning of the monster's magic");
}

} // namespace

TEST(MagicBattle, ABookOpenedAsTheMonstersMagicIsPointedOutClosesWithTheLesson) {
    drive::Session game({.profile = drive::Profile::NewGuest});
    playUntilTheWarning(game);

    // A finger that went down on the tab just before the warning came lifts now.
    HUDLayer* hud = ZVApp::layerManager()->getHUD();
    hud->tabPressed(hud->getLaunchButton(), engine::ControlEvent::TouchUpInside);
    game.until([hud] { return hud->getStatusBookActive(); }, "the status book");

    game.tap("Next");
    game.until([] { return !LessonOverlay::layer()->getBlocker()->getEnabled(); }, "the lesson to let go");
    game.until([&] { return game.find<TutorialBattleManager>()->getZ2B1Step() == Step::Done; }, "the lesson's end");
    game.until([hud] { return !hud->getStatusBook()->isVisible(); }, "the book to close");
    drive::openStatusBook(game);
}

TEST(MagicBattle, TheBookOpenedThroughTheWarningsSpotlightAfterItIsAnsweredCanBeClosed) {
    drive::Session game({.profile = drive::Profile::NewGuest});
    playUntilTheWarning(game);

    // The spotlight on the monster's magic reaches down to the book's tab, whose touch reaches a little above it.
    HUDLayer* hud = ZVApp::layerManager()->getHUD();
    const engine::Rect hole = LessonOverlay::layer()->getBlocker()->getSpriteHole()->getHole();
    const engine::Rect tab = LessonOverlay::worldRectOf(hud->getLaunchButton());
    const engine::Vec2 betweenThem(tab.getMidX(), hole.getMinY() + 4);
    ASSERT_TRUE(hole.containsPoint(betweenThem));
    game.tap("Next");
    game.tap(betweenThem);
    game.until([hud] { return hud->getStatusBookActive(); }, "the status book");

    game.tap("m_closeButton");
    game.until([] { return !LessonOverlay::layer()->getBlocker()->getEnabled(); }, "the lesson to let go");
    game.until([hud] { return !hud->getStatusBookActive(); }, "the book to close");
    game.wait(1);
    EXPECT_EQ(game.find<TutorialBattleManager>()->getZ2B1Step(), Step::Done);
}
