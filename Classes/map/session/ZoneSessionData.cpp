/*
 * Keeps the running gains of a zone session and turns them into score and loot popups. The accrue
 * methods add to the counters and unlock lists, and some also append to rewardsQueue, which the
 * popups take from in order of arrival. Score values are read from the zone that is loaded at the
 * time of the call, so the same counters can give another score under another zone. The state of a
 * tower floor is held next to the gains but has its own lifetime: clear() leaves it alone,
 * wipeFloorProgress() resets both.
 */
#include "map/session/ZoneSessionData.h"

#include "data/PlayerData.h"
#include "data/content/ZoneData.h"
#include "shell/ZVApp.h"
#include "shop/ShopManager.h"

#include <algorithm>

using engine::Value;

namespace {

constexpr char ALIVE = '1';
constexpr char DEFEATED = '0';

// The pointer is dereferenced unchecked, so a zone must be loaded before any bonus or score is
// asked for.
const ZoneData& currentZone() {
    return *ZVApp::playerData()->getZoneData();
}

// Each segment starts where the one before it ended: lengths 10, 0, 5 give 0-10, 10-10, 10-15.
// Zero lengths keep their place, so a position in the result always means the same part of the
// score.
std::vector<ZoneSessionData::Segment> layEndToEnd(std::initializer_list<int> lengths) {
    std::vector<ZoneSessionData::Segment> segments;
    int total = 0;
    for (const int length : lengths) {
        segments.push_back({total, total + length});
        total += length;
    }
    return segments;
}

/// The loot popup that announces an item, if any does.
ZoneSession::RewardType announcementFor(const std::string& id) {
    using ZoneSession::RewardType;
    ItemInfo* row = nullptr;
    ItemType type = ItemType::unknown;
    // The gate key is recognised only when the shop has no such id. Known items other than weapons
    // and shields get None, which the caller does not queue.
    if (!ZVApp::getShopManager()->getResourceById(id, row, type)) {
        return id == ZoneSessionData::GATE_KEY_ID ? RewardType::GateKey : RewardType::None;
    }
    if (type == ItemType::weapon) {
        return RewardType::Weapon;
    }
    return type == ItemType::shield ? RewardType::Shield : RewardType::None;
}

} // namespace

void ZoneSessionData::clear() {
    for (int* counter :
         {&turnBonus, &handBonus, &monsterDrop, &goldTreasureCount, &silverTreasureCount, &bronzeTreasureCount,
          &refillCoinsPurchased, &gemsEarned, &refillCoinSpent, &fullCompletionBonus}) {
        *counter = 0;
    }
    // A session begins with one refill coin, so this is set apart from the counters that go to
    // zero.
    refillCoinCount = 1;
    goals = {};
    magicUnlocks.clear();
    itemUnlocks.clear();
    coinShopUnlocks.clear();
    gemShopUnlocks.clear();
    rewardsQueue.clear();
}

bool ZoneSessionData::hasTempData() const {
    // Refill coins are left out because a fresh session already holds one. Goals and queued popups
    // do not count as gains either.
    const int gains = turnBonus + handBonus + monsterDrop + goldTreasureCount + silverTreasureCount +
                      bronzeTreasureCount + gemsEarned + fullCompletionBonus;
    return gains > 0 || !magicUnlocks.empty() || !itemUnlocks.empty() || !coinShopUnlocks.empty() ||
           !gemShopUnlocks.empty();
}

void ZoneSessionData::queueReward(RewardType type, Value value) {
    rewardsQueue.push_back({type, true, std::move(value)});
}

int ZoneSessionData::accrueTurnBonus(int turns) {
    // With a cap of 100 and a penalty of 10, 3 turns give 70, and 12 turns give 0 rather than -20.
    const int bonus = std::max(0, currentZone().getTurnBonusCap() - currentZone().getTurnBonusPenalty() * turns);
    turnBonus += bonus;
    return bonus;
}

int ZoneSessionData::accrueHandBonus(const std::map<PokerHand, int>& counts) {
    int bonus = 0;
    for (const auto& [hand, count] : counts) {
        // Two hands worth 5 and one worth 20 add 30.
        bonus += count * currentZone().getPokerMapMultiplier(hand);
    }
    handBonus += bonus;
    return bonus;
}

int ZoneSessionData::accrueZoneFullCompletion() {
    // Assigned, not added, so a second call does not double the bonus. getTotalScore does not
    // include it.
    fullCompletionBonus = currentZone().getOneTimeFullCompletionMultiplier();
    return fullCompletionBonus;
}

