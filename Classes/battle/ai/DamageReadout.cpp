/*
 * Looks through a play's expected effects and chains, and prints them.
 */
#include "battle/ai/DamageReadout.h"

#include <algorithm>
#include <ostream>
#include <utility>

bool DamageReadout::hasStatusEffect(StatusEffectId id) const {
    return std::ranges::find(statusEffects, id) != statusEffects.end();
}

// An entry of NoPair is no chain, so a list that holds nothing else gives false.
bool DamageReadout::hasChains() const {
    return std::ranges::any_of(chainHands, [](PokerHand hand) { return hand != PokerHand::NoPair; });
}

std::ostream& operator<<(std::ostream& out, const DamageReadout& readout) {
    if (readout.hasChains()) {
        out << "Chains: [";
        const char* separator = "";
        // The first entry gets the initial separator, and each later one gets a comma.
        for (const PokerHand hand : readout.chainHands) {
            out << std::exchange(separator, ",") << (hand == PokerHand::NoPair ? "--" : pokerHandKey(hand));
        }
        out << "] ";
    }
    out << "Damage: " << readout.damage << ", Status Effects: [";
    const char* separator = "";
    for (const StatusEffectId id : readout.statusEffects) {
        out << std::exchange(separator, ",");
        out << (id == StatusEffectId::None ? "N/A" : nameForValue(STATUS_EFFECT_NAMES, id));
    }
    return out << "]";
}
