#pragma once

#include "engine/core/Geometry.h"

#include <span>
#include <string>

namespace engine {
class Action;
class CallFunc;
class Node;
} // namespace engine

class BattlePlayer;
class Card;
class ReinforcementSpell;
class Spell;
class ZVParticleNode;

/// The particles that spells send across the table. They are added to a stage whose space is the world's, and remove
/// themselves. Those that take `done` answer whether they will call it, which they may not while particles are off.
class SpellVisuals {
public:
    using Cards = std::span<Card* const>;

    static constexpr int Z_ORDER = 3000;

    /// A window's anchor in the world, and the point half its height below that.
    static engine::Vec2 pointOf(const engine::Node* window);
    static engine::Vec2 pointBelow(const engine::Node* window);

    explicit SpellVisuals(engine::Node* stage) : m_stage(stage) {}

    bool healChips(const Spell& spell, Cards cards, const BattlePlayer& owner, engine::CallFunc* done);
    bool fireballs(const Spell& spell, Cards cards, const BattlePlayer& victim, engine::CallFunc* done);
    bool shieldBash(const BattlePlayer& owner, const BattlePlayer& victim, engine::CallFunc* done);
    bool protectingShields(Cards cards, const BattlePlayer& owner, engine::CallFunc* done);
    /// Gives the seconds until the gauge should rise by the amount.
    float chargeGauge(Cards cards, const BattlePlayer& owner, float amount);
    void reflect(const ReinforcementSpell& spell, const BattlePlayer& from, const BattlePlayer& to);
    void exchangeShields(const BattlePlayer& caster, const BattlePlayer& other);
    void bonusTurbo(bool horizontal, engine::Vec2 position);

private:
    enum class Start { Shown, Hidden };

    /// Null when there is no such node.
    ZVParticleNode* launch(const std::string& effect, const std::string& system, engine::Vec2 position, Start start,
                           engine::Action* action);
    ZVParticleNode* launch(ZVParticleNode* node, engine::Vec2 position, Start start, engine::Action* action);
    bool lightGaugeStep(const BattlePlayer& owner, float level, int index, float delay, float end);

    engine::Node* m_stage;
};
