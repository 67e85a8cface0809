/*
 * Keeps the popup configuration and the show history of each popup kind, and answers from them
 * which popups a placement offers and when each is due. Both are static members that init() reads
 * from two plist files; a successful refresh and the destructor write them back. A refresh asks
 * the server, moves to the engine thread, replaces the configuration and can then start the
 * current placement's popups. Delays are looked up among the current placement's items, so
 * setPopupItemsForPlacement() has to run before the history functions can apply them.
 */
#include "liveops/TriggeredPopupManager.h"

#include "account/AccountSystem.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "shell/ZVApp.h"
#include "system/Clock.h"

#include <algorithm>

using namespace engine;

TriggeredPopupConfig TriggeredPopupManager::s_triggeredPopupConfig;
TriggeredPopupManager::History TriggeredPopupManager::s_triggeredPopupItemData;
std::int64_t TriggeredPopupManager::s_nextUpdateTime = 0;

namespace {

using Placement = TriggeredPopupManager::Placement;

constexpr const char* NO_PLACEMENT = "PLACEMENT:  NONE";

struct PlacementNames {
    const char* id;
    const char* name;
};

// In the order of Placement, whose values have a gap after "Z".
constexpr PlacementNames PLACEMENTS[] = {{"A", "OnWorldMapLogin"},
                                         {"B", "OnZoneMapLogin"},
                                         {"C", "OnWorldMapResume"},
                                         {"D", "OnZoneMapResume"},
                                         {"E", "OnWorldMapWon"},
                                         {"F", "OnWorldMapLost"},
                                         {"G", "OnZoneEnter"},
                                         {"H", "AccountOpenGame"},
                                         {"I", "AccountNotificationDisable"},
                                         {"J", "PveBattleVictory"},
                                         {"K", "ShopOpen"},
                                         {"L", "ShopSelectOpen"},
                                         {"M", "ShopSelectShield"},
                                         {"N", "ShopSelectHealth"},
                                         {"O", "ShopCancel"},
                                         {"P", "ShopCancelEnergy"},
                                         {"Q", "ShopCancelRevive"},
                                         {"R", "ShopCancelHprefill"},
                                         {"S", "ShopCancelHcAny"},
                                         {"T", "ShopCancelHcWeapon"},
                                         {"U", "ShopCancelHcShield"},
                                         {"V", "ShopCancelHcEnergy"},
                                         {"W", "ShopCancelHcRevive"},
                                         {"X", "ShopCancelHcHprefill"},
                                         {"Y", "ShopCancelHcGate"},
                                         {"Z", "ShopCancelScAny"},
                                         {"AA", "ShopCancelScWeapon"},
                                         {"AB", "ShopCancelScShield"},
                                         {"AC", "ShopCancelScHpupgrade"},
                                         {"AD", "ShopCancelScGate"},
                                         {"AE", "RequestGiftSendBonuscard"},
                                         {"AF", "RequestGiftSendEnergy"},
                                         {"AG", "RequestGiftAskBonusCard"},
                                         {"AH", "RequestGiftAskEnergy"},
                                         {"AI", "RequestInviteSend"},
                                         {"ZZ", "Timer"}};

// In the order of TriggeredPopupType, from None.
constexpr std::array TYPE_NAMES = {"None",
                                   "News",
                                   "SuggestedPurchase",
                                   "FBLoginIncentive",
                                   "Invite",
                                   "PushNotificationIncentive",
                                   "RateMe",
                                   "TargetSale",
                                   "GeneralSale",
                                   "OneTimeOffer",
                                   "SuggestedItemPurchase",
                                   "BonusCardRequest",
                                   "DailyBonus",
                                   "SpecialEvent",
                                   "Offer",
                                   "InfiniteEnergyUpsellSale",
                                   "InfiniteEnergyUpsell",
                                   "FBLikeProm",
                                   "TowerChallengeUnlocked",
                                   "TowerChallengeNewContent",
                                   "SecureGuestAccountPopup"};

// Saving and loading both walk this table, so a flag added here is written and read back under the
// same key. Renaming a key makes the flag read as false from files already saved.
constexpr std::pair<const char*, bool TriggeredPopupItem::*> ITEM_FLAGS[] = {
    {"enabled", &TriggeredPopupItem::enabled},
    {"showNext", &TriggeredPopupItem::showNext},
    {"onetime", &TriggeredPopupItem::oneTime},
    {"checkForNew", &TriggeredPopupItem::checkForNew}};

// Turns the enum value into an index in two runs, because the character codes between 'Z' and 'a'
// belong to no placement. ShopCancelScShield is 'b', one past 'a', so it gets index 26 + 1 = 27,
// which is "AB". A value outside both runs gives null, which callers must check.
const PlacementNames* namesOf(Placement placement) {
    const auto from = [placement](Placement first) { return static_cast<int>(placement) - static_cast<int>(first); };
    constexpr int SINGLE_LETTERS = 26;
    if (placement >= Placement::OnWorldMapLogin && placement <= Placement::ShopCancelScAny)
        return &PLACEMENTS[from(Placement::OnWorldMapLogin)];
    if (placement >= Placement::ShopCancelScWeapon && placement <= Placement::Timer)
        return &PLACEMENTS[SINGLE_LETTERS + from(Placement::ShopCancelScWeapon)];
    return nullptr;
}

// The number of the enum value is the key in both files, and typeOf() turns it back. Renumbering
// TriggeredPopupType would therefore attach saved entries to other kinds.
std::string keyOf(TriggeredPopupType type) {
    return std::to_string(static_cast<int>(type));
}

TriggeredPopupType typeOf(const Value& key) {
    return static_cast<TriggeredPopupType>(key.asInt());
}

// The clock's sum is converted through Value because the history stores its times as int.
int secondsFromNow(int seconds) {
    return Value(sys::Clock::unixSeconds() + seconds).asInt();
}

} // namespace

