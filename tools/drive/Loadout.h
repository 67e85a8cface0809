#pragma once

#include "battle/BattleType.h"
#include "data/TutorialSequence.h"
#include "drive/Session.h"

class CharacterData;
class PreBattleNode;

namespace drive {

/// A character from the game's content, which lives as long as the process.
CharacterData* characterNamed(const std::string& id);
/// Opens the pre-battle panel over the screen that is on top, and plays until it has come in.
PreBattleNode* showPreBattle(Session& game, CharacterData* target, Battle::Type type = Battle::Type::Zone);
/// Puts a player who has finished the tutorial back at that sequence and its battle, on whatever screen is up.
void rewindTutorialTo(ZVTutorial::Sequence sequence);
/// Pulls the HUD's tab, and plays until the book has come in.
void openStatusBook(Session& game);

} // namespace drive
