/*
 * Builds the parts of the player's profile, tells observers about stat changes, and runs the
 * timers for the item refresh and the secure guest popup. The constructor creates all components
 * at once, so the getters have something to return from then on. Observers are kept in one list
 * per stat type, and changes reach them through dispatchStatChanged(). The timers compare stored
 * times with now(), in whole seconds.
 */
#include "data/PlayerData.h"

#include "battle/combatant/AggregateBattleStats.h"
#include "data/PlayerInventory.h"
#include "data/ProgressData.h"
#include "data/RewardRecordData.h"
#include "data/content/ZoneData.h"
#include "liveops/BonusCardData.h"
#include "liveops/DynamicEventData.h"
#include "liveops/DynamicEventProgressData.h"
#include "liveops/KontagentData.h"
#include "map/session/UniqueIdCache.h"
#include "map/session/ZoneSessionData.h"
#include "social/GateKeys.h"
#include "system/Clock.h"

#include <algorithm>

namespace {

constexpr int ITEM_REFRESH_SECONDS = 180;
constexpr int SECURE_GUEST_POPUP_INTERVAL_SECONDS = 86400;

} // namespace

PlayerData::PlayerData() {
    createComponents();
}

// Defined here because the header only forward-declares the component types, and unique_ptr needs
// the complete type to delete one.
PlayerData::~PlayerData() = default;

// Calling this again replaces every component, so pointers taken from the getters before then no
// longer hold.
void PlayerData::createComponents() {
    m_progress = std::make_unique<ProgressData>();
    m_eventProgress = std::make_unique<DynamicEventProgressData>();
    m_zone = std::make_unique<ZoneData>();
    m_zoneSession = std::make_unique<ZoneSessionData>();
    m_rewardRecord = std::make_unique<RewardRecordData>();
    m_inventory = std::make_unique<PlayerInventory>(this);
    m_battleStats = std::make_unique<AggregateBattleStats>();
    m_idCache = std::make_unique<UniqueIdCache>();
    m_analytics = std::make_unique<KontagentData>();
    m_gateKeys = std::make_unique<GateKeys>();
    m_bonusCards = std::make_unique<BonusCardData>();
    m_eventData = std::make_unique<DynamicEventData>();
}

// Leaves out the zone, the id cache and the event data. The pointers stay owned by the profile.
std::vector<ZVLoadableData*> PlayerData::savedComponents() const {
    return {m_progress.get(),    m_eventProgress.get(), m_zoneSession.get(), m_rewardRecord.get(), m_inventory.get(),
            m_battleStats.get(), m_analytics.get(),     m_gateKeys.get(),    m_bonusCards.get()};
}

PlayerSpellInventory* PlayerData::getSpellInventory() const {
    return m_inventory->getSpellInventory();
}

PlayerItemInventory* PlayerData::getItemInventory() const {
    return m_inventory->getItemInventory();
}

int PlayerData::now() {
    return static_cast<int>(sys::Clock::unixSeconds());
}

bool PlayerData::registerChangeDelegate(StatChangeDelegate::Type type, StatChangeDelegate* delegate) {
    std::vector<StatChangeDelegate*>& observers = m_observers[type];
    // An observer is listed once per type, so it is not told twice of one change.
    if (std::ranges::count(observers, delegate) > 0) {
        return false;
    }
    observers.push_back(delegate);
    return true;
}

bool PlayerData::unregisterChangeDelegate(StatChangeDelegate::Type type, StatChangeDelegate* delegate) {
    return std::erase(m_observers[type], delegate) > 0;
}

bool PlayerData::unregisterChangeDelegate(StatChangeDelegate* delegate) {
    bool removed = false;
    for (auto& [type, observers] : m_observers) {
        // The |= still runs the erase after an earlier match, so the observer leaves every list.
        removed |= std::erase(observers, delegate) > 0;
    }
    return removed;
}

void PlayerData::dispatchStatChanged(StatChangeDelegate::Type type, int change) {
    if (change == 0) {
        return;
    }
    // An observer may register or unregister any other while it is being told.
    const std::vector<StatChangeDelegate*> observers = m_observers[type];
    for (StatChangeDelegate* observer : observers) {
        // Looks in the live list again, because an earlier observer may have unregistered this
        // one. One that registers during the round is not in the copy and waits for the next
        // change.
        if (std::ranges::count(m_observers[type], observer) > 0) {
            observer->statChanged(type, change);
        }
    }
}

bool PlayerData::statChangeDispatcherSanityCheck() const {
    return std::ranges::all_of(m_observers,
                               [](const auto& entry) { return std::ranges::count(entry.second, nullptr) == 0; });
}

void PlayerData::setHealth(float health) {
    const float before = getHealth();
    CharacterData::setHealth(health);
    // Reads the health back, so observers get the change that the base class really made. The
    // fraction is cut off: from 10 to 9.5 gives 0, and nobody is told.
    dispatchStatChanged(StatChangeDelegate::Type::Health, static_cast<int>(getHealth() - before));
}

bool PlayerData::checkItemRefresh() const {
    // The stored time itself is not yet due: an update at 1000 stores 1180, and the check turns
    // true at 1181.
    return m_itemRefreshTime == NO_TIME || now() > m_itemRefreshTime;
}

void PlayerData::updateItemRefresh() {
    m_itemRefreshTime = now() + ITEM_REFRESH_SECONDS;
}

bool PlayerData::canShowSecureGuestAccountPopup() const {
    if (m_ignoreSecureGuestPopup) {
        return false;
    }
    // Zero stands for never shown. Otherwise more than a full day must have passed, so exactly
    // 86400 seconds is still too early.
    return m_secureGuestPopupShownAt == 0 || now() - m_secureGuestPopupShownAt > SECURE_GUEST_POPUP_INTERVAL_SECONDS;
}

void PlayerData::recordSecureGuestAccountPopupVisited() {
    m_secureGuestPopupShownAt = now();
}
