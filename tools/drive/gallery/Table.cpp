/*
 * Registers the pictures of the card table in play: a card in the hand, cards laid on the board,
 * two spells and the wild card. Every scene begins with openBattle, which returns the battle's
 * layer only when the player may act, and then works the table by touches or by calls on the
 * battle's own objects. A scene ends at the moment to be pictured, so a missing release or a short
 * last wait is part of the picture.
 */
#include "battle/BattleManager.h"
#include "battle/table/Card.h"
#include "battle/table/CardManager.h"
#include "battleui/BattleLayer.h"
#include "battleui/tray/CharacterTray.h"
#include "drive/Arena.h"
#include "drive/Gallery.h"
#include "shell/ZVApp.h"

namespace drive {
namespace {

using engine::Vec2;
using std::string;
using Mechanic = BattleSettings::MechanicsType;

/// Plays until the player's first turn is open.
BattleLayer* openBattle(Session& game, const string& monster, const string& world, Mechanic mechanic = Mechanic::None) {
    Match match;
    match.monster = monster;
    match.spells = {"Swap", "Redeal Roulette", "Rob"};
    match.world = world;
    match.mechanic = mechanic;
    startBattle(game, match);
    BattleLayer* battle = nullptr;
    game.until(
        [&] {
            // The layer is looked up anew at each check, since it may not exist yet; until it and
            // its manager do, the answer is no.
            battle = game.find<BattleLayer>();
            const BattleManager* sequencer = battle ? battle->getBattleManager() : nullptr;
            return sequencer && !sequencer->getIsActivePlayerNPC() &&
                   sequencer->getBattleState() == BattleManager::BattleState::WaitingForInput;
        },
        "the player's turn", 2 * Session::PATIENCE);
    game.wait(1);
    return battle;
}

// Drags the card of a slot to just under a cell and leaves the touch down. A caller that wants the
// card laid there must release it.
void hold(Session& game, const CardManager* table, int slot, int cell) {
    constexpr Vec2 BELOW_CELL(0, -90);
    game.press(table->getCardPositionAt(Source::Player1, slot));
    game.move(table->getBoardPositionAt(cell) + BELOW_CELL);
}

void showDrag(Session& game) {
    BattleLayer* battle = openBattle(game, "mob_wolf_forest", "forest");
    battle->getPlayerTray()->setWildCardGaugeFill(0.6f);
    // No release follows, so the card is pictured in mid-drag.
    hold(game, battle->getCardManager(), 0, 14);
}

void showSecondCard(Session& game) {
    BattleLayer* battle = openBattle(game, "mob_crab_water", "water", Mechanic::Shift);
    const CardManager* table = battle->getCardManager();
    hold(game, table, 0, 10);
    game.release();
    game.wait(0.5);
    // Slot 0 has just given its card to cell 10, so the tap picks from slot 2.
    game.tap(table->getCardPositionAt(Source::Player1, 2));
}

void showHand(Session& game) {
    const CardManager* table = openBattle(game, "mob_bear_forest", "forest")->getCardManager();
    for (const auto& [slot, cell] : {std::pair(0, 10), std::pair(1, 14)}) {
        // The dealt cards become jokers before they are moved, so the hand on the board does not
        // depend on the deal.
        table->getCardAt(Source::Player1, slot)->set(PokerCard(PokerCard::JOKER_ID));
        hold(game, table, slot, cell);
        game.release();
        game.wait(0.3);
    }
}

void showSwap(Session& game) {
    BattleLayer* battle = openBattle(game, "mob_imp_fire", "fire", Mechanic::Transform);
    // The number in the button's name is the spell's place in openBattle's list: 0 is Swap and 1,
    // in showRoulette, is Redeal Roulette. Reordering that list changes both scenes.
    game.tap("m_magicButton0");
    game.wait(6);
    hold(game, battle->getCardManager(), 1, 17);
}

void showRoulette(Session& game) {
    openBattle(game, "mob_ghost_chaos", "chaos");
    game.tap("m_magicButton1");
    // Nothing follows this wait, so its length alone picks the moment of the spell that is
    // pictured.
    game.wait(2.4);
}

void showInfo(Session& game) {
    BattleLayer* battle = openBattle(game, "mob_boar_forest", "forest");
    battle->getPlayerTray()->setWildCardGaugeFill(1);
    battle->showBattleInfo(ZVApp::stringForKey("battleinfo_wild_card"));
}

/// The wild card's spin has ended on a card of the hand.
void showWildCard(Session& game) {
    BattleLayer* battle = openBattle(game, "mob_boar_forest", "forest");
    // The gauge is filled before the press below, which goes straight to the manager and not
    // through a tap.
    battle->getPlayerTray()->setWildCardGaugeFill(1);
    battle->getBattleManager()->wildCardGaugePressed(Source::Player1);
    game.until(ZVApp::stringForKey("battleinfo_wild_card_made"));
}

const Registered<Exhibit> exhibits[] = {
    Exhibit{"table/drag", showDrag},
    // The card picked by a tap stands 48 above its slot, over the health count, until the player taps its cell.
    overlapping(Exhibit{"table/second-card", showSecondCard},
                {{"m_healthCurrent", "Sprite"}, {"m_healthTotal", "Sprite"}}),
    Exhibit{"table/hand", showHand, Profile::Middle, 0.6},
    Exhibit{"table/swap", showSwap},
    Exhibit{"table/roulette", showRoulette},
    Exhibit{"table/info", showInfo},
    Exhibit{"table/wild-card", showWildCard},
};

} // namespace
} // namespace drive
