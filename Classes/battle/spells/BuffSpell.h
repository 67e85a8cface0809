/*
 * Declares the common base of the spells whose strength depends on how many cards match a target.
 * A target is a shield, a suit or a card value, and only the last two can match cards. Subclasses
 * do the counting and use the protected helpers to get the amount.
 */
#pragma once

#include "battle/spells/Spell.h"
#include "battle/table/PokerCard.h"
#include "battle/table/PokerHand.h"

#include <array>
#include <span>
#include <vector>

// The enumerators stand in the same order as the names in the tables below, so a new one needs its
// name at the same position. None comes last without a name and is the result for unknown names.
enum class BuffType { Swap, Mitigation, Boost, Sacrifice, ReflectPartial, ReflectFull, None };
enum class BuffTargetType { Health, Shield, Damage, WildCardGauge, None };
enum class BuffTargetKind { Shield, Suit, Value, None };

inline constexpr NameTable<6> BUFF_TYPE_NAMES = {"Swap",      "Mitigation",     "Boost",
                                                 "Sacrifice", "ReflectPartial", "ReflectFull"};
inline constexpr NameTable<4> BUFF_TARGET_TYPE_NAMES = {"Health", "Shield", "Damage", "WildCardGauge"};

/// What reinforcement and restoration spells share: an amount that grows with the cards that match a suit or value.
class BuffSpell : public Spell {
public:
    using PerType = std::array<float, POKER_HAND_SIZE>;

    static BuffType resolveBuffType(const std::string& name);
    static BuffTargetType resolveBuffTargetType(const std::string& name);
    static BuffTargetKind resolveBuffTarget(const std::string& name, CardSuit& suit, CardValue& value);

    // Leaves a spell that matches no card and whose amounts are all zero.
    BuffSpell() = default;
    BuffSpell(SpellIdentity identity, BuffType type, BuffTargetType targetType, const std::string& buffTarget,
              const PerType& perType, bool flat);

    BuffType getBuffType() const { return m_type; }
    BuffTargetType getBuffTargetType() const { return m_targetType; }
    BuffTargetKind getBuffTargetKind() const { return m_targetKind; }
    CardSuit getTargetSuit() const { return m_targetSuit; }
    CardValue getTargetValue() const { return m_targetValue; }
    const PerType& getBuffPerType() const { return m_perType; }
    bool isFlat() const { return m_flat; }

protected:
    // False for every card when the target is a shield or None, so the count stays at zero.
    bool matches(const PokerCard& card) const;
    // No match gives 0 in both modes, so the first entry of a table belongs to one match.
    float modifierForMatches(int matches) const;
    /// Flat: the first entry that many times. Otherwise the entry at that index, or the last one.
    float modifierAt(int index) const;

private:
    // Makes a copy from cloneWithOwner with reset start neither used nor locked.
    void resetClone() override { initializeForBattle(); }

    BuffType m_type = BuffType::None;
    BuffTargetType m_targetType = BuffTargetType::None;
    BuffTargetKind m_targetKind = BuffTargetKind::None;
    // Indexed by matches minus one; a flat spell reads only the first entry.
    PerType m_perType{};
    bool m_flat = false;
    CardValue m_targetValue = CardValue::None;
    CardSuit m_targetSuit = CardSuit::Any;
};
