// The third battle's lesson on the wild card, which comes on the frame that the first hand is dealt.

#include "battle/table/Card.h"
#include "battle/table/CardManager.h"
#include "battleui/BattleLayer.h"
#include "drive/Newcomer.h"
#include "drive/Sight.h"
#include "engine/Host.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "tutorial/LessonOverlay.h"
#include "tutorial/TutorialLayer.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* LESSON = "Your wild card ability is ready!";

/// Its bubble fades in, but its blocker is up at once.
bool lessonHasBegun() {
    return LessonOverlay::layer()->getBlocker()->getEnabled();
}

} // namespace

TEST(WildCardLesson, AFingerThatWentDownDuringTheDealRaisesNoCardAndTheGaugeStillAnswers) {
    drive::Session game({.profile = drive::Profile::NewGuest});
    game.boot();
    drive::Newcomer newcomer(game);
    newcomer.playUntil(ZVTutorial::Sequence::ThirdBattle);
    game.until(
        [] {
            const auto* screen = ZVApp::layerManager()->activeLayer<BattleLayer*>();
            return screen && screen->getCardManager() && screen->getBattleManager();
        },
        "the third battle");
    const CardManager& table = *ZVApp::layerManager()->activeLayer<BattleLayer*>()->getCardManager();

    // A finger goes down on the last hand card on every frame of the deal, while the table takes no touch, and lifts
    // before the next, until the lesson comes while it is down.
    const engine::Vec2 lastSlot = table.getCardPositionAt(Source::Player1, CardManager::HAND_SIZE - 1);
    ASSERT_FALSE(lessonHasBegun());
    for (int frames = 0;; ++frames) {
        ASSERT_LT(frames, 30 * drive::Session::FRAMES_PER_SECOND) << "the lesson never came";
        engine::host::touch(engine::TouchPhase::Began, lastSlot);
        game.step();
        engine::host::touch(engine::TouchPhase::Ended, lastSlot);
        if (lessonHasBegun())
            break;
        ASSERT_EQ(table.getSelectedCard(), nullptr) << "a card was raised during the deal";
    }
    game.wait(1);
    EXPECT_TRUE(game.sees(LESSON));
    EXPECT_EQ(table.getSelectedCard(), nullptr);
    const Card* card = table.getCardAt(Source::Player1, CardManager::HAND_SIZE - 1);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getPosition(), lastSlot);

    newcomer.playUntil([&] { return !game.sees(LESSON) && !LessonOverlay::layer()->getBlocker()->getEnabled(); },
                       "the lesson to be done with");
}

// The page dims the battle behind it, and the word lies under that shade with the rest of the battle, whole.
TEST(WildCardLesson, TheWordOnWhatTheWildCardMadeStaysDimmedUnderThePageOnJokers) {
    constexpr double LATER_SPIN_SECONDS = 1.5;
    drive::Session game({.profile = drive::Profile::NewGuest});
    game.boot();
    drive::Newcomer newcomer(game);
    newcomer.playUntil(ZVTutorial::Sequence::ThirdBattle);
    const std::string word = ZVApp::stringForKey("battleinfo_wild_card_made");
    newcomer.playUntil([&] { return game.sees(word); }, "the word on what the wild card made");
    // The page comes at a set time after the gauge was pressed, the word when the spin ends, which may be later than
    // here: the word is still up when the page opens.
    game.wait(LATER_SPIN_SECONDS);
    ZVApp::layerManager()->showBattleInfo(word);
    newcomer.playUntil([&] { return game.sees("Jokers act"); }, "the page on jokers");
    ASSERT_TRUE(LessonOverlay::layer()->dimsTheScreen());
    EXPECT_TRUE(game.sees(word)) << "it makes way under the shade";
}
