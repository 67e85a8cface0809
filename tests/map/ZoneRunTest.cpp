#include "data/PlayerData.h"
#include "drive/BattleBot.h"
#include "map/zone/EnemySpot.h"
#include "map/zone/ZoneMap.h"
#include "map/zone/ZoneMapLayer.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "tests/support/PlayOnce.h"
#include "tests/support/TemporaryFolder.h"

namespace {

/// Closes whatever the zone shows on entering.
ZoneMap& settleInZone(drive::Session& game) {
    LayerManager* layers = ZVApp::layerManager();
    game.until(
        [&] {
            if (layers->isShowingPopup()) {
                game.back();
            }
            const auto* screen = layers->activeLayer<ZoneMapLayer*>();
            return screen && layers->canTransition() && !screen->getIsInEntryFlow() && !layers->isShowingPopup();
        },
        "the zone");
    game.wait(1);
    return *game.find<ZoneMap>();
}

void attackNextEnemy(drive::Session& game) {
    ZoneMap& map = settleInZone(game);
    const EnemySpot* enemy = map.getEnemySpotById(ZVApp::playerData()->getNextNodes().at(0));
    map.setPosition(game.find<ZoneMapLayer>()->getOffsetForZoneMapCenteredOnTarget(enemy->getPosition()));
    for (int taps = 0; taps < 2; ++taps) {
        game.tap(enemy->convertToWorldSpace({}));
        game.wait(1.1);
    }
    game.tap("m_startButton");
}

TEST(ZoneRun, GoesOnAfterARestartAndEndsWithALostBattle) {
    TemporaryFolder folder;
    const drive::SessionOptions options{.profile = drive::Profile::Early, .dataFolder = folder.path()};
    playOnce(options, [](drive::Session& game) {
        game.tap("zone4");
        game.tap("m_startButton");
        attackNextEnemy(game);
        ASSERT_EQ(drive::BattleBot(game).fight(), drive::BattleBot::Outcome::Won);
        settleInZone(game);
    });
    playOnce(options, [](drive::Session& game) {
        PlayerData* player = ZVApp::playerData();
        const EnemySpot* beaten = settleInZone(game).getEnemySpotById(player->getCurrentNode());
        ASSERT_NE(beaten, nullptr);
        EXPECT_TRUE(beaten->getCleared());
        EXPECT_TRUE(player->hasSessionData());
        EXPECT_TRUE(player->hasValidPrize());

        attackNextEnemy(game);
        drive::BattleBot bot(game);
        player->setHealth(1);
        player->setTutorialReviveUsed(true);
        while (bot.awaitTurn()) {
            bot.pass();
        }
        ASSERT_EQ(bot.fight(), drive::BattleBot::Outcome::Lost);
        game.until([] { return ZVApp::layerManager()->isTopLayer(ZVLayerType::WorldMap); }, "the world map");
        EXPECT_FALSE(player->hasSessionData());
        EXPECT_TRUE(player->getClearedNodes().empty());
    });
}

} // namespace
