/*
 * Resolves the names that describe a buff and turns a number of matching cards into an amount. The
 * constructor settles the target once; afterwards the subclasses count cards with matches and pass
 * the count to modifierForMatches.
 */
#include "battle/spells/BuffSpell.h"

#include <algorithm>

BuffType BuffSpell::resolveBuffType(const std::string& name) {
    return valueForName(BUFF_TYPE_NAMES, name, BuffType::None);
}

BuffTargetType BuffSpell::resolveBuffTargetType(const std::string& name) {
    return valueForName(BUFF_TARGET_TYPE_NAMES, name, BuffTargetType::None);
}

// Writes suit and value only when the name is a card value or suit; for a shield or an unknown
// name they keep what the caller had.
BuffTargetKind BuffSpell::resolveBuffTarget(const std::string& name, CardSuit& suit, CardValue& value) {
    if (name == "Shield") {
        return BuffTargetKind::Shield;
    }
    const CardValue namedValue = valueForName(CARD_VALUE_NAMES, name, CardValue::None);
    const CardSuit namedSuit = valueForName(CARD_SUIT_NAMES, name, CardSuit::Any);
    if (namedValue == CardValue::None && namedSuit == CardSuit::Any) {
        return BuffTargetKind::None;
    }
    value = namedValue;
    suit = namedSuit;
    return namedValue == CardValue::None ? BuffTargetKind::Suit : BuffTargetKind::Value;
}

BuffSpell::BuffSpell(SpellIdentity identity, BuffType type, BuffTargetType targetType, const std::string& buffTarget,
                     const PerType& perType, bool flat)
    : Spell(std::move(identity)), m_type(type), m_targetType(targetType), m_perType(perType), m_flat(flat) {
    // Done in the body because the target suit and value are declared after the kind: in the
    // initializer list their defaults would overwrite the result.
    m_targetKind = resolveBuffTarget(buffTarget, m_targetSuit, m_targetValue);
}

bool BuffSpell::matches(const PokerCard& card) const {
    return (m_targetKind == BuffTargetKind::Value && card.value == m_targetValue) ||
           (m_targetKind == BuffTargetKind::Suit && card.suit == m_targetSuit);
}

float BuffSpell::modifierForMatches(int matches) const {
    if (matches == 0) {
        return 0.0f;
    }
    // Three matches give 3 × the first entry when flat, otherwise the entry at index 2.
    return modifierAt(m_flat ? matches : matches - 1);
}

float BuffSpell::modifierAt(int index) const {
    if (m_flat) {
        return m_perType.front() * static_cast<float>(index);
    }
    return m_perType[std::clamp(index, 0, static_cast<int>(m_perType.size()) - 1)];
}
