/*
 * Moves the profile between the members of PlayerData and the save map. prepareSaveData writes and
 * updateStatsWithSaveData reads; both walk the same two lists of keys and members, so a member
 * listed there is saved, loaded and reset together. Prizes, stars and magic have their own pairs
 * of methods. Loading has a fixed order: plain values first, then the components, then the refunds
 * and the health, which depend on them.
 */
#include "data/PlayerData.h"

#include "account/AccountSystem.h"
#include "data/PlayerInventory.h"
#include "data/SaveDataUtils.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"

#include <cstdlib>
#include <limits>
#include <type_traits>
#include <utility>

// Between the profile and the save map.

using namespace engine;

namespace {

constexpr const char* PRIZE_LIST_KEY = "m_prize_list";
constexpr const char* PRIZE_WON_KEY = "m_prize_won";
constexpr const char* STARS_KEY = "completedStarIds";
constexpr const char* MAGIC_KEY = "selected_magic";

constexpr std::size_t MAX_PRIZE_GROUPS = 10;
constexpr std::size_t MAX_ITEMS_PER_PRIZE = 2;
constexpr std::size_t FIELDS_PER_PRIZE_ITEM = 3;

// Bools and enums take the last branch and are stored by their int value, so renumbering a saved
// enum changes what existing saves mean.
template <class T>
Value savedText(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_floating_point_v<T>) {
        return std::to_string(value);
    } else {
        return SaveDataUtils::savedNumber(static_cast<int>(value));
    }
}

// The counterpart of savedText: the type of the member, not that of the stored value, decides the
// conversion.
template <class T>
T readSaved(const Value& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value.asString();
    } else if constexpr (std::is_same_v<T, bool>) {
        return value.asBool();
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(value.asDouble());
    } else {
        return static_cast<T>(value.asInt());
    }
}

/// A visitor that sets each member from the map, or to its default.
auto readerOf(const ValueMap& map) {
    // type_identity_t keeps the default out of the deduction, so T comes from the member alone and
    // a plain -1 fits other numeric types. The map is held by reference and must outlive the
    // visitor. An empty map sets each visited member to its default.
    return [&map]<class T>(const char* key, T& member, std::type_identity_t<T> missing = {}) {
        member = map.contains(key) ? readSaved<T>(map.get(key)) : missing;
    };
}

// Two items become "a|1|5|b|0|3": ID, type, amount, and again. An ID must contain neither '|' nor
// '-', and an amount must not be negative, since '-' separates the groups in writePrizeData.
std::string joinPrize(const std::vector<DailyBonusItemInfo>& items) {
    std::string text;
    for (const DailyBonusItemInfo& item : items) {
        text += (text.empty() ? "" : "|") + item.itemID + '|' + std::to_string(static_cast<int>(item.itemType)) + '|' +
                std::to_string(item.amount);
    }
    return text;
}

std::vector<DailyBonusItemInfo> splitPrize(const std::string& text) {
    std::vector<std::string> fields = Utils::stripComponents(text, '|');
    // Pads or cuts to six fields, so the loop can read three at a time without a bounds check.
    // "a|1|5" leaves the second ID empty, and that item is skipped; a third item would be dropped.
    fields.resize(MAX_ITEMS_PER_PRIZE * FIELDS_PER_PRIZE_ITEM);
    std::vector<DailyBonusItemInfo> items;
    for (std::size_t first = 0; first < fields.size(); first += FIELDS_PER_PRIZE_ITEM) {
        if (!fields[first].empty()) {
            items.push_back({.itemType = static_cast<DailyBonusItemType>(std::atoi(fields[first + 1].c_str())),
                             .itemID = fields[first],
                             .amount = std::atoi(fields[first + 2].c_str())});
        }
    }
    return items;
}

} // namespace

