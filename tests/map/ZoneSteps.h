#pragma once

#include "data/PlayerData.h"
#include "drive/BattleBot.h"
#include "drive/Session.h"
#include "map/panels/ZoneUnlocks.h"
#include "map/zone/CheckpointSpot.h"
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

/// Takes every fight and chest of the zone at full health, then walks to the exit until its panels begin.
inline void clearZoneAndLeave(drive::Session& game) {
    PlayerData* player = ZVApp::playerData();
    while (!settleInZone(game).isFullyCompleted()) {
        player->setHealth(player->getMaxHealth());
        const bool chest = faceNextEnemy(game).getCharacterData()->getIsChest();
        game.tap("m_startButton");
        if (chest) {
            game.until("m_acceptButton");
        } else if (drive::BattleBot(game).fight() != drive::BattleBot::Outcome::Won) {
            throw drive::Failure("a fight of the zone was lost");
        }
    }
    const CheckpointSpot* exit = game.find<ZoneMap>()->getExitSpot();
    tapSpot(game, exit);
    tapSpot(game, exit);
    game.until("m_gemsEarned");
}

/// From the exit to the world map's arrival.
inline void passTheResultPanels(drive::Session& game) {
    game.tap("m_button");
    game.until("m_buttonNode");
    game.tap("m_button");
    game.until("pickACard");
    game.tap("cardBack");
    game.until("resultLabel");
    game.tap("okButton");
    game.wait(1);
    if (game.find<ZoneUnlocks>()) {
        game.tap("m_closeButton");
    }
    game.until([] { return ZVApp::layerManager()->isTopLayer(ZVLayerType::WorldMap); }, "the world map");
}

/// Loses the battle on screen at 1 health, with the tutorial's free revive already spent.
inline void loseTheBattle(drive::Session& game) {
    PlayerData* player = ZVApp::playerData();
    drive::BattleBot bot(game);
    player->setHealth(1);
    player->setTutorialReviveUsed(true);
    while (bot.awaitTurn()) {
        bot.pass();
    }
    if (bot.fight() != drive::BattleBot::Outcome::Lost) {
        throw drive::Failure("the battle was not lost");
    }
}
