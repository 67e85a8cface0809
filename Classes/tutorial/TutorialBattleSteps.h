#pragma once

namespace ZVTutorial {

/// How far the script of the first battle has come.
enum class TutorialVillage1Battle1Step {
    None = 0,
    Start,
    SharedCenter,
    DragAndDrop,
    HandForms,
    PlaceFirstCard,
    PlaceSecondCard,
    HandPlayed,
    DamageExplained,
    OpponentsFirstTurn,
    /// The player is on their own until the opponent has to pass.
    FreePlay,
    Done,
};

enum class MagicTutorialBattleStep { None = 0, CastMagic, MagicCast, Done };

} // namespace ZVTutorial
