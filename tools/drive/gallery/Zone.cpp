#include "battle/combatant/CharacterData.h"
#include "data/PlayerData.h"
#include "data/content/MagicSpellCache.h"
#include "drive/Gallery.h"
#include "map/session/ZoneSessionData.h"
#include "map/zone/EnemySpot.h"
#include "map/zone/ZoneMap.h"
#include "map/zone/ZoneMapLayer.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shop/ShopManager.h"

namespace drive {
namespace {

using Show = std::function<void(Session&)>;

constexpr int VILLAGE = 0;
constexpr int ZONE = 4;
constexpr int ORCHARD_LANE = 3;
constexpr auto FROM_BATTLE = ZoneSession::RewardSource::Battle;

/// The panels of a completed zone, in the order they come.
enum class Panel { Gems, Goals, Totals, PrizesShown, PrizePicked, PrizeResult, Unlocks };

ZoneMapLayer* enterZone(Session& game) {
    return drive::enterZone(game, ZONE);
}

/// The tutorial's village, on the last of the monsters that were beaten.
Show village(ZVTutorial::Sequence sequence, int beaten) {
    return [=](Session& game) {
        PlayerData* player = ZVApp::playerData();
        while (player->getCurrentTutorialSequence() > sequence) {
            player->debug__PrevTutorialSequence();
        }
        player->setCurrentZone(VILLAGE);
        for (int spot = 0; spot < beaten; ++spot) {
            player->addClearedNode(spot);
            player->setCurrentNode(spot);
        }
        enterZone(game, VILLAGE);
    };
}

void gatherCoins() {
    ZoneSessionData* session = ZVApp::playerData()->getZoneSessionData();
    session->monsterDrop = 1240;
    session->turnBonus = 85;
    session->handBonus = 130;
}

void gatherTreasure() {
    ZoneSessionData* session = ZVApp::playerData()->getZoneSessionData();
    session->accrueGoldTreasure(1, FROM_BATTLE);
    session->accrueBronzeTreasure(3, FROM_BATTLE);
    session->accrueItemUnlocks(ZVApp::getShopManager()->getWeaponList().back().itemID, FROM_BATTLE);
    const MagicSpellCache::Data& spell = MagicSpellCache::getInstance()->getLookup().begin()->second;
    session->magicUnlocks.push_back({spell.id, spell.spriteFrameName});
}

Show rewards(bool withTreasure) {
    return [=](Session& game) {
        enterZone(game);
        gatherCoins();
        if (withTreasure) {
            gatherTreasure();
        }
        showPopup(game, Popup::Type::ZoneRewards);
    };
}

Show completion(Panel panel, bool withTreasure = true) {
    return [=](Session& game) {
        ZoneMapLayer* screen = enterZone(game);
        gatherCoins();
        if (withTreasure) {
            gatherTreasure();
        }
        for (int spot = 0; spot < screen->getZoneMap()->getMaxEnemyCount(); ++spot) {
            ZVApp::playerData()->addClearedNode(spot);
        }
        screen->showZoneComplete();

        const auto goOn = [&](Panel next, const char* button, const char* sign) {
            if (panel >= next) {
                if (button) {
                    game.tap(button);
                }
                game.until(sign);
            }
        };
        goOn(Panel::Goals, nullptr, "m_goalName0");
        goOn(Panel::Totals, "m_button", "m_buttonNode");
        goOn(Panel::PrizesShown, "m_button", "headerLabel");
        goOn(Panel::PrizePicked, nullptr, "pickACard");
        goOn(Panel::PrizePicked, "cardBack", "pickACard");
        goOn(Panel::PrizeResult, nullptr, "resultLabel");
        goOn(Panel::Unlocks, "okButton", "UNLOCKED!");
    };
}

const Registered<Exhibit> exhibits[] = {
    // The friend bar rises over the world map's tower button, which stays beneath it.
    overlapping(Exhibit{"zone/goals-before", [](Session& game) { game.tap("zone4"); }, Profile::Early},
                {{"event_name", ""}}),
    Exhibit{"zone/screen", [](Session& game) { enterZone(game); }, Profile::Early},
    // A start on the right of the road, beside the refill chip at the screen's foot.
    Exhibit{"zone/start-right", [](Session& game) { enterZone(game, ORCHARD_LANE); }, Profile::Early},
    Exhibit{"zone/village-monster", village(ZVTutorial::Sequence::WalkToSecondBattle, 1), Profile::Early},
    // The player has walked up to the monster, and the lesson asks for a second tap on it.
    Exhibit{"zone/village-tap-again",
            [](Session& game) {
                village(ZVTutorial::Sequence::WalkToSecondBattle, 1)(game);
                game.wait(2);
                game.tap(game.find<ZoneMapLayer>()->getZoneMap()->getEnemySpotById(1));
                game.until("Tap the monster again to enter battle.");
                game.wait(1);
            },
            Profile::Early},
    Exhibit{"zone/village-exit", village(ZVTutorial::Sequence::LeaveVillage, 3), Profile::Early},
    // A tap on the chest behind the boar: the knight stops at the boar, and the game says why.
    Exhibit{"zone/way-blocked",
            [](Session& game) {
                ZoneMap* map = enterZone(game)->getZoneMap();
                game.wait(1);
                for (int spot = 0; spot < map->getMaxEnemyCount(); ++spot) {
                    if (map->getEnemySpotById(spot)->getCharacterData()->getIsChest()) {
                        game.tap(map->getEnemySpotById(spot));
                    }
                }
                game.wait(1.5);
            },
            Profile::Early},
    Exhibit{"zone/rewards", rewards(false), Profile::Early},
    Exhibit{"zone/rewards-items", rewards(true), Profile::Early},
    Exhibit{"zone/complete-gems", completion(Panel::Gems), Profile::Early},
    Exhibit{"zone/complete-goals", completion(Panel::Goals), Profile::Early, 2.5},
    Exhibit{"zone/complete-totals", completion(Panel::Totals), Profile::Early},
    Exhibit{"zone/complete-totals-short", completion(Panel::Totals, false), Profile::Early},
    Exhibit{"zone/complete-prizes", completion(Panel::PrizesShown), Profile::Early},
    Exhibit{"zone/complete-prize-picked", completion(Panel::PrizePicked), Profile::Early, 2.5},
    Exhibit{"zone/complete-prize-result", completion(Panel::PrizeResult), Profile::Early},
    Exhibit{"zone/complete-unlocks", completion(Panel::Unlocks), Profile::Early},
    // Nothing was won, so no tile has a check mark and the line that explains it is away.
    Exhibit{"zone/complete-unlocks-for-sale", completion(Panel::Unlocks, false), Profile::Early},
    // The first zone's lesson points at the close button, beside the title.
    Exhibit{"zone/complete-unlocks-lesson",
            [](Session& game) {
                PlayerData* player = ZVApp::playerData();
                while (player->getCurrentTutorialSequence() > ZVTutorial::Sequence::CompleteFirstZone) {
                    player->debug__PrevTutorialSequence();
                }
                completion(Panel::Unlocks)(game);
                game.wait(1.5);
            },
            Profile::Early},
};

} // namespace
} // namespace drive
