#pragma once

#include "server/API.h"

#include <vector>

namespace ServerAPI {

/// The daily bonus: its calendar and the claim.
class DailyBonus : public API {
public:
    struct BonusItem {
        std::string itemType;
        std::string itemId;
        int itemAmount = -1;
    };

    /// How a day's item is chosen among its variations.
    struct PickGuide {
        int pick = -1;
        int variation = -1;
        int fallback = -1;
        bool oneTime = false;
        std::string checkType;
        std::string checkInventory;
    };

    using Variation = std::vector<BonusItem>;
    using Day = std::vector<Variation>;

    struct DailyBonusStatus {
        int nextRewardDay = 0;
        int nextAvailable = 0;
        std::vector<Day> bonusList;
        bool willDegrade = false;
        bool rewardOK = false;
        /// One for each day of bonusList.
        std::vector<PickGuide> guide;
    };

    struct DailyBonusResponse {
        bool onTime = false;
        std::vector<BonusItem> bonusPackage;
        int day = 0;
        int nextAvailable = 0;
        int rewardVariation = 0;
    };

    DailyBonusStatus getDailyBonusStatus();
    /// The int is Error::None or Error::Transport.
    void getDailyBonusStatusAsync(std::function<void(DailyBonusStatus&, const int&)> callback);

    DailyBonusResponse claimBonus(int variation);
    /// The int is Error::None only when the server granted the claim.
    void claimBonusAsync(int variation, std::function<void(DailyBonusResponse&, const int&)> callback);
};

} // namespace ServerAPI
