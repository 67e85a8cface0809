#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class FiniteTimeAction;
}

/// Told by PlayerData when gems, coins, energy or health change. An observer unregisters before it is destroyed.
class StatChangeDelegate {
public:
    enum class Type { HardCurrency, SoftCurrency, Energy, Health };

    static constexpr int TEXT_ACTION_TAG = 153;

    virtual ~StatChangeDelegate() = default;
    virtual void statChanged(Type type, int change) = 0;

    /// The animation of the signed number that floats up from a counter, and its two parts.
    static engine::FiniteTimeAction* createTextAction(engine::Vec2 to);
    static engine::FiniteTimeAction* makeFadeAction();
    static engine::FiniteTimeAction* makeScaleAndHideAction();
};