void ZoneSessionData::accrueMonsterDrop(int amount, RewardSource /*source*/) {
    monsterDrop += amount;
}

// The counter is one of the public members, passed by reference. The popup gets the amount just
// gained, while the return value is the new total. Gains from battle are added without a popup.
int ZoneSessionData::accrueCounted(int& count, RewardType type, int amount, RewardSource source) {
    if (source == RewardSource::Chest && amount > 0) {
        queueReward(type, amount);
    }
    count += amount;
    return count;
}

int ZoneSessionData::accrueGoldTreasure(int amount, RewardSource source) {
    return accrueCounted(goldTreasureCount, RewardType::GoldTreasure, amount, source);
}

int ZoneSessionData::accrueSilverTreasure(int amount, RewardSource source) {
    return accrueCounted(silverTreasureCount, RewardType::SilverTreasure, amount, source);
}

int ZoneSessionData::accrueBronzeTreasure(int amount, RewardSource source) {
    return accrueCounted(bronzeTreasureCount, RewardType::BronzeTreasure, amount, source);
}

int ZoneSessionData::accrueGems(int amount, RewardSource source) {
    return accrueCounted(gemsEarned, RewardType::Gems, amount, source);
}

void ZoneSessionData::accrueRefillCoin(int amount, RewardSource source) {
    refillCoinCount += amount;
    if (source == RewardSource::Chest && amount > 0) {
        // The popup carries the new total, unlike the treasures and gems: holding 1 coin and
        // finding 2 queues 3. The addition must therefore come first.
        queueReward(RewardType::RefillCoin, refillCoinCount);
    }
}

void ZoneSessionData::decreaseRefillCoin(int amount) {
    // Nothing stops the count at zero, so the caller must make sure that the coins are there.
    refillCoinCount -= amount;
    refillCoinSpent += amount;
}

void ZoneSessionData::accrueRefillCoinPurchased(int amount) {
    // Purchased coins count as spent at once and never enter refillCoinCount. Buying 2 and then
    // using the 1 held leaves 0 coins and 3 spent.
    refillCoinsPurchased += amount;
    refillCoinSpent += amount;
}

void ZoneSessionData::accrueEnergy(int amount, RewardSource /*source*/) {
    if (amount > 0) {
        queueReward(RewardType::Energy, amount);
    }
}

void ZoneSessionData::accrueItemUnlocks(const std::string& id, RewardSource /*source*/) {
    // The unlock is recorded even if no popup announces it.
    itemUnlocks.push_back(id);
    if (const RewardType type = announcementFor(id); type != RewardType::None) {
        queueReward(type, id);
    }
}

void ZoneSessionData::accrueItemUnlocks(const std::vector<std::string>& ids, RewardSource source) {
    for (const std::string& id : ids) {
        accrueItemUnlocks(id, source);
    }
}

void ZoneSessionData::accrueMagicUnlock(const std::vector<std::string>& idsAndFrames, RewardSource /*source*/) {
    // Walks in pairs and ignores an unpaired last string, so five strings give two spells. Adding
    // 1 on the left avoids the wrap-around that size() - 1 would have on an empty list.
    for (std::size_t first = 0; first + 1 < idsAndFrames.size(); first += 2) {
        magicUnlocks.push_back({idsAndFrames[first], idsAndFrames[first + 1], true});
        queueReward(RewardType::Magic, idsAndFrames[first]);
    }
}

void ZoneSessionData::accrueCompletedGoal(int index) {
    // The cast turns a negative index into a huge one, so this single comparison rejects both
    // ends. The enemy status methods use the same check.
    if (static_cast<std::size_t>(index) < goals.size()) {
        goals[index] = true;
    }
}

int ZoneSessionData::zoneId() {
    return currentZone().getZoneId();
}

int ZoneSessionData::completionBonus() {
    return currentZone().getCompletionMultiplier();
}

int ZoneSessionData::valuePerRefillCoin() {
    return currentZone().getRefillChipMultiplier();
}

int ZoneSessionData::valuePerGoldTreasure() {
    return currentZone().getGoldTreasureMultiplier();
}

int ZoneSessionData::valuePerSilverTreasure() {
    return currentZone().getSilverTreasureMultiplier();
}

int ZoneSessionData::valuePerBronzeTreasure() {
    return currentZone().getBronzeTreasureMultiplier();
}

// Equals the sum of the two subtotals that updateScoreSegments computes from the same counters.
// Gems are not part of the score.
int ZoneSessionData::getTotalScore() const {
    const int treasure = goldTreasureCount * valuePerGoldTreasure() + silverTreasureCount * valuePerSilverTreasure() +
                         bronzeTreasureCount * valuePerBronzeTreasure();
    return monsterDrop + turnBonus + handBonus + completionBonus() + refillCoinCount * valuePerRefillCoin() + treasure;
}

