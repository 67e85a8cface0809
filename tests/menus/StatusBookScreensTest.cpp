// The status book together with the screens below it and the shop that it opens.

#include "battle/BattlePlayer.h"
#include "data/PlayerItemInventory.h"
#include "data/content/WeaponData.h"
#include "drive/Arena.h"
#include "drive/BattleBot.h"
#include "drive/Loadout.h"
#include "map/session/StarData.h"
#include "map/world/WorldMapLayer.h"
#include "shop/ShopManager.h"
#include "tests/map/ZoneSteps.h"

#include <gtest/gtest.h>

namespace {

void untilScreen(drive::Session& game, ZVLayerType type) {
    game.until([type] { return ZVApp::layerManager()->isTopLayer(type); }, "the next screen");
    game.wait(1.5);
}

TEST(BookOverScreens, SwapsAWeaponBeforeABattleAndForfeitsTheZone) {
    drive::Session game({.profile = drive::Profile::Early});
    game.boot();
    PlayerData* player = ZVApp::playerData();
    ASSERT_NE(player->getItemInventory()->getEquippedWeapon(), "Weapon0");
    game.tap("zone4");
    game.tap("m_startButton");
    settleInZone(game);
    drive::openStatusBook(game);
    EXPECT_TRUE(game.sees(player->getStars().at(0).getName()));
    EXPECT_FALSE(game.sees("m_opponentStatsButton"));
    game.back();
    game.untilGone("m_magicButton");

    const std::string opponent = faceNextEnemy(game).getCharacterData()->getName();
    const auto nameInBook = [&] { return dynamic_cast<engine::Label*>(game.find("m_charNameLabel"))->getString(); };
    drive::openStatusBook(game);
    EXPECT_EQ(nameInBook(), opponent);
    game.tap("m_playerStatsButton");
    game.tap("m_weaponSwapButton");
    untilScreen(game, ZVLayerType::Shop);
    game.tap(ZVApp::getShopManager()->getWeaponDataFromID("Weapon0")->getshortName());
    game.wait(1);
    game.tap("EQUIP");
    game.wait(1);
    game.tap("closeBtn");
    untilScreen(game, ZVLayerType::ZoneMap);
    EXPECT_EQ(player->getItemInventory()->getEquippedWeapon(), "Weapon0");
    EXPECT_TRUE(game.sees("m_startButton"));
    EXPECT_TRUE(game.find<ZoneMapLayer>()->getChildByName("ZoneMapLayer")->isVisible()) << "the shade behind the panel";

    drive::openStatusBook(game);
    EXPECT_EQ(nameInBook(), opponent);
    game.tap("m_playerStatsButton");
    EXPECT_TRUE(game.sees(player->getWeaponData()->getName()));
    game.tap("m_forfeitButton");
    settleOn<WorldMapLayer>(game);
    game.tap("m_settingsButton");
    game.until("musicSlider");
}

TEST(BookOverScreens, LeadsFromTheWorldMapToTheShopAndBack) {
    drive::Session game({.profile = drive::Profile::Middle});
    game.boot();
    for (const char* button : {"m_shieldSwapButton", "m_bagUpgradeButton", "m_weaponSwapButton"}) {
        drive::openStatusBook(game);
        game.tap(button);
        untilScreen(game, ZVLayerType::Shop);
        game.tap("closeBtn");
        untilScreen(game, ZVLayerType::WorldMap);
        settleOn<WorldMapLayer>(game);
    }
    game.tap("zone20");
    game.until("m_startButton");
}

TEST(BookOverScreens, HoldsTheOpponentsMoveUntilItCloses) {
    drive::Session game({.profile = drive::Profile::Middle});
    game.boot();
    drive::startBattle(game, {.monster = "mob_wolf_forest"});
    drive::BattleBot bot(game);
    bot.awaitTurn();
    bot.pass();
    drive::openStatusBook(game);
    const int health = bot.self().getHealth();
    game.wait(20);
    EXPECT_FALSE(bot.isMyTurn());
    EXPECT_EQ(bot.self().getHealth(), health);
    game.back();
    game.until([&] { return bot.isMyTurn(); }, "the battle to go on");
}

} // namespace
