#pragma once

#include "battle/combatant/CharacterData.h"

/// Replaces the holder's children with the character's picture, placed as for `kind`, or with its disguise.
void showOpponentPortrait(const CharacterData& character, engine::Node* holder, bool disguised, CharacterData::UI kind,
                          bool fitShortScreen);
