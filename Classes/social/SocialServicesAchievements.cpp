/*
 * Keeps one slot per achievement and turns game progress into counts and unlocks for the game
 * server and the platform's service. Changes are copied into m_pendingUpdates,
 * saveAchievementData() sends that queue, and updatesAnswered() takes out what was sent. A push
 * before the first load fetches the server's data instead, and populateAchievementData() then
 * sends the queue. An AchievementId serves as index into both the slots and ACHIEVEMENT_NAMES, so
 * the enum and the names must keep the same order.
 */
#include "social/SocialServices.h"

#include "account/AccountSystem.h"
#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "data/RewardRecordData.h"
#include "data/content/ZVLookup.h"
#include "shell/AndroidUtil.h"
#include "shell/ZVApp.h"
#include "shop/ShopManager.h"

#include <algorithm>

namespace {

using enum AchievementId;

constexpr int GOLD_FARMERS_NEEDED = 8;

// Counts afresh from the reward record each time, so repeated calls cannot count the same id twice
// unless the list itself repeats it.
int countDefeated(const char* listKey) {
    const RewardRecordData* record = ZVApp::playerData()->getRewardRecordData();
    const engine::Value ids = ZVApp::getInfoForKey(listKey);
    return static_cast<int>(std::ranges::count_if(
        ids.asValueVector(), [record](const engine::Value& id) { return record->hasNPCId(id.asString()); }));
}

/// -1 for a bag that the shop does not list.
int equippedBagPosition() {
    const std::vector<ItemInfo> bags = ZVApp::getShopManager()->getBagList();
    const auto bag =
        std::ranges::find(bags, ZVApp::playerData()->getItemInventory()->getEquippedBag(), &ItemInfo::itemID);
    return bag == bags.end() ? -1 : static_cast<int>(bag - bags.begin());
}

} // namespace

int SocialServices::achievementIDFromName(const std::string& name) {
    const auto row = std::ranges::find(ACHIEVEMENT_NAMES, name);
    return row == ACHIEVEMENT_NAMES.end() ? -1 : static_cast<int>(row - ACHIEVEMENT_NAMES.begin());
}

// The service hears of the unlock at once if the account is linked, while the server waits for the
// next saveAchievementData(). The percentage goes to the service only.
void SocialServices::postAchievement(AchievementId id, bool force, int percent) {
    Item& item = slot(id);
    if (item.complete && !force)
        return;
    item.complete = 1;
    m_pendingUpdates.push_back(item);
    if (m_accountLinked)
        AndroidUtil::postAchievement(item.id, percent);
}

void SocialServices::saveAchievementData() {
    if (!m_pendingUpdates.empty())
        pushUpdatesAsync();
}

void SocialServices::loadAchievementData() {
    initializeAchievementData();
    getAchievementDataAsync();
}

void SocialServices::resetAchievementData() {
    m_firstLoginAttempt = true;
    m_accountLinked = false;
    clearAchievementData();
    loadAchievementData();
}

// Resets the slots but keeps m_pendingUpdates, so that unlocks queued before the first load
// survive it.
void SocialServices::initializeAchievementData() {
    ++m_generation;
    std::ranges::transform(ACHIEVEMENT_NAMES, m_slots.begin(), [](const char* name) { return Item{name}; });
}

// Drops the queue too, and leaves the slots without names, so initializeAchievementData() has to
// run before they are used again.
void SocialServices::clearAchievementData() {
    ++m_generation;
    m_pendingUpdates.clear();
    m_slots.fill({});
}

void SocialServices::getAchievementDataAsync() {
    if (!AccountSystem::isActiveAccountSet())
        return;
    // The generation is copied when the request goes out. If it was 3 then and the slots have been
    // emptied since, m_generation is at least 4 and the answer is ignored.
    ServerAPI::Achievement().getAllAsync([this, generation = m_generation](const std::vector<Item>& items) {
        if (generation == m_generation)
            populateAchievementData(items);
    });
}

void SocialServices::getAchievementData() {
    if (AccountSystem::isActiveAccountSet())
        populateAchievementData(ServerAPI::Achievement().getAll());
}

void SocialServices::populateAchievementData(const std::vector<Item>& items) {
    for (const Item& item : items) {
        const int index = achievementIDFromName(item.id);
        if (index < 0)
            continue;
        // Adds to the slot instead of replacing it, so a bonus card counted while the load was
        // running is kept: 1 here and 5 from the server make 6. The slots must therefore be
        // emptied before each load, or the server's counts would be added twice.
        m_slots[index].count += item.count;
        m_slots[index].complete += item.complete;
        m_slots[index].rewarded += item.rewarded;
    }
    // Runs after the slots are filled, since the updates compare against the server's counts.
    // Passing true holds back their own saves in favour of the single one below.
    updateGoldFarmers(true);
    updateTreasuresOpened(true);
    updateStars(true);
    // Has to come before the save; otherwise pushUpdatesAsync() would start another load instead
    // of sending the queue.
    m_loaded = true;
    saveAchievementData();
}

void SocialServices::pushUpdatesAsync() {
    if (!AccountSystem::isActiveAccountSet())
        return;
    if (!m_loaded)
        return loadAchievementData();
    ServerAPI::Achievement().updateAsync(
        m_pendingUpdates,
        [this, sent = m_pendingUpdates](const std::vector<std::string>& stored) { updatesAnswered(sent, stored); });
}

