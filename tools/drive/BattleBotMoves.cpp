// How the bot chooses its moves.

#include "battle/BattleManager.h"
#include "battle/ai/Skynet.h"
#include "battle/spells/SpellKinds.h"
#include "battle/table/Card.h"
#include "battle/table/CardManager.h"
#include "battle/table/CardUtils.h"
#include "battleui/SpellTray.h"
#include "battleui/tray/CharacterTray.h"
#include "data/PlayerData.h"
#include "drive/BattleBot.h"
#include "liveops/BonusCardData.h"
#include "shell/ZVApp.h"

#include <algorithm>

using namespace engine;

namespace drive {
namespace {

using Mode = CardManager::EffectsMode;

// anyBelow() draws from the values before Count, so a new kind of blunder has to stand above it.
enum class Blunder { Pass, CastAnything, Preview, PlaceAnywhere, TakeBonusCard, CancelForfeit, Count };

// Both limits are shares of the player's maximum health, compared in isWorthCasting().
constexpr float HURT = 0.7f;
constexpr float NEARLY_DEAD = 0.3f;

// No play counts as 0 damage, so callers can compare plays without asking whether there is one.
int damageOf(const std::optional<AIResult>& play) {
    return play ? play->readout.damage : 0;
}

// The hand as it would lie on the line: the two cards to be placed, then those already at the
// line's centre.
std::vector<AICard> cardsOf(const AIScenario& scenario, const AIResult& play) {
    std::vector<AICard> cards = {play.firstPlacement.first, play.secondPlacement.first};
    for (const int cell : cellsOf(play.line).center)
        cards.push_back(scenario.board[cell]);
    return cards;
}

/// The opponent's way of listing plays, turned round to work for the player.
std::unique_ptr<Skynet> adviserFor(const BattlePlayer& self, const BattlePlayer& opponent, const CardManager& table) {
    // The player's id and character go in the first places, which makes the adviser's active hand
    // the player's own.
    auto adviser = Skynet::online(self.getId(), self.getCharacterData(), opponent.getId(), opponent.getCharacterData());
    adviser->remember(table.getBoardContents(), table.getHand(self.getId(), true), table.getHand(opponent.getId()), {},
                      {}, 0, {});
    return adviser;
}

} // namespace

AIScenario BattleBot::readTable() const {
    // Each reading comes from a new adviser, so it shows the table as it is now and not as it was
    // before the last move.
    AIScenario scenario = adviserFor(self(), opponent(), table())->getTable();
    // Under Rob the opponent's cards join the end of the active hand. Each card still carries its
    // own source and index, which playBestHand() hands to place(), so a robbed card is picked up
    // from the right side.
    if (table().hasEffectsModeEnabled(Mode::Rob))
        std::ranges::copy(scenario.otherHand, std::back_inserter(scenario.activeHand));
    return scenario;
}

// The chains are worked out on the plays that the first call found, so the two calls must keep
// this order and both come before the comparison.
std::optional<AIResult> BattleBot::bestPlayOn(const AIScenario& scenario) const {
    const auto adviser = adviserFor(self(), opponent(), table());
    const CharacterData* attacker = self().getCharacterData();
    const CharacterData* defender = opponent().getCharacterData();
    Skynet::Plays plays = adviser->getPokerHandOptions(scenario, attacker, defender, nullptr);
    adviser->getChainsFromResults(scenario, attacker, defender, plays, nullptr);
    // max_element on an empty list would return its end, which must not be read.
    if (plays.empty())
        return std::nullopt;
    // Damage decides and the number of status effects breaks ties: 40 damage with no effect beats
    // 30 with two, but loses to 40 with one.
    return *std::ranges::max_element(plays, {}, [](const AIResult& play) {
        return std::pair(play.readout.damage, play.readout.statusEffects.size());
    });
}

// Takes the first two valid cards and the first line whose first end is free, without weighing
// damage. Only the two placements are filled in, so the readout of such a play says nothing.
std::optional<AIResult> BattleBot::anyPlayOn(const AIScenario& scenario) const {
    std::vector<AICard> hand = scenario.activeHand;
    // Erasing shifts positions in this copy only. The slot to play from is read from card.index,
    // not from the place in the vector.
    std::erase_if(hand, [](const AICard& card) { return !card.isValid(); });
    for (const PokerLine line : POKER_LINES) {
        const auto [first, second] = cellsOf(line).ends;
        if (hand.size() >= 2 && !scenario.board[first].isValid()) {
            AIResult play;
            play.firstPlacement = {hand[0], scenario.board[first]};
            play.secondPlacement = {hand[1], scenario.board[second]};
            return play;
        }
    }
    return std::nullopt;
}

// The order matters: a half-finished move is cleared first, then a pending swap is settled, and
// only then are the wild card, spells and hands considered. One call makes one move, so a spell
// that was cast leaves the hand for the next call.
void BattleBot::move() {
    if (table().getSelectedCard() || table().getCardsPlaced() > 0)
        return tidyUp();
    if (table().hasEffectsModeEnabled(Mode::Swap))
        return swapBestCard();
    if (canUseWildCard())
        return useWildCard();
    if (!castUsefulSpell() && !playBestHand())
        pass();
}

bool BattleBot::playBestHand() {
    const AIScenario scenario = readTable();
    // In Random mode any legal pair will do, so the search for the most damage is skipped.
    const auto play = table().hasEffectsModeEnabled(Mode::Random) ? anyPlayOn(scenario) : bestPlayOn(scenario);
    if (!play)
        return false;
    for (const auto& [card, target] : {play->firstPlacement, play->secondPlacement})
        place(card.source, card.index, target.index);
    return true;
}

/// Undoes half a move: a card that is selected, or one that lies alone on its line.
void BattleBot::tidyUp() {
    if (const Card* selected = table().getSelectedCard()) {
        m_game.tap(selected->getPosition());
    } else {
        const std::vector<Card*> board = table().getBoardContents();
        // Locked cards are passed over. What is left unlocked on the board is the card to take
        // back.
        const auto loose = std::ranges::find_if(board, [](const Card* card) { return card && !card->getLocked(); });
        if (loose == board.end())
            throw Failure("the card that was placed is not on the board: " + describeBattle());
        // The card is carried towards the player's slot 0, whichever slot it came from.
        carry((*loose)->getPosition(), table().getCardPositionAt(Source::Player1, 0) + Vec2(0, Card::SIZE.height / 2));
    }
    awaitTable();
}

// Tries every exchange of a valid board card with a valid hand card and rates each by the best
// play it would leave. The best one is made even if it leads to no damage.
void BattleBot::swapBestCard() {
    const AIScenario scenario = readTable();
    std::optional<std::tuple<int, int, int>> best;
    for (const AICard& boardCard : scenario.board) {
        for (int slot = 0; slot < CardManager::HAND_SIZE && boardCard.isValid(); ++slot) {
            if (!scenario.activeHand[slot].isValid())
                continue;
            AIScenario swapped = scenario;
            // Only the card faces change places. Source and index stay, so each entry still names
            // its own position on the table.
            std::swap(swapped.board[boardCard.index].card, swapped.activeHand[slot].card);
            // An empty optional sorts below any value, so the first candidate always gets in.
            // Tuples compare damage first, then slot, then cell: (30, 2, 5) beats (30, 1, 9).
            best = std::max(best, std::optional(std::tuple(damageOf(bestPlayOn(swapped)), slot, boardCard.index)));
        }
    }
    if (!best)
        return pass();
    const auto [damage, slot, cell] = *best;
    place(Source::Player1, slot, cell);
}

bool BattleBot::canUseWildCard() const {
    return self().getSidebarUI()->getWildCardButton()->isEnabled();
}

bool BattleBot::canCast(SpellMode slot) const {
    const Spell* spell = self().getCharacterData()->getActiveSpellForMode(slot);
    return spell && !spell->isUsed() && !spell->isLocked();
}

// Casts at most one spell, the first in SPELL_MODES order that is ready and worth it. Nothing is
// cast when the best play already covers health and shield together: against 50 health and 20
// shield, a play of 70 goes straight to the table.
bool BattleBot::castUsefulSpell() {
    const std::optional<AIResult> play = bestPlayOn(readTable());
    if (!m_tactics.castsSpells || damageOf(play) >= opponent().getHealth() + opponent().getDefense())
        return false;
    for (const SpellMode slot : SPELL_MODES) {
        if (canCast(slot) && isWorthCasting(*self().getCharacterData()->getActiveSpellForMode(slot), play)) {
            cast(slot);
            return true;
        }
    }
    return false;
}

// The kinds are tested from top to bottom and the first match decides. A spell that matches none
// of them is always worth casting.
bool BattleBot::isWorthCasting(const Spell& spell, const std::optional<AIResult>& play) const {
    using namespace SpellKinds;
    const AIScenario scenario = readTable();
    // The casts keep the fraction: 30 of 100 gives 0.3, where whole-number division would give 0.
    const float health = static_cast<float>(self().getHealth()) / static_cast<float>(self().getMaxHealth());
    if (const auto* boost = asReinforcement(&spell, BuffType::Boost))
        return play && boost->getModifier(cardsOf(scenario, *play)) > 0;
    if (asHeal(&spell))
        return play && health < HURT;
    if (asShieldBash(&spell))
        return play && self().getDefense() > 0;
    if (asShieldExchange(&spell) || asCustom(&spell, CustomSpellBehavior::DisableShield))
        return opponent().getDefense() > self().getDefense();
    if (asCustom(&spell, CustomSpellBehavior::Rest))
        return health < NEARLY_DEAD;
    if (asCustom(&spell, CustomSpellBehavior::Cure))
        return self().getCharacterData()->hasStatusEffects();
    if (asCustom(&spell, CustomSpellBehavior::BonusTurbo))
        return play && play->readout.hasChains();
    // The test for a missing play must come first, since the hand is read from it.
    if (asCustom(&spell, CustomSpellBehavior::CeaseFire) || spell.getSpellBehavior() == SpellBehavior::Reciprocative)
        return !play || play->hand == PokerHand::OnePair;
    // The spell is tried on a copy of the table and must leave a strictly better play. Equal
    // damage is not enough, so a spell that gains nothing is kept.
    if (spell.getSpellBehavior() == SpellBehavior::Replacement ||
        spell.getSpellBehavior() == SpellBehavior::Rearrangement)
        return damageOf(bestPlayOn(Skynet::createSpellScenarioFrom(scenario, spell))) > damageOf(play);
    return true;
}

void BattleBot::blunder() {
    const SpellMode slot = SPELL_MODES[anyBelow(SPELL_SLOT_COUNT)];
    switch (static_cast<Blunder>(anyBelow(static_cast<int>(Blunder::Count)))) {
    case Blunder::Pass:
        return pass();
    case Blunder::CastAnything:
        // Goes ahead without asking canCast(), unlike castUsefulSpell().
        return cast(slot);
    case Blunder::Preview: {
        const Node* button = self().getTray()->getSpellTray()->getButtonForMode(slot);
        return m_game.drag(button->convertToWorldSpaceAR({}), ZVApp::screenCenter());
    }
    case Blunder::PlaceAnywhere:
        // The slots are drawn separately for the two ends, so the same one can come up twice, and
        // nothing checks that the cells are free.
        for (const int cell : cellsOf(POKER_LINES[anyBelow(POKER_LINE_COUNT)]).ends)
            place(Source::Player1, anyBelow(CardManager::SLOT_COUNT - 1), cell);
        return;
    case Blunder::TakeBonusCard:
        if (ZVApp::playerData()->getBonusCardData()->total() > 0)
            takeBonusCard();
        return;
    case Blunder::CancelForfeit:
        // A second draw makes this rarer than the other blunders: with a whim of 0.1, about one in
        // ten of these cases opens the status book.
        if (chance(m_tactics.whim)) {
            askToForfeit();
            m_game.tap("m_cancelButton");
            m_game.until([this] { return !m_battle->isBattleOver(); }, "the battle to go on");
        }
        return;
    case Blunder::Count:
        return;
    }
}

} // namespace drive