TriggeredPopupManager::~TriggeredPopupManager() {
    saveItemDataToLocalFile(m_itemDataFilePath, s_triggeredPopupItemData);
    saveConfigToLocalFile(m_configFilePath, s_triggeredPopupConfig);
}

void TriggeredPopupManager::init() {
    m_configFilePath = AccountSystem::getWritablePath() + "triggered_popup_config.plist";
    m_itemDataFilePath = AccountSystem::getWritablePath() + "triggered_popup_data.plist";
    // The history is static and the loader leaves it alone when there is no file, so without this
    // clear an account with no saved history would inherit the entries of the one before.
    s_triggeredPopupItemData.clear();
    loadItemDataFromLocalFile(m_itemDataFilePath, &s_triggeredPopupItemData);
    loadConfigFromLocalFile(m_configFilePath, &s_triggeredPopupConfig);

    m_isInTriggeredPopupFlow = false;
    m_ignoreResume = false;
    m_ignoreOnLoad = false;
    m_currentPlayHavenDeeplink.clear();
    m_currentPlayHavenPlacement = PlacementNone;
    m_currentPlayHavenTargetedPlacement = 0;
    // Has to follow the loading above, since it searches the loaded popup items.
    checkInfiniteEnergySale();
    m_initialised = true;
}

// Numbers and flags are written as text. Items are keyed by kind, so if the configuration holds
// two items of one kind, only the later one reaches the file.
bool TriggeredPopupManager::saveConfigToLocalFile(const std::string& path, const TriggeredPopupConfig& config) {
    ValueMap items;
    for (const TriggeredPopupItem& item : config.popupItems) {
        ValueMap entry{{"showDelay", std::to_string(item.showDelay)}, {"reset", std::to_string(item.reset)}};
        for (const auto& [key, flag] : ITEM_FLAGS)
            entry[key] = item.*flag ? "true" : "false";
        items[keyOf(item.type)] = entry;
    }
    return FileUtils::getInstance()->writeToFile({{"lastDownloadTime", std::to_string(config.lastDownloadTime)},
                                                  {"updateDelay", std::to_string(config.updateDelay)},
                                                  {"placements", config.placements},
                                                  {"popupItems", items}},
                                                 path);
}

