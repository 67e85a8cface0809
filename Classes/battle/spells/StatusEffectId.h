#pragma once

#include "data/content/NameTable.h"

/// The numbers are saved with the battle statistics.
enum class StatusEffectId {
    Absorb,
    Bleed,
    Burn,
    Discard,
    Farm,
    Forget,
    Paralysis,
    Penetrate,
    Poison,
    Silence,
    Steal,
    SuitBonus,
    None,
};

/// The moment at which an effect acts, or ends.
enum class StatusEffectExecution { Instant, Damage, TurnStart, TurnEnd, RoundStart, RoundEnd, None };

inline constexpr NameTable<12> STATUS_EFFECT_NAMES = {"Absorb", "Bleed",   "Burn",      "Discard",
                                                      "Farm",   "Forget",  "Paralysis", "Penetrate",
                                                      "Poison", "Silence", "Steal",     "Suit Bonus"};
