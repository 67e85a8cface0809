/*
 * Measures how long it takes to save the profile of a player late in the game. It fills the shared
 * game's player data with a whole campaign and one long zone of battles, then times
 * saveDataLocal() alone. The size of the written file is reported beside the time, to show how
 * much was saved.
 */
#include "SharedGame.h"

#include "battle/combatant/AggregateBattleStats.h"
#include "data/PlayerData.h"
#include "data/PlayerInventory.h"
#include "data/RewardRecordData.h"
#include "liveops/KontagentData.h"
#include "map/session/IdUtils.h"
#include "shell/ZVApp.h"
#include "system/Files.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int ZONES = 55;
constexpr int BATTLES_PER_ZONE = 15;
constexpr int STARS_PER_ZONE = 3;
constexpr int ITEMS_OF_EACH_KIND = 60;
constexpr int TURNS_PER_BATTLE = 20;

void recordWholeCampaign(PlayerData& player) {
    for (int zone = 0; zone < ZONES; ++zone) {
        const std::string uid = IdUtils::zoneIdFromComponents(0, zone);
        player.getRewardRecordData()->addZone(uid, RewardRecordData::ZoneType::Completion);
        player.getRewardRecordData()->addZone(uid, RewardRecordData::ZoneType::FullCompletion);
        for (int star = 0; star < STARS_PER_ZONE; ++star) {
            // Zone 12 with star 1 gives "121". As a star is a single digit, no two pairs share an
            // id.
            player.addCompletedStarId(std::to_string(zone) + std::to_string(star));
        }
        for (int spot = 0; spot < BATTLES_PER_ZONE; ++spot) {
            // Counting from 100 gives the suffixes 100 to 114, all of the same length.
            const std::string battleId = uid + std::to_string(100 + spot);
            player.getRewardRecordData()->addNPC(battleId);
            player.getKontagentData()->addBattleId(battleId);
        }
    }
    for (int item = 0; item < ITEMS_OF_EACH_KIND; ++item) {
        player.getItemInventory()->addOwnedItem("Weapon" + std::to_string(item), false);
        player.getItemInventory()->addOwnedItem("Shield" + std::to_string(item), false);
        player.getSpellInventory()->refundSpell("Spell" + std::to_string(item));
    }
}

void recordLongZone(AggregateBattleStats& battles) {
    // The benchmark library may call the benchmark several times to settle its iterations. Without
    // this, each call would add another 15 battles to the saved data.
    battles.clear();
    for (int spot = 0; spot < BATTLES_PER_ZONE; ++spot) {
        auto battle = std::make_unique<BattleStats>(Source::Player1);
        for (int turn = 0; turn < TURNS_PER_BATTLE; ++turn) {
            // Goes round the scoring hands, so that the 20 turns record different ones.
            battle->recordPokerHandCreated(SCORING_HANDS[turn % SCORING_HANDS.size()]);
            battle->recordEffectDealt(1, turn, StatusEffectId::Poison);
        }
        battles.pushBattleSession(std::move(battle));
    }
}

/// Everything but the wait for the disk. Should take under 5 ms.
void SaveLateGameProfile(benchmark::State& state) {
    sharedGame();
    PlayerData& player = *ZVApp::playerData();
    recordWholeCampaign(player);
    recordLongZone(*player.getAggregateBattleStats());
    sys::Files::setDurable(false);
    for ([[maybe_unused]] auto run : state) {
        if (!player.saveDataLocal()) {
            state.SkipWithError("the profile could not be saved");
            break;
        }
    }
    // A file that cannot be read counts as 0 bytes.
    state.counters["fileBytes"] =
        static_cast<double>(sys::Files::read(PlayerData::getSaveFilePath()).value_or("").size());
}

BENCHMARK(SaveLateGameProfile)->Unit(benchmark::kMillisecond);

} // namespace