// The blocking form. Before the first load it only fetches, and populateAchievementData() then
// sends the queue through the asynchronous push.
void SocialServices::pushUpdates() {
    if (!AccountSystem::isActiveAccountSet())
        return;
    if (!m_loaded) {
        initializeAchievementData();
        return getAchievementData();
    }
    // A copy is needed because updatesAnswered() walks this list while erasing from
    // m_pendingUpdates.
    const std::vector<Item> sent = m_pendingUpdates;
    updatesAnswered(sent, ServerAPI::Achievement().update(sent));
}

// What was queued meanwhile, or did not get through, stays for the next push.
void SocialServices::updatesAnswered(const std::vector<Item>& sent, const std::vector<std::string>& storedIds) {
    // An empty answer counts as a failed push, so the whole queue is kept.
    if (storedIds.empty())
        return;
    m_loadedOnce = true;
    for (const Item& item : sent) {
        std::erase_if(m_pendingUpdates, [&item](const Item& pending) {
            // Count and completion must match as well as the id: if 6 was sent and 7 has been
            // queued since, the 7 stays.
            return pending.id == item.id && pending.count == item.count && pending.complete == item.complete;
        });
    }
}

void SocialServices::queueCount(AchievementId id, int count) {
    // Sets the count on the queued copy only; the slot keeps its own.
    m_pendingUpdates.emplace_back(slot(id)).count = count;
}

void SocialServices::updateCount(std::initializer_list<Goal> goals, int count) {
    for (const Goal& goal : goals) {
        if (count == slot(goal.id).count)
            continue;
        // With 30 chests opened, the goals of 10 and 25 are posted as unlocks and the goal of 50
        // queues a count of 30. Posting a completed goal again has no effect.
        if (count < goal.threshold)
            queueCount(goal.id, count);
        else
            postAchievement(goal.id);
    }
}

void SocialServices::updateGoldFarmers(bool fromServer) {
    const int count = countDefeated(ZVLookup::SUB_GOLD_FARMERS_KEY);
    if (count != 0 && count != slot(PiedPiper).count) {
        // Counts of 1 to 7 are queued as progress, and 8 or more posts the unlock. Once complete,
        // a changed count is still queued, which updateCount() does not do.
        if (count < GOLD_FARMERS_NEEDED || slot(PiedPiper).complete)
            queueCount(PiedPiper, count);
        else
            postAchievement(PiedPiper);
    }
    if (!fromServer)
        saveAchievementData();
}

void SocialServices::updateTreasuresOpened(bool fromServer) {
    updateCount({{TreasureHunter10, 10}, {TreasureHunter25, 25}, {TreasureHunter50, 50}},
                countDefeated(ZVLookup::SUB_CHESTS_KEY) + countDefeated(ZVLookup::SUB_GUARDED_CHESTS_KEY));
    if (!fromServer)
        saveAchievementData();
}

void SocialServices::updateStars(bool fromServer) {
    updateCount({{Stars24, 24}, {Stars52, 52}, {Stars108, 108}}, ZVApp::playerData()->getTotalStars());
    if (!fromServer)
        saveAchievementData();
}

void SocialServices::incrementBonusCards() {
    for (const Goal goal : {Goal{BonusCard1, 1}, {BonusCard20, 20}, {BonusCard100, 100}}) {
        // Bonus cards are counted in the slots themselves, one count per goal, rather than worked
        // out from player progress. If all three stand at 19, the next card unlocks BonusCard20
        // and queues 20 for BonusCard100.
        const int count = ++slot(goal.id).count;
        if (count < goal.threshold)
            queueCount(goal.id, count);
        else
            postAchievement(goal.id);
    }
    saveAchievementData();
}

// Only marks the slots and queues nothing; retroUnlock() does the posting. A furthest zone of 16
// marks the first three goals, those of 1, 5 and 16.
void SocialServices::markEarnedByProgress() {
    const auto mark = [this](std::initializer_list<Goal> goals, int reached) {
        for (const Goal& goal : goals) {
            if (reached >= goal.threshold)
                slot(goal.id).complete = 1;
        }
    };
    mark({{ClearTutorialVillage, 1},
          {ClearZone2, 5},
          {ThatsNoTree, 16},
          {FoodChain, 29},
          {TripleGuillotine, 42},
          {HelpFromMyFriends, 43},
          {IsThisTheEnd, 55}},
         ZVApp::playerData()->getMaxZone());
    // Positions count from 0, so TinyPouch needs the eleventh bag of the shop's list or a later
    // one. An unlisted bag gives -1 and marks nothing.
    mark({{TinyPouch, 10}, {TinySatchel, 20}}, equippedBagPosition());
}

void SocialServices::retroUnlock() {
    markEarnedByProgress();
    // Counting may start a first load, which empties the slots.
    const auto earned = m_slots;
    updateGoldFarmers(false);
    updateStars(false);
    updateTreasuresOpened(false);
    for (int index = 0; index < ACHIEVEMENT_COUNT; ++index) {
        // The copy holds what was earned before counting, and the slots add what counting has just
        // completed. Force is needed because postAchievement() would skip slots already marked
        // complete.
        if (earned[index].complete || m_slots[index].complete)
            postAchievement(static_cast<AchievementId>(index), true);
    }
    saveAchievementData();
}

void SocialServices::clearAchievements() {
    AndroidUtil::clearAllAchievements();
    saveAchievementData();
}