bool TriggeredPopupManager::loadConfigFromLocalFile(const std::string& path, TriggeredPopupConfig* config) {
    if (!FileUtils::getInstance()->isFileExist(path))
        return false;
    const ValueMap file = FileUtils::getInstance()->getValueMapFromFile(path);
    config->lastDownloadTime = file.getInt("lastDownloadTime", config->lastDownloadTime);
    config->updateDelay = file.getInt("updateDelay", config->updateDelay);
    if (file.contains("placements"))
        config->placements = file.getMap("placements");

    // The list is rebuilt from the file; without the clear, each reload after a failed download
    // would append the same items again.
    config->popupItems.clear();
    for (const auto& [type, value] : file.getMap("popupItems")) {
        const ValueMap& entry = value.asValueMap();
        TriggeredPopupItem item{
            .type = typeOf(type), .showDelay = entry.getInt("showDelay"), .reset = entry.getInt("reset")};
        // Only the exact text "true" sets a flag.
        for (const auto& [key, flag] : ITEM_FLAGS)
            item.*flag = entry.getString(key) == "true";
        config->popupItems.push_back(item);
    }
    return true;
}

bool TriggeredPopupManager::saveItemDataToLocalFile(const std::string& path, const History& history) {
    ValueMap file;
    for (const TriggeredPopupItemData& entry : history)
        file[keyOf(entry.type)] = ValueMap{{"nextShowTime", std::to_string(entry.nextShowTime)},
                                           {"showCount", std::to_string(entry.showCount)}};
    return FileUtils::getInstance()->writeToFile(file, path);
}

void TriggeredPopupManager::loadItemDataFromLocalFile(const std::string& path, History* history) {
    if (!FileUtils::getInstance()->isFileExist(path))
        return;
    // Cleared only once the file is known to exist, so a missing file leaves the caller's history
    // untouched.
    history->clear();
    for (const auto& [type, entry] : FileUtils::getInstance()->getValueMapFromFile(path))
        history->push_back(
            {typeOf(type), entry.asValueMap().getInt("nextShowTime"), entry.asValueMap().getInt("showCount")});
}

void TriggeredPopupManager::refreshDataAsync(bool loadPopup) {
    ServerAPI::TriggeredPopup().getConfigAsync([loadPopup](const TriggeredPopupConfig& config, int errorCode) {
        // The reply is handled on the engine thread, the only one the manager may be used on. The
        // configuration is copied into the task because the reference need not outlive this
        // callback, and the manager is looked up when the task runs instead of being captured.
        postToEngineThread([config, errorCode, loadPopup] {
            ZVApp::getTriggeredPopupManager()->refreshDataFromRemote(config, errorCode, loadPopup);
        });
    });
}

void TriggeredPopupManager::refreshDataFromRemote(const TriggeredPopupConfig& config, int errorCode, bool loadPopup) {
    const std::int64_t now = sys::Clock::unixSeconds();
    if (errorCode == ServerAPI::Error::None) {
        for (const TriggeredPopupItem& item : config.popupItems) {
            // A kind's history is dropped once its reset time has passed since the previous
            // download. With a previous download at 100 and now at 200, a reset at 150 drops it,
            // while 90 was already covered and 250 is still to come. This must run before the new
            // configuration is assigned, which overwrites the old download time.
            if (item.reset < now && item.reset > s_triggeredPopupConfig.lastDownloadTime)
                removeItemData(item.type, &s_triggeredPopupItemData);
        }
        s_triggeredPopupConfig = config;
        saveConfigToLocalFile(m_configFilePath, s_triggeredPopupConfig);
        saveItemDataToLocalFile(m_itemDataFilePath, s_triggeredPopupItemData);
    } else {
        // After a failed download the cached file is read again; if there is none, the
        // configuration in memory stays. The next update time is set either way.
        loadConfigFromLocalFile(m_configFilePath, &s_triggeredPopupConfig);
    }
    s_nextUpdateTime = now + s_triggeredPopupConfig.updateDelay;

    if (loadPopup) {
        // The placement's items are copies taken from the old configuration, so they are rebuilt
        // before the next popup is chosen.
        setPopupItemsForPlacement(m_currentPlacement);
        showNextPopup();
    }
}

// The mere presence of an item of this kind counts as a sale; its enabled flag is not consulted.
void TriggeredPopupManager::checkInfiniteEnergySale() {
    if (std::ranges::count(s_triggeredPopupConfig.popupItems, TriggeredPopupType::InfiniteEnergyUpsellSale,
                           &TriggeredPopupItem::type) > 0)
        m_isInfiniteEnergyOnSale = true;
}

