#pragma once

#include "battle/spells/StatusEffectId.h"
#include "battle/table/PokerHand.h"

#include <iosfwd>
#include <vector>

/// What the opponent expects a play to do.
struct DamageReadout {
    /// The border lines that the play also scores.
    std::vector<PokerHand> chainHands;
    int chainCount = 0;
    int damage = 0;
    std::vector<StatusEffectId> statusEffects;

    bool hasStatusEffect(StatusEffectId id) const;
    bool hasChains() const;
    void clear() { *this = DamageReadout(); }
};

std::ostream& operator<<(std::ostream& out, const DamageReadout& readout);
