#pragma once

#include <array>
#include <cstddef>

/// The three magic slots, by what a spell in them costs. The last two values are no slots: they select spells or slots.
enum class SpellMode { Free, SoftCurrency, HardCurrency, Chosen, All };

inline constexpr std::size_t SPELL_SLOT_COUNT = 3;
inline constexpr std::array<SpellMode, SPELL_SLOT_COUNT> SPELL_MODES = {SpellMode::Free, SpellMode::SoftCurrency,
                                                                        SpellMode::HardCurrency};

constexpr std::size_t slotOf(SpellMode mode) {
    return static_cast<std::size_t>(mode);
}
