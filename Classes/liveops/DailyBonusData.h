#pragma once

#include "liveops/DailyBonusItemInfo.h"

#include <vector>

/// The five-day calendar, and what today's claim has given.
struct DailyBonusData {
    /// The last day, whose prize is picked among the candidates. The days before it have a fixed item each.
    static constexpr int PICKER_DAY = 4;

    void clear() { *this = {}; }

    int m_currentDay = 0;
    /// The candidate that the server has chosen.
    int m_pickerSelection = -1;
    /// The claim came in time to keep the series going.
    bool m_onTime = false;
    std::vector<DailyBonusItemInfo> m_dayItems;
    std::vector<std::vector<DailyBonusItemInfo>> m_pickerItems;
    /// Seconds since the epoch.
    int m_nextAvailable = -1;
};