// The visitor gets the key, the member and sometimes a default for an absent key, which only
// reading uses. The keys are the save format: after renaming one, existing saves would load the
// default instead.
template <class Visitor>
void PlayerData::forEachSavedScalar(Visitor&& visit) {
    visit("wildCardGaugeFill", m_wildCardGaugeFill);
    visit("energyCount", m_energy);
    visit("nextEnergyTime", m_nextEnergyTime);
    visit("tutorial_sequence", m_tutorialSequence);
    visit("current_gate", m_currentGate);
    visit("highest_video_played", m_highestVideoPlayed, -1);
    visit("item_refresh", m_itemRefreshTime, NO_TIME);
    visit("daily_bonus_time_stamp", m_dailyBonusTimeStamp);
    visit("tutorial_revive_used", m_tutorialReviveUsed);
    visit("free_refill_energy_used", m_freeRefillEnergyUsed);
    visit("kontagentId", m_kontagentId);
    visit("didRegisterForServerPushNotifications", m_didRegisterForServerPushNotifications);
    visit("didSeeFirstDailyBonusPopup", m_didSeeFirstDailyBonusPopup);
    visit("push_gems_available", m_pushGemsAvailable);
    visit("fb_login_rewarded", m_fbLoginRewarded);
    visit("last_zone_prize_id", m_lastZonePrizeId);
    visit("tower_unlocked_state", m_towerUnlockedState);
    visit("sec_g_acct_ignore", m_ignoreSecureGuestPopup);
    visit("sec_g_acct_last", m_secureGuestPopupShownAt);
    visit("r_sav_last", m_lastRemoteSaveTime);
    visit("r_sav_count", m_remoteSaveCount);
    // These two are saved so that a battle cut short by closing the game can be refunded at the
    // next load.
    visit("battle_energy_held", m_battleEnergyHeld);
    visit("battle_spells_held", m_battleSpellsHeld);
}

// No defaults are given here, so a flag without an entry is cleared on loading.
template <class Visitor>
void PlayerData::forEachSavedFlag(Visitor&& visit) {
    visit("used_debug", m_usedDebug);
    visit("purchased_gems", m_purchasedGems);
    visit("purchased_HC_item", m_purchasedHCItem);
    visit("did_in_app_puchase", m_didIAP);
    visit("has_enter_tower", m_hasEnterTower);
    visit("disable_video_popups", m_disableVideoPopups);
}

void PlayerData::updateSaveDataValue(const std::string& key, Value value) {
    m_saveMap.insert_or_assign(key, std::move(value));
}

bool PlayerData::eraseSaveEntry(const std::string& key) {
    return m_saveMap.erase(key) > 0;
}

// Fills the map but does not write the file. Entries under other keys stay as they are, because
// the map is not cleared first.
void PlayerData::prepareSaveData() {
    const auto write = [this](const char* key, const auto& member, const auto&... /*missing*/) {
        updateSaveDataValue(key, savedText(member));
    };
    forEachSavedScalar(write);
    // Written when false too: a flag that is switched off again must not stay set in the file.
    forEachSavedFlag(write);
    write(HEALTH_KEY, getHealth());
    write(COINS_KEY, m_coins.encrypted());
    write(GEMS_KEY, m_gems.encrypted());
    writePrizeData();
    writeStarsAndMagic();
    for (ZVLoadableData* component : savedComponents()) {
        updateSaveDataValue(component->getSaveKey(), component->exportData());
    }
    write("ver", ZVApp::appVersion());
    write(INFINITE_ENERGY_KEY, m_infiniteEnergyAvailable);
    // belongsToActiveAccount compares this entry on loading and refuses the save of another
    // account.
    updateSaveDataValue(ACCOUNT_KEY, AccountSystem::getActiveAccountId());
}

// False means that the map was empty: spells and items then have their defaults, but the scalars
// and currencies are untouched, and loadData goes on to call setDefaultItems.
bool PlayerData::updateStatsWithSaveData() {
    if (m_saveMap.empty()) {
        getSpellInventory()->loadDefaultData();
        getItemInventory()->loadDefaultData();
        return false;
    }
    forEachSavedScalar(readerOf(m_saveMap));
    forEachSavedFlag(readerOf(m_saveMap));
    readCurrency(m_coins, "soft_currency", COINS_KEY);
    readCurrency(m_gems, "hard_currency", GEMS_KEY);
    readPrizeData();
    getInfiniteEnergyData();
    readStarsAndMagic();
    for (ZVLoadableData* component : savedComponents()) {
        component->importData(m_saveMap.get(component->getSaveKey()));
    }
    // Needs the held amounts from the scalars and the spell inventory from the components, so it
    // must follow both.
    giveBackUnfinishedBattle();

    // Only now is the equipped bag, which caps the health, loaded.
    const float health = m_saveMap.getFloat(HEALTH_KEY);
    CharacterData::setHealth(health);
    // The saved value is tested, not the one after setHealth. Zero or less means that the player
    // had lost, so the session data is cleared.
    if (health < std::numeric_limits<float>::epsilon()) {
        clearSessionDataOnLoss(true);
    }

    // These stretches of the tutorial cannot be taken up in the middle.
    rewindTutorial(Sequence::OpenFirstShop, Sequence::FirstShop);
    rewindTutorial(Sequence::MagicPreBattle, Sequence::MagicBattle);
    rewindTutorial(Sequence::OpenSecondShop, Sequence::SecondShop);
    return true;
}

