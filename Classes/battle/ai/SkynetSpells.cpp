// Tries spells out on copies of the table.

#include "battle/ai/Skynet.h"
#include "battle/spells/RearrangementSpell.h"
#include "battle/spells/ReciprocativeSpell.h"
#include "battle/spells/ReplacementSpell.h"
#include "battle/spells/SpellKinds.h"

#include <algorithm>
#include <iostream>
#include <iterator>

namespace {

// Replaces cards only when the spell's destination is neither the board nor the deck. For those
// two the copy stays as it was, and so does its validity.
void remap(AIScenario& scenario, const ReciprocativeSpell& spell) {
    const SpellTarget destination = spell.getDstSpellTarget();
    if (destination != SpellTarget::Board && destination != SpellTarget::Deck) {
        spell.remap(scenario.activeSource, scenario.board, scenario.activeHand, scenario.otherHand);
    }
}

/// The cards keep their side and slot, which is where the table will take them from.
bool rob(AIScenario& scenario) {
    // Counted before the append, so the result tells whether at least one valid card came over.
    // With 2 own cards and 3 in the other hand, one of them invalid, 4 > 2 gives true. Without a
    // valid card to take, the scenario becomes invalid.
    const std::size_t ownCards = scenario.activeHand.size();
    std::ranges::copy_if(scenario.otherHand, std::back_inserter(scenario.activeHand), &AICard::isValid);
    scenario.otherHand.clear();
    return scenario.activeHand.size() > ownCards;
}

// The closing line is printed in every case, so a Boost on Health, which neither branch reports,
// still leaves a message.
void reportUnsupported(const RestorationSpell& spell) {
    if (spell.getBuffType() != BuffType::Boost) {
        std::cerr << "Buff Type: " << nameForValue(BUFF_TYPE_NAMES, spell.getBuffType())
                  << " is currently unsupported.\n";
    } else if (spell.getBuffTargetType() != BuffTargetType::Health) {
        std::cerr << "Boost with BuffTargetType: " << nameForValue(BUFF_TARGET_TYPE_NAMES, spell.getBuffTargetType())
                  << " is currently unsupported.\n";
    }
    std::cerr << "ERROR >> (unprocessed) No handling yet for spell=" << spell.getSpellId() << '\n';
}

} // namespace

// Works on a copy, so the caller's table is untouched. The copy also inherits `valid`, which
// changes only in the cases that assign it.
AIScenario Skynet::createSpellScenarioFrom(const AIScenario& scenario, const Spell& spell) {
    AIScenario result = scenario;
    switch (spell.getSpellBehavior()) {
    case SpellBehavior::Replacement:
        result.valid = static_cast<const ReplacementSpell&>(spell).replace(result.board);
        break;
    case SpellBehavior::Reciprocative:
        remap(result, static_cast<const ReciprocativeSpell&>(spell));
        break;
    case SpellBehavior::Rearrangement:
        static_cast<const RearrangementSpell&>(spell).rearrange(result.board);
        break;
    case SpellBehavior::Reinforcement:
        // Only these two kinds pass. Nothing on the table changes here; the spell itself goes on
        // to listPlays.
        result.valid = SpellKinds::asShieldBash(&spell) || SpellKinds::asBoost(&spell, BuffTargetType::Damage);
        break;
    case SpellBehavior::Restoration:
        result.valid = false;
        reportUnsupported(static_cast<const RestorationSpell&>(spell));
        break;
    case SpellBehavior::Custom:
        // asCustom gives null for a custom spell other than Rob, which makes it valid at once and
        // keeps rob from running. Swap takes this way too and gets its changes later, in trySwaps.
        result.valid = !SpellKinds::asCustom(&spell, CustomSpellBehavior::Rob) || rob(result);
        break;
    case SpellBehavior::None:
        std::cerr << "ERROR >> (default) No handling yet for: " << spell.getSpellId() << '\n';
        break;
    }
    return result;
}

void Skynet::trySpell(int slot) {
    const Spell* spell = usableSpell(slot);
    if (!spell) {
        return;
    }
    AIScenario scenario = createSpellScenarioFrom(m_table, *spell);
    // Set before the branches, so that the copies made in trySwaps carry the slot as well.
    scenario.spellSlot = slot;
    if (!scenario.valid) {
        std::cout << "Ignoring spell because it didn't pass.\n";
    } else if (SpellKinds::asCustom(spell, CustomSpellBehavior::Swap)) {
        trySwaps(scenario, *spell);
    } else {
        evaluateOptions(listPlays({scenario, m_own, m_opponent, spell}));
    }
}

// Evaluates every pairing of a valid board card with a valid hand card, so 5 board cards and 2
// hand cards cost 10 evaluations.
void Skynet::trySwaps(const AIScenario& scenario, const Spell& spell) {
    for (const AICard& boardCard : scenario.board) {
        for (const AICard& handCard : scenario.activeHand) {
            if (!boardCard.isValid() || !handCard.isValid()) {
                continue;
            }
            // A fresh copy for each pair keeps swaps from piling up and leaves the containers
            // being looped over unchanged.
            AIScenario swapped = scenario;
            // Uses each card's index as its position, so the two must agree in the incoming
            // scenario. After the swap both cards still carry the index of their former place,
            // hence the reordering.
            std::swap(swapped.board[boardCard.index], swapped.activeHand[handCard.index]);
            swapped.reorderIndices();
            // The pair is stored only when evaluateOptions returns true. It holds the cards as
            // they were before the swap, old indices included, in both directions.
            if (evaluateOptions(listPlays({swapped, m_own, m_opponent, &spell}))) {
                m_chosen.swapData = {{{boardCard, handCard}, {handCard, boardCard}}};
            }
        }
    }
}
