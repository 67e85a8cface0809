/*
 * Puts the player into a tower, and if asked into the middle of a floor, without playing any
 * fight. Bundles, current tower and skin come first, then the floor's session state, and the
 * screen is shown last, over data that is already in place. Wins are credited one opponent at a
 * time through the player's data, and a separate wait lets a caller hold until the shown tower
 * reaches a given state.
 */
#include "drive/TowerVisit.h"

#include "battle/combatant/CharacterData.h"
#include "data/PlayerData.h"
#include "drive/Gallery.h"
#include "map/session/ZoneSessionData.h"
#include "server/assets/ZVAssetManager.h"
#include "shell/Settings.h"
#include "shell/ZVApp.h"

namespace drive {
namespace {

constexpr int TURNS_OF_A_FIGHT = 4;

/// Credits what winning against the opponent would have, as a battle's end does.
void beat(PlayerData& player, const TowerOpponent& opponent) {
    // The target is consumed before the turn bonus accrues. Since nothing is fought, each win
    // counts a fixed four turns, so three credited wins accrue the bonus three times.
    CharacterData character(opponent.getCharacterPath());
    player.consumeTarget(Battle::Type::Tower, &character, opponent.getBattleId(), -1,
                         {.allowRepeatCoins = true, .allowRepeatRefillCoins = true});
    player.getZoneSessionData()->accrueTurnBonus(TURNS_OF_A_FIGHT);
}

} // namespace

void prepareTower(Session& game, const std::string& towerId) {
    ZVAssetManager* assets = ZVApp::getAssetManager();
    assets->synchronizeAllAssets();
    // Synchronizing goes on over later frames, so the game must run until it ends before the skin
    // is loaded.
    game.until([assets] { return !assets->isSynchronizingAssets(); }, "the bundles to download");
    ZVApp::playerData()->setCurrentTower(towerId);
    ZVApp::playerData()->setHasEnterTower(true);
    Settings::loadTowerSkin(towerId);
}

void showTower(Session& game, const std::string& towerId, int floor, int defeated) {
    prepareTower(game, towerId);
    PlayerData& player = *ZVApp::playerData();
    player.setCurrentFloor(floor);
    // For a floor that the tower lacks, the session is left alone and the screen still comes up.
    if (const TowerData tower = TowerData::read(towerId); tower.hasFloor(floor)) {
        ZoneSessionData& session = *player.getZoneSessionData();
        const int enemies = static_cast<int>(tower.floors[floor].enemies.size());
        player.setTowerStatus(towerId, floor);
        session.revivesRemaining = tower.floors[floor].revives;
        for (int i = 0; i < std::min(defeated, enemies); ++i) {
            session.setEnemyStatus(i, true);
            beat(player, tower.floors[floor].enemies[i]);
        }
        // A count above the number of enemies takes in the boss: with three enemies, 3 defeats
        // them all and leaves the boss standing, while 4 or more defeats the boss too.
        session.setBossStatus(defeated > enemies);
        if (defeated > enemies)
            beat(player, tower.floors[floor].boss);
    }
    showScreen(game, ZVLayerType::Tower);
}

void untilTowerState(Session& game, TowerState state) {
    const auto reached = [&] {
        // Looked up anew at each check, as the tower may not be there when the wait begins.
        const TowerMain* tower = game.find<TowerMain>();
        return tower && tower->getStarted() && tower->getCurrentState() == state;
    };
    game.until(reached, "tower state " + std::to_string(static_cast<int>(state)));
}

} // namespace drive