/// The battle that the game was closed in will not be taken up again.
void PlayerData::giveBackUnfinishedBattle() {
    // The exchange empties the held amount as it is read, so a second call refunds nothing. With 5
    // held, up to 5 points come back, capped at the maximum.
    if (m_battleEnergyHeld > 0) {
        addEnergyCount(std::exchange(m_battleEnergyHeld, 0));
    }
    for (const std::string& id : Utils::stripComponents(std::exchange(m_battleSpellsHeld, {}), ',')) {
        getSpellInventory()->refundSpell(id);
    }
}

void PlayerData::forgetAccount() {
    // The map must be emptied before the readers run, since that is what makes them write
    // defaults.
    m_saveMap.clear();
    m_unreadableSaveInPlace = false;
    forEachSavedScalar(readerOf(m_saveMap));
    forEachSavedFlag(readerOf(m_saveMap));
    // The reader has just set the value-initialised sequence; a new profile starts at FirstBattle.
    m_tutorialSequence = Sequence::FirstBattle;
    m_coins = {};
    m_gems = {};
    m_infiniteEnergyAvailable = false;
    clearPrizes();
    readStarsAndMagic();
    createComponents();
    getItemInventory()->loadDefaultData();
    // Comes after the default items because the equipped bag caps the health.
    resetHealth();
}

// Takes the plain amount of an older save first, then the encrypted one, then 0. With 250 under
// the legacy key, 250 is set and the entry erased; if it stayed, the next load would prefer it to
// the newer encrypted amount.
void PlayerData::readCurrency(PlayerCurrency& currency, const std::string& legacyKey, const std::string& key) {
    const std::string none = "-1";
    if (const long plainAmount = m_saveMap.getInt(legacyKey, -1); plainAmount >= 0) {
        currency.set(plainAmount);
    } else if (const std::string encrypted = m_saveMap.getString(key, none); encrypted != none) {
        currency.set(encrypted);
    } else {
        currency.set(0L);
    }
    eraseSaveEntry(legacyKey);
}

// Groups are joined as "a|1|5-b|0|3". Comparing addresses with the first group leaves out the
// leading separator, and with no groups front() is not reached.
void PlayerData::writePrizeData() {
    std::string text;
    for (const auto& group : m_prizes) {
        text += (&group == &m_prizes.front() ? "" : "-") + joinPrize(group);
    }
    updateSaveDataValue(PRIZE_LIST_KEY, text);
    updateSaveDataValue(PRIZE_WON_KEY, savedText(m_prizeWon));
}

void PlayerData::readPrizeData() {
    std::vector<std::string> groups = Utils::stripComponents(m_saveMap.getString(PRIZE_LIST_KEY), '-');
    // Caps the list at ten groups. Padding groups are empty, give no items and are not added.
    groups.resize(MAX_PRIZE_GROUPS);
    m_prizes.clear();
    for (const std::string& group : groups) {
        if (auto items = splitPrize(group); !items.empty()) {
            m_prizes.push_back(std::move(items));
        }
    }
    m_prizeWon = m_saveMap.getInt(PRIZE_WON_KEY);
}

void PlayerData::writeStarsAndMagic() {
    SaveData::SVComponent stars;
    for (const std::string& id : m_completedStarIds) {
        SaveDataUtils::appendItem(stars, storedStarId(id));
    }
    updateSaveDataValue(STARS_KEY, SaveDataUtils::convertToValueFromSVComponent(&stars, false));

    // Each ID is followed by a comma, so an empty slot still keeps its place: "a,,c,".
    std::string magic;
    for (const std::string& id : m_selectedMagic) {
        magic += id + ',';
    }
    updateSaveDataValue(MAGIC_KEY, magic);
}

void PlayerData::readStarsAndMagic() {
    m_completedStarIds.clear();
    // Reset before the loop, because the saved IDs are added again one by one.
    m_totalStars = 0;
    for (const std::string& id : SaveDataUtils::readItems(m_saveMap.get(STARS_KEY))) {
        addCompletedStarId(id);
    }

    m_selectedMagic = {};
    // The bindings refer to the array itself, so the pieces land directly in the slots, in the
    // order in which writeStarsAndMagic wrote them. Slots cleared above stay empty when the text
    // has no piece for them.
    auto& [freeSlot, coinSlot, gemSlot] = m_selectedMagic;
    Utils::stripComponents(m_saveMap.getString(MAGIC_KEY), ',', {&freeSlot, &coinSlot, &gemSlot});
}
