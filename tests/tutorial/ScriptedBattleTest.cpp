#include "battle/combatant/CharacterData.h"
#include "battle/table/Card.h"
#include "battleui/SidebarUI.h"
#include "data/PlayerData.h"
#include "data/content/WeaponData.h"
#include "drive/BattleBot.h"
#include "drive/Newcomer.h"
#include "shell/ZVApp.h"
#include "tutorial/LessonOverlay.h"
#include "tutorial/TutorialBattleManager.h"
#include "tutorial/TutorialCardManager.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialText.h"

#include <gtest/gtest.h>

namespace {

using Step = ZVTutorial::TutorialVillage1Battle1Step;

class FirstBattle : public testing::Test {
protected:
    FirstBattle() {
        game.boot();
        bot.emplace(game);
    }

    Step step() const { return dynamic_cast<TutorialBattleManager&>(bot->battle()).getZ0B1Step(); }
    static TutorialLayer& overlay() { return *LessonOverlay::layer(); }

    /// The opponent is kept alive meanwhile.
    void playUntil(const std::function<bool()>& condition) {
        newcomer.playUntil(
            [&] {
                bot->opponent().getCharacterData()->resetHealth();
                return condition();
            },
            "that point of the battle");
    }

    void playUntilTurnAt(Step goal) {
        playUntil([&] { return step() == goal && bot->isMyTurn(); });
    }

    drive::Session game{{.profile = drive::Profile::NewGuest}};
    drive::Newcomer newcomer{game};
    std::optional<drive::BattleBot> bot;
};

} // namespace

TEST_F(FirstBattle, TakesOnlyTheCardPointedAtAndOnlyWhereItMakesAHand) {
    playUntilTurnAt(Step::PlaceFirstCard);
    const CardManager& table = bot->table();
    const CardManager::Cards hand = table.getHand(Source::Player1);
    EXPECT_FALSE(bot->self().getSidebarUI()->getPassButton()->isEnabled());
    // With no way to pass, the five pairs that the stacked deck is sure to give must be enough to win.
    EXPECT_LE(bot->opponent().getHealth(),
              5 * ZVApp::playerData()->getWeaponData()->getDamageForHand(PokerHand::OnePair));

    for (const auto& [slot, cell] : {std::pair(1, 1), {0, 0}, {0, 24}}) {
        bot->drag(Source::Player1, slot, cell);
        game.wait(1);
        EXPECT_EQ(table.getHand(Source::Player1), hand) << slot << " to " << cell;
        EXPECT_TRUE(overlay().getDownArrow(false)->isVisible());
    }

    // A card that a tap has raised can still be dragged.
    game.tap(table.getCardPositionAt(Source::Player1, 0));
    game.wait(1);
    bot->drag(Source::Player1, 0, 1);
    ASSERT_EQ(step(), Step::PlaceSecondCard);
    // Raising the second card by a tap does not make the first one forgotten.
    game.tap(table.getCardPositionAt(Source::Player1, 1));
    game.wait(1);
    bot->drag(Source::Player1, 1, 22);
    game.wait(1);
    EXPECT_EQ(table.getCardsPlaced(), 1);
    EXPECT_TRUE(overlay().getDownArrow(false)->isVisible());
    EXPECT_EQ(overlay().getDownArrow(false)->getOpacity(), 255) << "the arrow over the second card faded out";
    bot->drag(Source::Player1, 1, 21);
    EXPECT_EQ(step(), Step::HandPlayed);
    game.until("Damage is dealt");
}

TEST_F(FirstBattle, TheCardDraggedUnderTheLessonsBubbleShowsOverIt) {
    playUntilTurnAt(Step::PlaceFirstCard);
    game.until("Drag and drop");
    game.wait(1);
    const CardManager& table = bot->table();
    const Card* card = table.getHand(Source::Player1).front();
    const TutorialText* bubble = game.find<TutorialText>();
    ASSERT_TRUE(bubble);
    // The top row, where the card is to go, lies under the bubble, which the overlay draws over the battle. A card
    // that a tap has raised can still be dragged there.
    game.tap(table.getCardPositionAt(Source::Player1, 0));
    game.wait(1);
    game.press(table.getCardPositionAt(Source::Player1, 0));
    for (const int cell : {11, 6, 1}) {
        game.move(table.getBoardPositionAt(cell));
        game.wait(0.2);
        EXPECT_GT(card->getGlobalZOrder(), bubble->getGlobalZOrder()) << "over cell " << cell;
    }
    game.release();
}

TEST_F(FirstBattle, TheReminderOfALaterRoundDoesNotLeaveTheScreenDimmed) {
    const engine::Sprite* shade = overlay().getBlocker()->getBlockingTexture();
    playUntil([&] { return bot->battle().getRound() == 2 && shade->isVisible(); });
    game.tap("Next");
    game.wait(1);
    EXPECT_FALSE(shade->isVisible());
}

TEST_F(FirstBattle, ADefeatedPlayerIsHealedAndFightsOn) {
    playUntilTurnAt(Step::FreePlay);
    ZVApp::playerData()->setHealth(1);
    playUntil([&] { return bot->battle().isBattleOver(); });
    game.until("Don't give up");
    game.tap("Next");
    EXPECT_EQ(bot->self().getHealth(), bot->self().getMaxHealth() - 1);
    EXPECT_TRUE(bot->awaitTurn());
}
