#pragma once

#include "battle/ai/AICard.h"

/// A card and where it goes: its board cell in a play, the card it trades places with in a swap.
struct AICardData {
    AICard first;
    AICard second;

    void clear() { *this = AICardData(); }
};
