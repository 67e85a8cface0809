#pragma once

#include "drive/Session.h"
#include "tower/TowerMain.h"

namespace drive {

/// Downloads every bundle, and makes the tower the current one, with its tutorial seen.
void prepareTower(Session& game, const std::string& towerId);
/// Also brings up the tower screen. With a floor the player stands in it, and its first opponents are defeated, the
/// score holding what those wins earned.
void showTower(Session& game, const std::string& towerId, int floor = Towers::NO_FLOOR, int defeated = 0);
void untilTowerState(Session& game, TowerState state);

} // namespace drive
