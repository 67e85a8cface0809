#pragma once

#include "battle/combatant/BattleSettings.h"
#include "drive/Session.h"

#include <functional>
#include <string>
#include <vector>

class CharacterData;

namespace drive {

/// A battle that needs no map. Everything goes by its id in the content; gear that is not named stays as it is.
struct Match {
    std::string monster;
    /// By slot. The monster keeps its own when none are named.
    std::vector<std::string> spells;
    std::vector<std::string> monsterSpells;
    std::string weapon;
    std::string shield;
    std::string bag;
    int bonusCards = 0;
    std::string battleId = "arena";
    std::string world = "forest";
    Battle::Type type = Battle::Type::Zone;
    BattleSettings::MechanicsType mechanic = BattleSettings::MechanicsType::None;
    BattleSettings::MechanicsBehavior direction = BattleSettings::MechanicsBehavior::Down;
    /// In a tower, the revives that the floor still allows.
    int towerRevives = 2;
    /// Last changes to the monster.
    std::function<void(CharacterData&)> prepare;
};

/// The ids of a kind of content, in order; the kind is its folder under "plist", such as "weapons".
std::vector<std::string> contentIds(const std::string& kind);
std::string contentPath(const std::string& kind, const std::string& id);

/// Starts the battle on a game that has booted, with the player at full health, and returns once it is on screen.
void startBattle(Session& game, const Match& match);

} // namespace drive
