#pragma once

#include "battle/table/BoardMechanics.h"

#include <vector>

namespace engine {
class CallFunc;
}

class Card;
class CardManager;

/// The mechanics that change the centre of the board after every turn: "shift" moves its cards along a snake,
/// "transform" raises or lowers their values. Without a registered table nothing happens and no `done` runs.
namespace BoardEffects {

/// Keeps the table alive until it is unregistered or replaced.
void registerCardManager(CardManager* table);
void unregisterCardManager(CardManager* table);

/// The cells the mechanic acts on, in its order; with a limit above 0, that many of them at random.
std::vector<int> generateIndices(Mechanics::Type type, Mechanics::Behavior behavior, int limit = 0);
std::vector<CardIconData> generateCardIconData(Mechanics::Type type, Mechanics::Behavior behavior,
                                               const std::vector<int>& indices);

/// Announces the next manipulation, and leaves its icons on the cards.
void showManipulationTrail(Mechanics::Type type, Mechanics::Behavior behavior, const std::vector<int>& indices,
                           const std::vector<CardIconData>& icons, engine::CallFunc* done);
/// Shows or hides the icons of the listed cells, and takes them off cards that have left those cells.
void resyncEffectIcons(Mechanics::Type type, Mechanics::Behavior behavior, const std::vector<int>& indices,
                       const std::vector<CardIconData>& icons, bool show);

void manipulateBoard(Mechanics::Type type, Mechanics::Behavior behavior, const std::vector<int>& indices,
                     engine::CallFunc* done);
/// The rows start half a `step` apart.
void manipulateBoard(Mechanics::Type type, Mechanics::Behavior behavior, float step, const std::vector<int>& indices,
                     engine::CallFunc* done);

int getTransformValue(const Card* card, Mechanics::Behavior behavior);
bool isExemptFromTransform(const Card* card, Mechanics::Behavior behavior);

} // namespace BoardEffects