// The order of play comes from the placement's list of kinds, not from popupItems: a list of 5, 2
// yields the items of kind 5 first, even if popupItems holds 2 before 5. A kind without a
// configured item adds nothing.
void TriggeredPopupManager::setPopupItemsForPlacement(Placement placement) {
    m_placementItems.clear();
    for (const Value& kind : s_triggeredPopupConfig.placements.getVector(getPlacementID(placement)))
        std::ranges::copy_if(s_triggeredPopupConfig.popupItems, std::back_inserter(m_placementItems),
                             [type = typeOf(kind)](const TriggeredPopupItem& item) { return item.type == type; });
}

// Returns whether the kind had an entry before the call, and adds one if not. A new entry starts
// with a count of 0 and falls due after the full show delay, so a kind seen for the first time is
// not ready at once.
bool TriggeredPopupManager::checkItemDataExist(TriggeredPopupType type, History* history) const {
    if (std::ranges::count(*history, type, &TriggeredPopupItemData::type) > 0)
        return true;
    history->push_back({type, secondsFromNow(getItemShowDelayFromConfig(type)), 0});
    return false;
}

TriggeredPopupItemData TriggeredPopupManager::getItemData(TriggeredPopupType type, History* history) const {
    checkItemDataExist(type, history);
    // The call above guarantees a match, so the result of find can be dereferenced. The caller
    // gets a copy, and changing it does not alter the history.
    return *std::ranges::find(*history, type, &TriggeredPopupItemData::type);
}

// Called for a kind that has been shown: the delay starts again from now and the count goes up by
// one. A kind without history gets an entry first and so ends with a count of 1.
void TriggeredPopupManager::resetShowDelayAndCountUpItemData(TriggeredPopupType type, History* history) const {
    checkItemDataExist(type, history);
    for (TriggeredPopupItemData& entry : *history) {
        if (entry.type == type)
            entry = {type, secondsFromNow(getItemShowDelayFromConfig(type)), entry.showCount + 1};
    }
}

void TriggeredPopupManager::removeItemData(TriggeredPopupType type, History* history) {
    std::erase_if(*history, [type](const TriggeredPopupItemData& entry) { return entry.type == type; });
}

// Searches the current placement's items, not the whole configuration. A kind that is not among
// them gets a delay of 0.
int TriggeredPopupManager::getItemShowDelayFromConfig(TriggeredPopupType type) const {
    const auto item = std::ranges::find(m_placementItems, type, &TriggeredPopupItem::type);
    return item == m_placementItems.end() ? 0 : item->showDelay;
}

bool TriggeredPopupManager::checkPopupIsAlreadyShown(TriggeredPopupType type) const {
    return getItemData(type, &s_triggeredPopupItemData).showCount > 0;
}

// The comparison is strict: with a delay of 60 set at time 1000, the popup is due at 1060 and
// ready from 1061. Asking about a kind without history starts its delay, so the first answer is
// false unless the delay is negative.
bool TriggeredPopupManager::checkPopupIsReadyToShow(TriggeredPopupType type) const {
    return getItemData(type, &s_triggeredPopupItemData).nextShowTime < sys::Clock::unixSeconds();
}

std::string TriggeredPopupManager::getPlacementID(Placement placement) {
    const PlacementNames* names = namesOf(placement);
    return names ? names->id : NO_PLACEMENT;
}

std::string TriggeredPopupManager::getPlacementName(Placement placement) {
    const PlacementNames* names = namesOf(placement);
    return names ? std::string("PLACEMENT: ") + names->name : NO_PLACEMENT;
}

// The shift by one puts the value -1 at "None" and 0 at "News". Lower values wrap to a huge
// unsigned index, so the single upper bound check rejects them as well as values past the last
// name.
std::string TriggeredPopupManager::getPopupTypeName(TriggeredPopupType type) {
    const std::size_t index = static_cast<std::size_t>(type) + 1;
    return index < TYPE_NAMES.size() ? std::string("TriggeredPopupType: ") + TYPE_NAMES[index]
                                     : "TriggeredPopupType:  NONE";
}
