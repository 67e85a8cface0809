/*
 * Decides the computer side's turn from a remembered copy of the table. configure must come first,
 * as it sets the characters and the sides that remember stamps on the cards; remember then records
 * the table, the spells in play and which lines are closed. exterminate first looks for a spell
 * worth casting by itself, then searches the card plays and keeps the best in m_chosen. Characters
 * and spells are held as plain pointers and are not owned here.
 */
#include "battle/ai/Skynet.h"

#include "battle/ai/PersonalityData.h"
#include "battle/ai/SkynetCompare.h"
#include "battle/combatant/CharacterData.h"
#include "battle/spells/SpellKinds.h"
#include "battle/table/CardUtils.h"
#include "data/content/ShieldData.h"
#include "shell/util/Utils.h"

#include <algorithm>
#include <iostream>

namespace {

constexpr int SLOT_COUNT = static_cast<int>(SPELL_SLOT_COUNT);
constexpr std::size_t HAND_SLOTS = 4;
/// From this turn on a round is too far gone for the other side's shield to be worth taking.
constexpr int SHIELD_SWAP_TURN_LIMIT = 5;
/// Two turns in a row then fill the gauge.
constexpr int GAUGE_STEPS_FOR_QUICK = 2;

std::vector<AICard> cardsOf(std::span<const PokerCard> faces) {
    std::vector<AICard> cards;
    for (const PokerCard& face : faces) {
        cards.push_back({.card = PokerCard(face.id)});
    }
    return cards;
}

} // namespace

std::unique_ptr<Skynet> Skynet::online(Source own, CharacterData* ownCharacter, Source opponent,
                                       CharacterData* opponentCharacter, const AIBehavior& behavior) {
    auto skynet = std::make_unique<Skynet>();
    skynet->configure(own, ownCharacter, opponent, opponentCharacter, behavior);
    return skynet;
}

void Skynet::configure(Source own, CharacterData* ownCharacter, Source opponent, CharacterData* opponentCharacter,
                       const AIBehavior& behavior) {
    m_own = ownCharacter;
    m_opponent = opponentCharacter;
    m_table.activeSource = own;
    m_table.otherSource = opponent;
    m_behavior = behavior;
}

void Skynet::remember(const std::vector<Card*>& board, const std::vector<Card*>& activeHand,
                      const std::vector<Card*>& otherHand, const GaugeData& activeGauge, const GaugeData& otherGauge,
                      int turn, Spells spellsInPlay) {
    // Temporary lists made for this call live until it returns, which is long enough because the
    // other overload copies the faces.
    remember(CardUtils::facesOf(board), CardUtils::facesOf(activeHand), CardUtils::facesOf(otherHand), activeGauge,
             otherGauge, turn, std::move(spellsInPlay));
}

void Skynet::remember(std::span<const PokerCard> board, std::span<const PokerCard> activeHand,
                      std::span<const PokerCard> otherHand, const GaugeData& activeGauge, const GaugeData& otherGauge,
                      int turn, Spells spellsInPlay) {
    m_table.clear();
    m_turn = turn;
    m_table.activeGauge = activeGauge;
    m_table.otherGauge = otherGauge;
    // Cells beyond the 25th are ignored, and a shorter board leaves the remaining cells empty.
    std::ranges::copy(cardsOf(board.first(std::min(board.size(), AI_BOARD_CELLS))), m_table.board.begin());
    m_table.activeHand = cardsOf(activeHand);
    m_table.otherHand = cardsOf(otherHand);
    m_table.reorderIndices();
    m_spellsInPlay = std::move(spellsInPlay);

    // A line is closed once both its end cells hold a card. This must be known before the bonus
    // lines are worked out, since they ask isClosed.
    std::ranges::transform(POKER_LINES, m_closedLines.begin(), [this](PokerLine line) {
        return std::ranges::all_of(cellsOf(line).ends, [this](int cell) { return m_table.board[cell].isValid(); });
    });
    std::ranges::transform(POKER_LINES, m_bonusLines.begin(),
                           [this](PokerLine line) { return !isClosed(line) && wouldCompleteBorder(line); });
}

// A line completes a border when it is the last open one that ends there. The first and last
// column, for instance, are filled by the ends of three horizontal lines and two diagonals, so
// Horiz3 completes them once Horiz1, Horiz2, Diag1 and Diag2 are closed.
bool Skynet::wouldCompleteBorder(PokerLine line) const {
    const auto isLastOpenLineOn = [&](bool (*endsOnBorder)(PokerLine)) {
        return endsOnBorder(line) && std::ranges::all_of(POKER_LINES, [&](PokerLine other) {
                   return other == line || !endsOnBorder(other) || isClosed(other);
               });
    };
    return isLastOpenLineOn(endsOnBorderRows) || isLastOpenLineOn(endsOnBorderColumns);
}

std::array<AICard, 4> Skynet::getSwappedData() const {
    const auto& [fromBoard, fromHand] = m_chosen.swapData;
    return {fromBoard.first, fromBoard.second, fromHand.first, fromHand.second};
}

