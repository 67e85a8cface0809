/*
 * Holds the choice sound, the tower icon and the reset of a climb, which the result panels share.
 */
#include "battleui/result/ResultPanels.h"

#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "map/session/ZoneSessionData.h"
#include "rurered/RUReredManager.h"
#include "shell/ZVApp.h"

#include <algorithm>

using namespace engine;

namespace ResultPanels {

void playDecide() {
    RUReredManager::getInstance()->play("se_decide");
}

void showTowerPoint(Sprite* icon, Size room) {
    // Without the frame, the icon keeps its picture and scale.
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame("tower_point_icon.png")) {
        icon->setSpriteFrame(frame);
        const Size size = icon->getContentSize();
        // The cap of 1 prevents enlarging: in a room of 60 by 60, a 120 by 80 frame gets 0.5 and a
        // 30 by 30 one gets 1.
        icon->setScale(std::min({room.width / size.width, room.height / size.height, 1.f}));
    }
}

void resetTowerRun() {
    constexpr int NO_FLOOR = -1;
    PlayerData* player = ZVApp::playerData();
    player->resetHealth();
    player->getZoneSessionData()->wipeFloorProgress();
    player->setCurrentFloor(NO_FLOOR);
    // Comes last, so that the save includes the resets above.
    player->saveDataLocal();
}

} // namespace ResultPanels
