// Lets the spells in force show what they do to a hand before it strikes.

#include "battle/BattleManager.h"
#include "battle/SpellVisuals.h"
#include "battle/spells/SpellKinds.h"
#include "battle/table/Card.h"
#include "battle/table/CardManager.h"
#include "engine/Engine.h"

#include <algorithm>

using namespace engine;

namespace {

// Lets a hand show what the spells in force will do to it before damage is dealt. The pre-damage
// pass walks m_globalSpells, asks each spell which cards of the hand it touches, and hands the
// step into damageSequence to the first effect that gets scheduled. The bonus highlight is a
// separate path that plays one selector per hand card, spaced by this delay in seconds.
constexpr float HIGHLIGHT_STAGGER = 0.1f;

// The spell itself fills in the indices, which are positions in this same hand, so the two must
// not be mixed with another vector. getModifier is called only for that side result. Other kinds
// of spell give an empty list.
std::vector<Card*> matchingCards(const Spell* spell, const std::vector<Card*>& hand) {
    std::vector<int> indices;
    if (const auto* heal = dynamic_cast<const RestorationSpell*>(spell)) {
        heal->getIndices(hand, indices);
    } else if (const auto* boost = dynamic_cast<const ReinforcementSpell*>(spell)) {
        boost->getModifier(hand, indices);
    }
    std::vector<Card*> cards;
    for (const int index : indices) {
        cards.push_back(hand[index]);
    }
    return cards;
}

} // namespace

bool BattleManager::doMagicEffectsForPreDamage(bool bonus) {
    using namespace SpellKinds;
    SpellVisuals visuals(this);
    bool scheduled = false;
    for (const auto& owned : m_globalSpells) {
        const Spell* spell = owned.get();
        BattlePlayer* owner = getPlayer(spell->getOwner());
        const std::vector<Card*> cards = matchingCards(spell, m_currentHandCards);
        // However many spells show, the sequence goes on once.
        CallFunc* done = scheduled ? nullptr : then(&BattleManager::damageSequence, bonus);

        // Tested before the empty check because a shield bash is shown even when it matches no
        // card.
        if (asShieldBash(spell)) {
            scheduled |= visuals.shieldBash(*owner, *otherThan(*owner), done);
        } else if (cards.empty()) {
            continue;
        } else if (asHeal(spell)) {
            scheduled |= visuals.healChips(*spell, cards, *owner, done);
        } else if (asBoost(spell, BuffTargetType::Damage)) {
            scheduled |= visuals.fireballs(*spell, cards, *otherThan(*owner), done);
        } else if (asBoost(spell, BuffTargetType::Shield)) {
            scheduled |= visuals.protectingShields(cards, *owner, done);
        } else if (const auto* charge = asBoost(spell, BuffTargetType::WildCardGauge)) {
            const float amount = charge->getModifier(m_currentHandCards);
            // Waits as long as the charging animation lasts, then raises the gauge, so that
            // damageSequence, if this effect carries it, starts after the gauge has changed.
            runAction(Sequence::create(DelayTime::create(visuals.chargeGauge(cards, *owner, amount)),
                                       then(&BattleManager::incrementTargetGaugeBy, owner, amount), done));
            scheduled = true;
        }
    }
    // False means that no effect holds the continuation, so nothing scheduled here will run
    // damageSequence.
    return scheduled;
}

void BattleManager::doMagicEffectForBonus() {
    if (!getCustomSpell(CustomSpellBehavior::BonusTurbo, m_activePlayer->getId())) {
        return;
    }
    const std::vector<Card*> board = m_cardManager->getBoardContents();
    std::vector<std::size_t> cells;
    // Scanning the board in order leaves the cells ascending, which the direction test below
    // relies on.
    for (std::size_t cell = 0; cell < board.size(); ++cell) {
        if (std::ranges::count(m_currentHandCards, board[cell]) > 0) {
            cells.push_back(cell);
        }
    }
    if (cells.size() < 2) {
        return;
    }

    // Neighbouring cell numbers mean a row: cells 3, 4, 5 give true, while 0, 3, 6 give false.
    const bool horizontal = cells[1] == cells[0] + 1;
    float delay = 0;
    for (const Card* card : m_currentHandCards) {
        // Follows the order of the hand, not of the cells: the first card lights at 0 s, the
        // second at 0.1 s, the third at 0.2 s.
        after(delay, then(&BattleManager::doBonusTurboSelectorAt, horizontal, SpellVisuals::pointOf(card)));
        delay += HIGHLIGHT_STAGGER;
    }
}

void BattleManager::doBonusTurboSelectorAt(bool horizontal, Vec2 position) {
    SpellVisuals(this).bonusTurbo(horizontal, position);
}
