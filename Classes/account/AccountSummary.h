#pragma once

#include <string>

/// What the landing screens show of an account before it is entered.
struct AccountSummary {
    /// When the save file was last written, in seconds since the epoch.
    int lastPlayed = 0;
    std::string displayName;
    std::string highestZone;
    std::string lastZone;
    bool hasGameServiceLink = false;
    std::string gameServiceName;
    std::string weapon;
    std::string shield;
    std::string bag;
    int health = 0;
    int gems = 0;
    int coins = 0;
};
