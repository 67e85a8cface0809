// Lists the plays on a table, and estimates what each would do.

#include "battle/ai/Skynet.h"
#include "battle/combatant/CharacterData.h"
#include "battle/spells/SpellKinds.h"
#include "battle/spells/StatusEffects.h"
#include "battle/table/PokerHandsLogic.h"
#include "data/content/ShieldData.h"
#include "data/content/WeaponData.h"

#include <cmath>

namespace {

constexpr int BOARD_SIDE = 5;

// Rounds to the nearest whole point, with halves going away from zero: 15 at 0.5 gives 8.
int scaled(int damage, float factor) {
    return static_cast<int>(std::lround(static_cast<float>(damage) * factor));
}

// A side of None matches every spell.
bool belongsTo(const Spell* spell, Source side) {
    return side == Source::None || spell->getOwner() == side;
}

const ReinforcementSpell* asMitigationOf(const Spell* spell, Source side) {
    return belongsTo(spell, side) ? SpellKinds::asReinforcement(spell, BuffType::Mitigation, BuffTargetType::Damage)
                                  : nullptr;
}

void addStatusEffect(const CharacterData& attacker, const CharacterData& defender, PokerHand hand,
                     DamageReadout& readout) {
    const StatusEffect* effect = attacker.getWeaponData()->getStatusEffectForHand(hand);
    if (effect && !defender.getShieldData()->hasProtectionFrom(effect->getId()) &&
        !defender.hasStatusEffect(effect->getId())) {
        readout.statusEffects.push_back(effect->getId());
    }
}

// The first entry keeps where the card lies now, and the second holds the same face at its target
// cell.
AICardData placement(const AICard& card, int cell) {
    return {card, {Source::Board, cell, card.card}};
}

// Swaps the cards between the ends: on Horiz1 the card bound for cell 5 goes to cell 9, and the
// other to 5. Damage and effects carry over, as the line holds the same five cards either way.
AIResult otherWayRound(AIResult play) {
    const auto [firstEnd, secondEnd] = cellsOf(play.line).ends;
    const AICard first = play.firstPlacement.first;
    play.firstPlacement = placement(play.secondPlacement.first, firstEnd);
    play.secondPlacement = placement(first, secondEnd);
    play.inOrder = false;
    return play;
}

} // namespace

// Chains are added once the whole list exists, so a play and its reversed twin each get the chains
// of their own card order.
Skynet::Plays Skynet::listPlays(const Attack& attack) const {
    Plays plays = getPokerHandOptions(attack.scenario, attack.attacker, attack.defender, attack.spell);
    getChainsFromResults(attack.scenario, attack.attacker, attack.defender, plays, attack.spell);
    return plays;
}

// Tries each pair of held cards once on each open line. Five cards make 10 pairs, which over eight
// open lines is 80 tries, so the limit can end the list before the later lines are reached. Which
// lines are open comes from the last remember call and not from the scenario.
Skynet::Plays Skynet::getPokerHandOptions(const AIScenario& scenario, const CharacterData* attacker,
                                          const CharacterData* defender, const Spell* spell) const {
    const Attack attack{scenario, attacker, defender, spell};
    const std::vector<AICard>& held = scenario.activeHand;
    Plays plays;
    // One pass can add two plays to a list of MAX_HITS, so this is the most it ever holds.
    plays.reserve(MAX_HITS + 2);
    for (const PokerLine line : POKER_LINES) {
        if (isClosed(line)) {
            continue;
        }
        for (auto first = held.begin(); first != held.end(); ++first) {
            for (auto second = std::next(first); second != held.end(); ++second) {
                const FiveCards cards = {scenario.getValueAtPokerField(line, 0).card,
                                         scenario.getValueAtPokerField(line, 1).card,
                                         scenario.getValueAtPokerField(line, 2).card, first->card, second->card};
                const PokerHand hand = PokerHandsLogic::getPokerHand(cards);
                if (hand == PokerHand::NoPair) {
                    continue;
                }
                plays.push_back(makePlay(attack, line, *first, *second, cards, hand));
                // The order of the cards matters only where a border is completed, since each end
                // then belongs to a different border line.
                if (plays.back().completesBorder) {
                    plays.push_back(otherWayRound(plays.back()));
                }
                if (plays.size() > MAX_HITS) {
                    return plays;
                }
            }
        }
    }
    return plays;
}

AIResult Skynet::makePlay(const Attack& attack, PokerLine line, const AICard& first, const AICard& second,
                          const FiveCards& cards, PokerHand hand) const {
    const auto [firstEnd, secondEnd] = cellsOf(line).ends;
    AIResult play;
    play.line = line;
    play.hand = hand;
    play.firstPlacement = placement(first, firstEnd);
    play.secondPlacement = placement(second, secondEnd);
    // The play gets its own copy of the gauge, which each chain found later increments.
    play.gauge = attack.scenario.activeGauge;
    play.spellSlot = attack.scenario.spellSlot;
    play.completesBorder = m_bonusLines[static_cast<std::size_t>(line)];
    play.readout.damage = estimateDamage(attack, hand, cards);
    addStatusEffect(*attack.attacker, *attack.defender, hand, play.readout);
    return play;
}

