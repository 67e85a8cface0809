#include "data/PlayerData.h"
#include "data/content/ZoneData.h"
#include "drive/Gallery.h"
#include "drive/Newcomer.h"
#include "engine/Engine.h"
#include "map/session/ZoneSessionData.h"
#include "map/world/WorldMapLayer.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "tutorial/TutorialLayer.h"

namespace drive {
namespace {

using Show = std::function<void(Session&)>;
using ZoneSession::RewardType;

constexpr int FIRST_ZONE = 3;
constexpr int FIRST_FIRE_ZONE = 29;
constexpr double NEW_ZONE_BANNER_AT_REST = 5.05;

/// A player who has come as far as that zone stands on it: it is open and those before it are cleared.
Show mapAt(int zone) {
    return [zone](Session& game) {
        PlayerData* player = ZVApp::playerData();
        player->setMaxZone(zone);
        player->setHighestZoneCompleted(zone - 1);
        player->setLastPlayedZone(zone);
        showScreen(game, ZVLayerType::WorldMap);
    };
}

/// A new guest plays the tutorial until the world map's lesson of that sequence has come to rest, so that the map
/// stands as a newcomer finds it there: the zones, the shop and the rail only as far as the tutorial has opened them.
Show mapLesson(ZVTutorial::Sequence sequence, std::function<bool(const Session&)> shown) {
    return [sequence, shown](Session& game) {
        const auto reached = [&] {
            return ZVApp::playerData()->getCurrentTutorialSequence() == sequence &&
                   dynamic_cast<WorldMapLayer*>(ZVApp::layerManager()->peekTopLayer()) && shown(game);
        };
        Newcomer(game).playUntil(reached, "the world map's lesson " + std::to_string(static_cast<int>(sequence)));
    };
}

/// The bubble with those words.
std::function<bool(const Session&)> bubble(const std::string& words) {
    return [words](const Session& game) { return game.sees(words); };
}

/// The arrow down onto the first zone.
bool arrowShown(const Session&) {
    TutorialLayer* overlay = ZVApp::layerManager()->getTutorialLayer();
    return overlay && overlay->getDownArrow(false)->isVisible();
}

void returnFromWonZone(Session& game) {
    PlayerData* player = ZVApp::playerData();
    player->setStarsFromLastGame({2, 1, 1});
    player->setZoneCompletedFromLastGame(true);
    player->setNewZoneUnlockedFromLastGame(true);
    showScreen(game, ZVLayerType::WorldMap);
}

/// The panels that a zone's screen opens, on that screen.
void showZonePanels(Session& game) {
    PlayerData* player = ZVApp::playerData();
    player->consumeEnergyCount(3);
    enterZone(game, FIRST_ZONE);
    player->setHealth(player->getMaxHealth() * 0.4f);
    game.wait(1);
}

/// On the zone where the reward was picked up, as in play, which shades the zone behind it.
Show loot(RewardType type, const engine::Value& value) {
    return [=](Session& game) {
        enterZone(game, FIRST_ZONE);
        PlayerData* player = ZVApp::playerData();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(player->getZoneData()->getTreasurePlistPath());
        player->getZoneSessionData()->rewardsQueue.push_back({.type = type, .isNew = true, .value = value});
        showPopup(game, Popup::Type::Loot);
    };
}

/// On the first zone that has one, as in play.
void showSpecialMonster(Session& game) {
    PlayerData* player = ZVApp::playerData();
    int zone = FIRST_ZONE;
    for (player->loadDataForZone(zone);
         zone + 1 < FIRST_FIRE_ZONE && player->getZoneData()->getSpecialMonsterPlistPath().empty();) {
        player->loadDataForZone(++zone);
    }
    enterZone(game, zone);
    showPopup(game, Popup::Type::SpecialMonster);
}

const Registered<Exhibit> exhibits[] = {
    Exhibit{"world/start", [](Session&) {}, Profile::Early},
    Exhibit{"world/forest-gate", mapAt(15)},
    Exhibit{"world/water", mapAt(22)},
    Exhibit{"world/fire", mapAt(35), Profile::Late},
    Exhibit{"world/chaos", mapAt(53), Profile::Late},
    // The banner comes at the new zone's icon, over its number, and soon goes.
    overlapping(Exhibit{"world/new-zone", returnFromWonZone, Profile::Early, NEW_ZONE_BANNER_AT_REST},
                {{"", "NEW ZONE!"}}),
    Exhibit{"world/tutorial-first-zone", mapLesson(ZVTutorial::Sequence::MeetFirstOpponent, arrowShown),
            Profile::NewGuest},
    Exhibit{"world/tutorial-shop", mapLesson(ZVTutorial::Sequence::OpenFirstShop, bubble("Use the Shop Key")),
            Profile::NewGuest},
    Exhibit{"world/tutorial-farewell", mapLesson(ZVTutorial::Sequence::Closing, bubble("Go explore the world")),
            Profile::NewGuest},
    Exhibit{"hud/zone-panels", showZonePanels},
    Exhibit{"hud/loot-coins", loot(RewardType::Coins, 1250)},
    Exhibit{"hud/loot-chips", loot(RewardType::RefillCoin, 3)},
    Exhibit{"hud/loot-treasure", loot(RewardType::GoldTreasure, 4)},
    Exhibit{"hud/loot-weapon", loot(RewardType::Weapon, "Weapon1")},
    Exhibit{"hud/special-monster", showSpecialMonster},
};

} // namespace
} // namespace drive
