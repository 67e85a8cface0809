#pragma once

#include "engine/actions/Animate.h"
#include "engine/scene/SpriteBatchNode.h"

#include <limits>
#include <map>
#include <random>

/// Sprays spinning poker chips from its position when a side is hit.
class PokerChipFountain : public engine::SpriteBatchNode {
public:
    static constexpr int MAX_SPEW = 15;
    /// The count for an amount of damage is that of the first bound above it.
    static inline const std::map<int, int> CHIPS_SPEW_BOUNDS{
        {10, 3}, {30, 8}, {std::numeric_limits<int>::max(), MAX_SPEW}};

    static PokerChipFountain* create() { return engine::createObject<PokerChipFountain>(); }
    static int countForDamage(int damage);

    bool init() override;
    void pause() override;
    void resume() override;

    /// `horizontal` and `vertical` are the directions, 1 or -1.
    void spew(int count, int horizontal, int vertical);
    void setPokerChipColor(const engine::Color3B& color) { m_chipColor = color; }

private:
    engine::Node* launchChip(float delay, int horizontal, int vertical);

    engine::Color3B m_chipColor = engine::Color3B::WHITE;
    engine::Handle<engine::Animation> m_spinAnimation;
    std::minstd_rand m_generator;
};
