/*
 * Packs a zone session into a value map for saving and fills the session again from such a map.
 * Export and import walk the same table of number fields and the same goal keys, so both sides
 * agree on the names. Unlocks and queued rewards travel as lists of text, one packed record per
 * text, and pass through a sorted set in both directions. Import clears the session first and then
 * writes over it what the map holds.
 */
#include "map/session/ZoneSessionData.h"

#include "data/SaveDataUtils.h"
#include "shell/util/Utils.h"

#include <set>

using namespace engine;

namespace {

/// The saved lists are sorted and hold no text twice.
using Entries = std::set<std::string>;

// Pairs a save key with a pointer to the member it stands for, so a number added here is both
// saved and loaded. Renaming a key cuts off the values already saved under the old one.
constexpr std::pair<const char*, int ZoneSessionData::*> SAVED_NUMBERS[] = {
    {"turnBonus", &ZoneSessionData::turnBonus},
    {"handBonus", &ZoneSessionData::handBonus},
    {"monsterDrop", &ZoneSessionData::monsterDrop},
    {"goldTreasureCount", &ZoneSessionData::goldTreasureCount},
    {"silverTreasureCount", &ZoneSessionData::silverTreasureCount},
    {"bronzeTreasureCount", &ZoneSessionData::bronzeTreasureCount},
    {"gemsEarned", &ZoneSessionData::gemsEarned},
    {"refillCoinCount", &ZoneSessionData::refillCoinCount},
    {"refillCoinsPurchased", &ZoneSessionData::refillCoinsPurchased},
    {"refillCoinSpent", &ZoneSessionData::refillCoinSpent},
    {"currentEnemyIdx", &ZoneSessionData::currentEnemyIdx},
    {"revivesRemaining", &ZoneSessionData::revivesRemaining},
};
// Indexed by the position in `goals`, which therefore must not hold more entries than there are
// keys here.
constexpr const char* GOAL_KEYS[] = {"goal0", "goal1", "goal2"};

struct Entry {
    std::string first;
    std::string second;
    bool isNew = false;
};

// A new entry of "a" and "b" gives "a|b|1", any other "a|b|0". splitEntry reads the parts back in
// this order, so the two must change together.
std::string joinEntry(const Entry& entry) {
    return entry.first + '|' + entry.second + (entry.isNew ? "|1" : "|0");
}

Entry splitEntry(const std::string& text) {
    Entry entry;
    std::string flag;
    Utils::stripComponents(text, '|', {&entry.first, &entry.second, &flag});
    entry.isNew = Value(flag).asBool();
    return entry;
}

Entries entriesOf(const std::vector<std::string>& texts) {
    return {texts.begin(), texts.end()};
}

} // namespace

std::string entryToString(const Value& value) {
    return value.asString();
}

// The position of a key in REWARD_TYPE_KEYS is the number of its type, so the order of the keys
// must match the enum. A key that is not listed gives None.
ZoneSession::RewardType ZoneSessionData::keyToRewardType(char key) {
    const std::size_t index = REWARD_TYPE_KEYS.find(key);
    return index == std::string_view::npos ? RewardType::None : static_cast<RewardType>(index);
}

// A type whose number lies past the last key gives '?' instead of a read beyond the end.
char ZoneSessionData::rewardTypeToKey(RewardType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < REWARD_TYPE_KEYS.size() ? REWARD_TYPE_KEYS[index] : '?';
}

std::string ZoneSessionData::getSaveKey() const {
    return "zoneSessionData";
}

Value ZoneSessionData::exportData() {
    ValueMap map = {{"enemyStatus", enemyStatus}, {"towerFloorPrize", towerFloorPrize}, {"unlocks", exportUnlocks()}};
    for (const auto& [key, number] : SAVED_NUMBERS) {
        map[key] = SaveDataUtils::savedNumber(this->*number);
    }
    for (std::size_t index = 0; index < goals.size(); ++index) {
        map[GOAL_KEYS[index]] = SaveDataUtils::savedNumber(goals[index]);
    }
    return map;
}

Value ZoneSessionData::exportUnlocks() const {
    Entries magic;
    for (const MagicData& unlock : magicUnlocks) {
        magic.insert(joinEntry({unlock.spellId, unlock.spriteFrameName, unlock.isNew}));
    }
    // The set orders the rewards by their text, type key first, so the order of the queue does not
    // survive a save, and two equal rewards become one.
    Entries queue;
    for (const RewardQueueData& reward : rewardsQueue) {
        queue.insert(
            joinEntry({std::string(1, rewardTypeToKey(reward.type)), entryToString(reward.value), reward.isNew}));
    }
    return ValueMap{{"items", Value::vectorOf(entriesOf(itemUnlocks))},
                    {"magic", Value::vectorOf(magic)},
                    {"rewardsQueue", Value::vectorOf(queue)}};
}

// A value that is not a map returns false, but the session has been cleared by then and does not
// keep its former state.
bool ZoneSessionData::importData(const Value& value) {
    clear();
    if (!value.isMap()) {
        return false;
    }
    const ValueMap& map = value.asValueMap();
    for (const auto& [key, number] : SAVED_NUMBERS) {
        // The present value is the fallback, so a key missing from the save leaves what clear()
        // has set.
        this->*number = map.getInt(key, this->*number);
    }
    for (std::size_t index = 0; index < goals.size(); ++index) {
        goals[index] = map.getInt(GOAL_KEYS[index]) != 0;
    }
    enemyStatus = map.getString("enemyStatus", enemyStatus);
    towerFloorPrize = map.getString("towerFloorPrize", towerFloorPrize);
    importUnlocks(map.get("unlocks"));
    return true;
}

// The items are replaced, but the other two lists are appended to, so this counts on importData
// having cleared the session before.
void ZoneSessionData::importUnlocks(const Value& unlocks) {
    const ValueMap& lists = unlocks.asValueMap();
    const Entries items = entriesOf(lists.getStrings("items"));
    itemUnlocks.assign(items.begin(), items.end());
    for (const std::string& text : entriesOf(lists.getStrings("magic"))) {
        const Entry entry = splitEntry(text);
        magicUnlocks.push_back({entry.first, entry.second, entry.isNew});
    }
    for (const std::string& text : entriesOf(lists.getStrings("rewardsQueue"))) {
        const Entry entry = splitEntry(text);
        // No popup could show a reward of an unknown kind.
        if (const RewardType type = keyToRewardType(text[0]); type != RewardType::None) {
            rewardsQueue.push_back({type, entry.isNew, entry.second});
        }
    }
}
