#pragma once

#include "data/PlayerData.h"

/// While the shop teaches its first or its second lesson. The lesson's gifts and steps are saved only when it ends, so
/// that one cut short starts again from its beginning; outside it, what the player buys or equips is saved at once,
/// also while later lessons are still to come.
inline bool inShopLesson(const PlayerData& player) {
    return player.inTutorialSequence(ZVTutorial::Sequence::FirstShop) ||
           player.inTutorialSequence(ZVTutorial::Sequence::SecondShop);
}