int ZoneSessionData::updateScoreSegments() {
    // The order of the lengths is the order of the segments, so a change here must be matched by
    // whoever reads them by position.
    scoreSegments =
        layEndToEnd({monsterDrop, turnBonus, handBonus, completionBonus(), refillCoinCount * valuePerRefillCoin()});
    treasureSegments =
        layEndToEnd({bronzeTreasureCount * valuePerBronzeTreasure(), silverTreasureCount * valuePerSilverTreasure(),
                     goldTreasureCount * valuePerGoldTreasure()});
    // The end of the last segment is the sum of its list, and back() is valid because the lists
    // always have five and three segments.
    scoreSubtotal = scoreSegments.back().end;
    treasureSubtotal = treasureSegments.back().end;
    return treasureSubtotal;
}

// Only looks: the entry stays new, so repeated calls give the same type until
// getNextNewQueuedReward takes it.
bool ZoneSessionData::nextNewQueuedType(RewardType& type) const {
    const auto next = std::ranges::find_if(rewardsQueue, &RewardQueueData::isNew);
    if (next == rewardsQueue.end()) {
        return false;
    }
    type = next->type;
    return true;
}

bool ZoneSessionData::getNextNewQueuedReward(RewardType& type, Value& value) {
    const auto next = std::ranges::find_if(rewardsQueue, &RewardQueueData::isNew);
    if (next == rewardsQueue.end()) {
        return false;
    }
    // The entry is marked but stays in the queue until removeOldQueuedEntries drops it. Until then
    // getTotalNewRewardQueueCount still includes it.
    next->isNew = false;
    type = next->type;
    value = next->value;
    return true;
}

void ZoneSessionData::removeOldQueuedEntries() {
    std::erase_if(rewardsQueue, [](const RewardQueueData& entry) { return !entry.isNew; });
}

int ZoneSessionData::getNewRewardQueueCount() const {
    return static_cast<int>(std::ranges::count_if(rewardsQueue, &RewardQueueData::isNew));
}

int ZoneSessionData::getTotalNewRewardQueueCount() const {
    int total = 0;
    for (const RewardQueueData& entry : rewardsQueue) {
        switch (entry.type) {
        case RewardType::GoldTreasure:
            total += goldTreasureCount;
            break;
        case RewardType::SilverTreasure:
            total += silverTreasureCount;
            break;
        case RewardType::BronzeTreasure:
            total += bronzeTreasureCount;
            break;
        default:
            ++total;
        }
    }
    return total;
}

std::string ZoneSessionData::getRecentlyUnlockedSpell() const {
    // Searches from the back, so the latest spell still marked new wins.
    const auto last = std::ranges::find_if(magicUnlocks.rbegin(), magicUnlocks.rend(), &MagicData::isNew);
    return last == magicUnlocks.rend() ? std::string() : last->spellId;
}

void ZoneSessionData::setRecentlyShownedSpellUnlock(const std::string& spellId) {
    const auto last = std::ranges::find(magicUnlocks.rbegin(), magicUnlocks.rend(), spellId, &MagicData::spellId);
    if (last != magicUnlocks.rend()) {
        last->isNew = false;
    }
}

void ZoneSessionData::setEnemyStatus(int index, bool defeated) {
    if (static_cast<std::size_t>(index) < enemyStatus.size()) {
        // Defeating index 2 on a fresh floor turns 1111111 into 1101111.
        enemyStatus[index] = defeated ? DEFEATED : ALIVE;
    }
}

bool ZoneSessionData::isEnemyAlive(int index) const {
    return static_cast<std::size_t>(index) < enemyStatus.size() && enemyStatus[index] == ALIVE;
}

void ZoneSessionData::setBossStatus(bool defeated) {
    // The boss is the last character. An empty status gives index -1, which setEnemyStatus
    // ignores.
    setEnemyStatus(static_cast<int>(enemyStatus.size()) - 1, defeated);
}

bool ZoneSessionData::isBossAlive() const {
    return enemyStatus.ends_with(ALIVE);
}

void ZoneSessionData::wipeFloorProgress() {
    // The floor state has to be reset here because clear() does not touch it.
    enemyStatus = ALL_ENEMIES_ALIVE;
    currentEnemyIdx = NOT_SET;
    revivesRemaining = NOT_SET;
    towerFloorPrize.clear();
    clear();
}
