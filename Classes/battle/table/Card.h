#pragma once

#include "battle/table/PokerCard.h"
#include "engine/scene/Sprite.h"

/// A playing card on the table.
class Card : public engine::Sprite {
public:
    /// The face it shows now.
    const PokerCard& getPokerCard() const;
};
