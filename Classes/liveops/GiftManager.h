#pragma once

#include "liveops/DailyBonusData.h"
#include "server/ServerAPI.h"
#include "social/RequestData.h"

#include <optional>

/// Claims the daily bonus, and is the one place where prizes and gifts are credited. Engine thread only.
class GiftManager {
public:
    using Items = std::vector<DailyBonusItemInfo>;
    using DailyBonusStatus = ServerAPI::DailyBonus::DailyBonusStatus;

    void init() {}

    DailyBonusData getDailyBonusData() const { return m_dailyBonusData; }
    /// Builds the calendar and claims today's bonus. TriggeredPopupManager is then told whether it was credited.
    void setDailyBonusData(const DailyBonusStatus& status) { doSetDailyBonusDataAsync(status); }
    void doSetDailyBonusDataAsync(const DailyBonusStatus& status);
    /// The blocking form.
    void doSetDailyBonusData(const DailyBonusStatus& status);
    void cleanupDailyBonusData() { m_dailyBonusData.clear(); }

    /// Each of these three saves the profile. The flags name the source in the ledger; neither is the daily bonus.
    void addDailyBonusItems(const Items& items, bool fromPostZonePrize, bool fromTowerPrize);
    void processGift(RequestData request);
    /// Never takes more gems than the player has.
    void processRefund(const RequestData& request);

    static DailyBonusItemType convertToItemType(const std::string& word);
    static bool checkCandidateItemOwned(const std::string& itemType, const std::string& itemId);
    void dumpDailyBonusData() const;
    static void printItemType(const DailyBonusItemType& type);

private:
    /// False for a calendar that cannot be claimed.
    bool buildCalendar(const DailyBonusStatus& status);
    bool addDayIfAvailable(const ServerAPI::DailyBonus::Day& day, const ServerAPI::DailyBonus::PickGuide& guide);
    /// Today's items, or nothing when the claim has failed.
    std::optional<Items> takeClaim(const ServerAPI::DailyBonus::DailyBonusResponse& answer, int errorCode);

    DailyBonusData m_dailyBonusData;
    int m_claimVariation = 0;
};
