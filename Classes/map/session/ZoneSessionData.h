#pragma once

#include "battle/table/PokerHand.h"
#include "data/content/ZVLoadableData.h"
#include "map/session/ZoneSession.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Everything gathered in the running zone or tower floor. It is paid out at the exit, or lost with the zone.
class ZoneSessionData : public ZVLoadableData {
public:
    using RewardType = ZoneSession::RewardType;
    using RewardSource = ZoneSession::RewardSource;

    /// The letter of each RewardType in the save file.
    static constexpr std::string_view REWARD_TYPE_KEYS = "WSBMRECGgsbK";
    static constexpr const char* GATE_KEY_ID = "ShopKey";
    static constexpr const char* ALL_ENEMIES_ALIVE = "1111111";
    static constexpr int NOT_SET = -1;

    struct MagicData {
        std::string spellId;
        std::string spriteFrameName;
        bool isNew = true;
    };

    struct RewardQueueData {
        RewardType type = RewardType::None;
        /// Not yet taken by a popup.
        bool isNew = true;
        /// An amount or an id. Text, once it has been through the save file.
        engine::Value value;
    };

    /// One stretch of the score as the totals panel counts it up.
    struct Segment {
        int start = 0;
        int end = 0;
    };

    static RewardType keyToRewardType(char key);
    static char rewardTypeToKey(RewardType type);

    ZoneSessionData() = default;
    ZoneSessionData(const ZoneSessionData&) = delete;
    ZoneSessionData& operator=(const ZoneSessionData&) = delete;

    engine::Value exportData() override;
    bool importData(const engine::Value& value) override;
    std::string getSaveKey() const override;
    /// Drops the gains and keeps the state of the tower floor.
    void clear();
    bool hasTempData() const;

    /// The bonuses give what was added; the treasures and the gems give the new total.
    int accrueTurnBonus(int turns);
    int accrueHandBonus(const std::map<PokerHand, int>& counts);
    int accrueZoneFullCompletion();
    void accrueMonsterDrop(int amount, RewardSource source);
    int accrueGoldTreasure(int amount, RewardSource source);
    int accrueSilverTreasure(int amount, RewardSource source);
    int accrueBronzeTreasure(int amount, RewardSource source);
    int accrueGems(int amount, RewardSource source);
    void accrueRefillCoin(int amount, RewardSource source);
    void decreaseRefillCoin(int amount);
    void accrueRefillCoinPurchased(int amount);
    /// Only announced: no energy is ever credited for it.
    void accrueEnergy(int amount, RewardSource source);
    void accrueItemUnlocks(const std::string& id, RewardSource source);
    void accrueItemUnlocks(const std::vector<std::string>& ids, RewardSource source);
    /// Each spell's id is followed by its sprite frame name.
    void accrueMagicUnlock(const std::vector<std::string>& idsAndFrames, RewardSource source);
    void accrueCompletedGoal(int index);

    /// The values of the zone that is loaded.
    static int zoneId();
    static int completionBonus();
    static int valuePerRefillCoin();
    static int valuePerGoldTreasure();
    static int valuePerSilverTreasure();
    static int valuePerBronzeTreasure();
    int getTotalScore() const;
    /// Rebuilds the segments and the subtotals, and gives the treasure subtotal.
    int updateScoreSegments();

    /// "Next" is the first entry that is still new; the getters mark it as taken.
    bool nextNewQueuedType(RewardType& type) const;
    bool nextQueuedType(RewardType& type) const { return nextNewQueuedType(type); }
    bool getNextNewQueuedReward(RewardType& type, engine::Value& value);
    bool getNextQueuedReward(RewardType& type, engine::Value& value) { return getNextNewQueuedReward(type, value); }
    void removeOldQueuedEntries();
    bool hasRewardsInQueue() const { return getNewRewardQueueCount() > 0; }
    int getNewRewardQueueCount() const;
    int getRewardQueueCount() const { return getNewRewardQueueCount(); }
    /// Over all entries, with each treasure entry weighing the whole count of its kind.
    int getTotalNewRewardQueueCount() const;

    std::string getRecentlyUnlockedSpell() const;
    void setRecentlyShownedSpellUnlock(const std::string& spellId);

    void setEnemyStatus(int index, bool defeated);
    bool isEnemyAlive(int index) const;
    void setBossStatus(bool defeated);
    bool isBossAlive() const;
    void wipeFloorProgress();

    /// Pays the session out to the profile and ends it.
    void liquidateAll();

    int turnBonus = 0;
    int handBonus = 0;
    int monsterDrop = 0;
    int goldTreasureCount = 0;
    int silverTreasureCount = 0;
    int bronzeTreasureCount = 0;
    int refillCoinsPurchased = 0;
    int gemsEarned = 0;
    int refillCoinCount = 1;
    int refillCoinSpent = 0;
    std::array<bool, 3> goals{};
    std::vector<MagicData> magicUnlocks;
    std::vector<std::string> itemUnlocks;
    std::vector<RewardQueueData> rewardsQueue;

    std::string towerFloorPrize;
    /// One character for each enemy of the floor, the boss last.
    std::string enemyStatus = ALL_ENEMIES_ALIVE;
    int currentEnemyIdx = NOT_SET;
    int revivesRemaining = NOT_SET;

    /// The rest is not saved.
    int scoreSubtotal = 0;
    int treasureSubtotal = 0;
    int fullCompletionBonus = 0;
    /// Drops, turn bonus, hand bonus, completion, refill coins.
    std::vector<Segment> scoreSegments;
    /// Bronze, silver, gold.
    std::vector<Segment> treasureSegments;
    std::vector<std::string> coinShopUnlocks;
    std::vector<std::string> gemShopUnlocks;

private:
    void queueReward(RewardType type, engine::Value value);
    int accrueCounted(int& count, RewardType type, int amount, RewardSource source);
    engine::Value exportUnlocks() const;
    void importUnlocks(const engine::Value& unlocks);
};

/// A queued value as the save file holds it.
std::string entryToString(const engine::Value& value);