int Skynet::estimateDamage(const Attack& attack, PokerHand hand, const FiveCards& cards) const {
    const int base = attack.attacker->getWeaponData()->getDamageForHand(hand);
    int damage = base;
    if (const auto* bash = SpellKinds::asShieldBash(attack.spell)) {
        // The attacker's defence is cut to whole points before the bonus is taken from it, and the
        // sum is cut again.
        const float bonus = bash->getModifier(static_cast<int>(attack.attacker->getDefense()));
        damage = static_cast<int>(static_cast<float>(base) + bonus);
    } else if (const auto* boost = SpellKinds::asBoost(attack.spell, BuffTargetType::Damage)) {
        // The modifier is a share of the base that comes on top: 40 with 0.25 gives 50.
        damage += scaled(base, boost->getModifier(cards));
    }
    for (const Spell* spell : m_spellsInPlay) {
        if (const auto* mitigation = asMitigationOf(spell, attack.scenario.otherSource)) {
            damage = scaled(base, mitigation->getModifier(0));
        }
    }
    return damage;
}

void Skynet::getChainsFromResults(const AIScenario& scenario, const CharacterData* attacker,
                                  const CharacterData* defender, Plays& plays, const Spell* spell) const {
    const Attack attack{scenario, attacker, defender, spell};
    for (AIResult& play : plays) {
        if (!play.completesBorder) {
            continue;
        }
        const std::array<AICard, 2> placed = {play.firstPlacement.second, play.secondPlacement.second};
        // The two ends never share a border line, so each card is looked at by itself. For Vert2
        // they are cells 2 and 22, which give the rows starting at 0 and, from 22 - 22 % 5, at 20.
        if (endsOnBorderRows(play.line)) {
            for (const AICard& card : placed) {
                evaluateHandForChain(attack, card, card.index - card.index % BOARD_SIDE, 1, play);
            }
        }
        // Diagonals pass both checks. A column starts at index % 5 and goes down in steps of 5:
        // cell 9 gives 4, 9, 14, 19 and 24.
        if (endsOnBorderColumns(play.line)) {
            for (const AICard& card : placed) {
                evaluateHandForChain(attack, card, card.index % BOARD_SIDE, BOARD_SIDE, play);
            }
        }
    }
}

void Skynet::evaluateHandForChain(const Attack& attack, const AICard& placed, int firstCell, int step,
                                  AIResult& play) const {
    FiveCards cards;
    int cell = firstCell;
    for (PokerCard& card : cards) {
        // The placed card exists only in the play and not on the scenario's board, so it is filled
        // in here.
        card = cell == placed.index ? placed.card : attack.scenario.board[cell].card;
        cell += step;
    }
    const PokerHand hand = PokerHandsLogic::getPokerHand(cards);
    if (hand == PokerHand::NoPair) {
        return;
    }
    play.gauge.increment();
    play.readout.chainHands.push_back(hand);
    ++play.readout.chainCount;
    play.readout.damage += estimateChainDamage(attack, hand, cards);
    addStatusEffect(*attack.attacker, *attack.defender, hand, play.readout);
}

int Skynet::estimateChainDamage(const Attack& attack, PokerHand hand, const FiveCards& cards) const {
    const WeaponData* weapon = attack.attacker->getWeaponData();
    int damage = weapon->getDamageForHand(hand);
    if (const auto* boost = SpellKinds::asBoost(attack.spell, BuffTargetType::Damage)) {
        damage = scaled(damage, boost->getModifier(cards));
    }
    // The cast gives null for another kind of effect, or for none. The bonus is added to the plain
    // damage and the sum cut to a whole number: 40 at a multiplier of 0.5 gives 60.
    if (const auto* suitBonus = dynamic_cast<const SuitBonusEffect*>(weapon->getStatusEffectForHand(hand))) {
        const auto plain = static_cast<float>(damage);
        damage = static_cast<int>(plain * suitBonus->getMultiplier(cards) + plain);
    }
    // Each fitting spell scales what the one before it left, so 100 under two modifiers of 0.5
    // ends at 25. A spell taken as mitigation is not also counted as turbo.
    for (const Spell* spell : m_spellsInPlay) {
        const auto* turbo = SpellKinds::asCustom(spell, CustomSpellBehavior::BonusTurbo);
        if (const auto* mitigation = asMitigationOf(spell, attack.scenario.otherSource)) {
            damage = scaled(damage, mitigation->getModifier(0));
        } else if (turbo && belongsTo(turbo, attack.scenario.activeSource)) {
            damage = scaled(damage, turbo->getModifier(1));
        }
    }
    return damage;
}