bool Skynet::meatBagHasOptions(int& first, int& second) const {
    const Plays plays = getPokerHandOptions(m_table, m_opponent, m_own, nullptr);
    if (plays.empty()) {
        first = AICard::NO_INDEX;
        second = AICard::NO_INDEX;
        return false;
    }
    const AIResult& play = plays[Utils::randomInt<std::size_t>(0, plays.size() - 1)];
    first = play.firstPlacement.first.index;
    second = play.secondPlacement.first.index;
    return true;
}

Skynet::Decision Skynet::exterminate() {
    m_chosen.clear();
    m_threat.clear();
    m_swapShield = false;

    // The slots are asked in order, and the first spell that should heal or quicken settles the
    // decision. A wanted shield swap only sets a flag and ends the loop, because it is later
    // attached to a card play.
    for (int slot = 0; slot < SLOT_COUNT && !m_swapShield; ++slot) {
        const Spell* spell = usableSpell(slot);
        if (!spell) {
            continue;
        }
        if (shouldHeal(*spell) || shouldQuicken(*spell)) {
            m_chosen.spellSlot = slot;
            m_chosen.directChoice = true;
            return Decision::CastSpell;
        }
        m_swapShield = shouldSwapShields(*spell);
    }

    const Decision decision = searchAndDestroy();
    if (decision == Decision::TooFewCards) {
        std::cerr << "AI >> I sure hope to god this never hits...!\n";
    }
    return decision;
}

const Spell* Skynet::usableSpell(int slot) const {
    const Spell* spell = m_own->getActiveSpellForMode(SPELL_MODES[slot]);
    return spell && !spell->isUsed() && !spell->isLocked() ? spell : nullptr;
}

bool Skynet::shouldHeal(const Spell& spell) const {
    const RestorationSpell* heal = SpellKinds::asHeal(&spell);
    const auto maxHealth = static_cast<float>(m_own->getMaxHealth());
    // Health exactly at the threshold still allows healing: with a maximum of 200 and a threshold
    // of 0.25, 50 health passes and 51 does not.
    if (!heal || m_own->getHealth() / maxHealth > m_own->getPersonalityData()->getHealThreshold()) {
        return false;
    }
    std::vector<PokerCard> hand;
    for (std::size_t slot = 0; slot < std::min(HAND_SLOTS, m_table.activeHand.size()); ++slot) {
        hand.push_back(m_table.activeHand[slot].card);
    }
    // A spell whose modifier is zero for these cards is passed over.
    return heal->getModifier(hand) * maxHealth > 0;
}

bool Skynet::shouldSwapShields(const Spell& spell) const {
    // Defence is compared in whole points, so 10.9 against 10.2 counts as equal and gives no swap.
    return SpellKinds::asShieldExchange(&spell) && m_opponent->getShieldData()->isLoaded() &&
           m_turn<SHIELD_SWAP_TURN_LIMIT&& static_cast<int>(m_opponent->getDefense())> static_cast<int>(
               m_own->getDefense());
}

bool Skynet::shouldQuicken(const Spell& spell) const {
    return SpellKinds::asCustom(&spell, CustomSpellBehavior::Quick) &&
           m_table.activeGauge.remainingSteps() == GAUGE_STEPS_FOR_QUICK;
}

Skynet::Decision Skynet::searchAndDestroy() {
    // A line takes two cards, one at each end, so with fewer there is nothing to list.
    if (std::ranges::count_if(m_table.activeHand, &AICard::isValid) < 2) {
        return Decision::TooFewCards;
    }

    // The threat is worked out first because the comparisons below are given it. Without any
    // threatening play m_threat stays cleared, with zero damage.
    const Plays threats = listPlays({m_table, m_opponent, m_own, nullptr});
    if (!threats.empty()) {
        m_threat = *std::ranges::max_element(threats, {}, [](const AIResult& play) { return play.readout.damage; });
    }

    evaluateOptions(listPlays({m_table, m_own, m_opponent, nullptr}));
    for (int slot = 0; slot < SLOT_COUNT && !m_swapShield; ++slot) {
        trySpell(slot);
    }
    // With no play found the turn is passed, even if a shield swap was wanted.
    if (m_chosen.line == PokerLine::None) {
        return Decision::Pass;
    }

    // When a swap is wanted no spell plays were tried, so the chosen play has no slot yet and
    // takes that of the exchange spell.
    for (int slot = 0; slot < SLOT_COUNT && m_swapShield; ++slot) {
        if (SpellKinds::asShieldExchange(usableSpell(slot))) {
            m_chosen.spellSlot = slot;
            break;
        }
    }
    return m_chosen.spellSlot == AI_NO_SPELL ? Decision::PlaceCards : Decision::CastSpell;
}

/// Holds each play in turn against the best so far. True when one of them is now the chosen play.
bool Skynet::evaluateOptions(const Plays& plays) {
    const SkynetCompare isImprovedBy(m_own->getPersonalityData(), m_turn, m_own, m_opponent, m_threat);
    // The pointer spares a copy for each improvement; only the final winner is copied into
    // m_chosen.
    const AIResult* best = &m_chosen;
    for (const AIResult& play : plays) {
        // A cleared choice has no line, so the first play replaces it without a comparison.
        if (best->line == PokerLine::None || isImprovedBy(*best, play)) {
            best = &play;
        }
    }
    if (best == &m_chosen) {
        return false;
    }
    m_chosen = *best;
    return true;
}
