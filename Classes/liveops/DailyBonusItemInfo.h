#pragma once

#include <string>

/// The numbers are saved with the zone prizes.
enum class DailyBonusItemType { SoftCurrency, HardCurrency, Magic, Weapon, Shield, Unknown };

/// One prize of the daily bonus, a zone or a tower floor.
struct DailyBonusItemInfo {
    DailyBonusItemType itemType = DailyBonusItemType::Unknown;
    /// A catalogue id or a spell id.
    std::string itemID;
    /// Ignored for weapons and shields.
    int amount = 0;

    bool operator==(const DailyBonusItemInfo&) const = default;
};
