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

TEST(MagicBattle, ABookOpenedAsTheMonstersMagicIsPointedOutClosesWithTheLesson) {
    drive::Session game({.profile = drive::Profile::NewGuest});
    game.boot();
    drive::Newcomer newcomer(game);
    newcomer.playUntil(ZVTutorial::Sequence::MagicBattle);
    newcomer.playUntil(
        [&] {
            const auto* battle = game.find<TutorialBattleManager>();
            return battle && battle->getZ2B1Step() == Step::MagicCast && game.sees("Careful!");
        },
        "the warning of the monster's magic");

    // A finger that went down on the tab just before the warning came lifts now.
    HUDLayer* hud = ZVApp::layerManager()->getHUD();
    hud->tabPressed(hud->getLaunchButton(), engine::ControlEvent::TouchUpInside);
    game.until([hud] { return hud->getStatusBookActive(); }, "the status book");

    game.tap("Next");
    game.until([] { return !LessonOverlay::layer()->getBlocker()->getEnabled(); }, "the lesson to let go");
    EXPECT_EQ(game.find<TutorialBattleManager>()->getZ2B1Step(), Step::Done);
    game.until([hud] { return !hud->getStatusBook()->isVisible(); }, "the book to close");
    drive::openStatusBook(game);
}
