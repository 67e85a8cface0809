#pragma once

#include "battle/spells/StatusEffect.h"
#include "battle/table/PokerCard.h"
#include "battle/table/PokerHand.h"
#include "engine/io/Value.h"

#include <array>
#include <span>

class Card;

// The twelve kinds of status effect. They only carry their parameters; the battle applies them.

template <class Kind>
class StatusEffectKind : public StatusEffect {
public:
    std::unique_ptr<StatusEffect> clone() const override {
        return std::make_unique<Kind>(static_cast<const Kind&>(*this));
    }
};

/// The attacker regains a share of the damage.
class AbsorbEffect : public StatusEffectKind<AbsorbEffect> {
public:
    explicit AbsorbEffect(float absorption) : m_absorption(absorption) {}
    float getAbsorption() const { return m_absorption; }

private:
    void printParameters(std::ostream& out) const override;

    float m_absorption;
};

/// The victim loses a share of its maximum health at each of its turns.
class BleedEffect : public StatusEffectKind<BleedEffect> {
public:
    explicit BleedEffect(float bleed) : m_bleed(bleed) {}
    float getBleed() const { return m_bleed; }

private:
    float m_bleed;
};

/// Like bleeding, and the hit that starts it is amplified.
class BurnEffect : public StatusEffectKind<BurnEffect> {
public:
    BurnEffect(float amplification, float burn) : m_amplification(amplification), m_burn(burn) {}
    float getAmplification() const { return m_amplification; }
    float getBurn() const { return m_burn; }

private:
    void printParameters(std::ostream& out) const override;

    float m_amplification;
    float m_burn;
};

/// The victim loses cards at the start of its next turn.
class DiscardEffect : public StatusEffectKind<DiscardEffect> {
public:
    explicit DiscardEffect(int amount) : m_amount(amount) {}
    int getAmount() const { return m_amount; }

private:
    int m_amount;
};

/// A weapon's passive that raises the rewards of a won battle.
class FarmEffect : public StatusEffectKind<FarmEffect> {
public:
    explicit FarmEffect(float boost) : m_boost(boost) {}
    float getBoost() const { return m_boost; }

private:
    float m_boost;
};

/// The victim inflicts no effects.
class ForgetEffect : public StatusEffectKind<ForgetEffect> {};

/// The victim's next turn is skipped.
class ParalysisEffect : public StatusEffectKind<ParalysisEffect> {};

/// The hit ignores the shield.
class PenetrateEffect : public StatusEffectKind<PenetrateEffect> {};

/// The victim loses a share of its maximum health when the round ends.
class PoisonEffect : public StatusEffectKind<PoisonEffect> {
public:
    explicit PoisonEffect(float poison) : m_poison(poison) {}
    float getPoison() const { return m_poison; }

private:
    void printParameters(std::ostream& out) const override;

    float m_poison;
};

/// The victim cannot cast spells.
class SilenceEffect : public StatusEffectKind<SilenceEffect> {};

/// The attacker takes one card from the victim's hand, whatever the amount.
class StealEffect : public StatusEffectKind<StealEffect> {
public:
    explicit StealEffect(int amount) : m_amount(amount) {}
    int getAmount() const { return m_amount; }

private:
    int m_amount;
};

/// Extra damage by the number of cards in the hand's longest suit. Its own suit is only for show.
class SuitBonusEffect : public StatusEffectKind<SuitBonusEffect> {
public:
    using Multipliers = std::array<float, POKER_HAND_SIZE>;

    SuitBonusEffect(CardSuit suit, const Multipliers& multipliers) : m_multipliers(multipliers), m_suit(suit) {}
    SuitBonusEffect(const std::string& suitName, const engine::ValueVector& multipliers);

    CardSuit getSuit() const { return m_suit; }
    const Multipliers& getMultipliers() const { return m_multipliers; }
    float getMultiplier(std::span<const PokerCard> cards) const;
    float getMultiplier(std::span<Card* const> cards) const;

private:
    void printParameters(std::ostream& out) const override;

    Multipliers m_multipliers;
    CardSuit m_suit;
};
