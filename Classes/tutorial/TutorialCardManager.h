#pragma once

#include "battle/table/CardManager.h"

/// The card table of the tutorial's battles with a stacked deck.
class TutorialCardManager : public CardManager {
public:
    static TutorialCardManager* create();
};
