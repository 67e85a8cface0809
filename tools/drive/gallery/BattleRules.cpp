// Moments of a real battle.

#include "battle/BattleManager.h"
#include "battle/table/Card.h"
#include "battle/table/CardManager.h"
#include "data/PlayerData.h"
#include "drive/Arena.h"
#include "drive/BattleBot.h"
#include "drive/Gallery.h"
#include "shell/ZVApp.h"

namespace drive {
namespace {

constexpr const char* GOBLIN = "mob_spades_a_forest";

BattleBot openTurn(Session& game, std::vector<std::string> spells = {"Berserk", "Heal", "Miracle"}) {
    Match match;
    match.weapon = "Weapon0";
    match.monster = GOBLIN;
    match.spells = std::move(spells);
    startBattle(game, match);
    BattleBot bot(game);
    bot.awaitTurn();
    return bot;
}

/// Shows the face on the card at the place, and gives the card that showed it the face that this one had, so that no
/// face shows twice.
void deal(CardManager& table, Source source, int index, const PokerCard& face) {
    Card* card = table.getCardAt(source, index);
    for (Card* other : table.getAllCards()) {
        if (other != card && other->getPokerCard() == face) {
            other->set(card->getPokerCard());
        }
    }
    card->set(face);
}

/// Makes sure of four queens: three across the middle of the board and one in the hand.
void strike(BattleBot& bot) {
    const std::array<int, 3> middle = cellsOf(PokerLine::Horiz2).center;
    const std::array<CardSuit, 3> suits = {CardSuit::Spades, CardSuit::Clubs, CardSuit::Diamonds};
    for (std::size_t i = 0; i < middle.size(); ++i) {
        deal(bot.table(), Source::Board, middle[i], {suits[i], CardValue::Queen});
    }
    deal(bot.table(), Source::Player1, 0, {CardSuit::Hearts, CardValue::Queen});
    bot.playBestHand();
}

/// Particles only move when they are drawn.
void watch(Session& game, double seconds) {
    constexpr double GLANCE = 0.1;
    for (; seconds > 0; seconds -= GLANCE) {
        game.picture();
        game.wait(GLANCE);
    }
}

Exhibit casting(const std::string& name, const std::string& spell, double seconds) {
    const auto show = [=](Session& game) {
        openTurn(game, {spell}).cast(SpellMode::Free);
        watch(game, seconds);
    };
    return {"fight/" + name, show, Profile::Middle, 0};
}

void showHand(Session& game) {
    BattleBot bot = openTurn(game);
    strike(bot);
    watch(game, 0.2);
}

void showFireballs(Session& game) {
    BattleBot bot = openTurn(game);
    bot.cast(SpellMode::Free);
    bot.awaitTurn();
    strike(bot);
    game.untilGone("of a kind");
    watch(game, 0.6);
}

void showVictory(Session& game) {
    BattleBot bot = openTurn(game);
    bot.opponent().getCharacterData()->setHealth(1);
    strike(bot);
    game.until(ZVApp::stringForKey("banner_victory"));
}

void lose(Session& game, BattleBot& bot) {
    bot.self().getCharacterData()->setHealth(1);
    while (bot.awaitTurn())
        bot.pass();
    game.until(ZVApp::stringForKey("banner_defeat"));
}

void showDefeat(Session& game) {
    BattleBot bot = openTurn(game);
    lose(game, bot);
}

void showReviveLesson(Session& game) {
    BattleBot bot = openTurn(game);
    lose(game, bot);
    ZVApp::playerData()->setTutorialReviveFlow(true);
    game.tap("m_reviveButton");
    game.until("half of your health");
}

const Registered<Exhibit> exhibits[] = {
    Exhibit{"fight/hand", showHand, Profile::Middle, 0},
    Exhibit{"fight/fireballs", showFireballs, Profile::Middle, 0},
    Exhibit{"fight/pass", [](Session& game) { openTurn(game).pass(); }, Profile::Middle, 0.7},
    casting("spell-banner", "Miracle", 0.7),
    casting("guard", "Guard", 3),
    casting("cure", "Cure", 3),
    casting("quick", "Quick", 3),
    // The banner of the end spans the board and its side bars. The count of the blow past the last of the health
    // stands at the middle of where hits land, on the line where the number of that blow fades.
    overlapping(Exhibit{"fight/victory", showVictory, Profile::Middle, 0.9}, {{"PASS", "Sprite"}, {"-1", "-21"}}),
    overlapping(Exhibit{"fight/defeat", showDefeat, Profile::Middle, 0.9}, {{"PASS", "Sprite"}}),
    Exhibit{"fight/revive-lesson", showReviveLesson},
};

} // namespace
} // namespace drive
