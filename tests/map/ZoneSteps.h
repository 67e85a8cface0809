#pragma once

#include "data/PlayerData.h"
#include "drive/Session.h"
#include "map/zone/EnemySpot.h"
#include "map/zone/ZoneMap.h"
#include "map/zone/ZoneMapLayer.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"

/// Closes whatever a map screen shows on entering.
template <class Screen>
Screen& settleOn(drive::Session& game) {
    LayerManager* layers = ZVApp::layerManager();
    game.until(
        [&] {
            if (layers->isShowingPopup()) {
                game.back();
            }
            const auto* screen = layers->activeLayer<Screen*>();
            return screen && layers->canTransition() && !screen->getIsInEntryFlow() && !layers->isShowingPopup();
        },
        "the screen's notices to end");
    game.wait(1);
    return *layers->activeLayer<Screen*>();
}

inline ZoneMap& settleInZone(drive::Session& game) {
    return *settleOn<ZoneMapLayer>(game).getZoneMap();
}

/// Scrolls it into view, and waits out the walk.
inline void tapSpot(drive::Session& game, const ZoneSpot* spot) {
    const auto* screen = game.find<ZoneMapLayer>();
    screen->getZoneMap()->setPosition(screen->getOffsetForZoneMapCenteredOnTarget(spot->getPosition()));
    game.tap(spot->convertToWorldSpace({0, 20}));
    game.wait(1.1);
}

/// Walks to the first spot that can be attacked, and opens the pre-battle screen there.
inline EnemySpot& faceNextEnemy(drive::Session& game) {
    ZoneMap& map = settleInZone(game);
    for (const int number : ZVApp::playerData()->getNextNodes()) {
        if (EnemySpot* enemy = map.getEnemySpotById(number); !enemy->getCleared()) {
            tapSpot(game, enemy);
            tapSpot(game, enemy);
            return *enemy;
        }
    }
    throw drive::Failure("no spot is left to attack");
}
