#pragma once

#include <string>
#include <vector>

/// One reward of a timed event.
struct RewardData {
    enum class Type { Other = 0, Coins = 1, Gems = 2, Magic = 3, Weapon = 4, Shield = 5 };

    RewardData(Type type, std::string id) : RewardData(type, 1, std::move(id)) {}
    RewardData(Type type, int amount, std::string id) : type(type), amount(amount), id(std::move(id)) {}
    /// Reads "kind:amount:id". Only the kind's first letter counts, and the amount is at least 1.
    explicit RewardData(const std::string& text);

    bool operator==(const RewardData&) const = default;

    Type type = Type::Other;
    int amount = 1;
    std::string id;
};

/// Rewards that are won together.
struct RewardBundle {
    explicit RewardBundle(std::vector<RewardData> entries = {}) : entries(std::move(entries)) {}
    /// Reads rewards separated by "|".
    RewardBundle(const std::string& text, std::string id, bool repeatable);

    std::vector<RewardData> entries;
    std::string id;
    bool repeatable = false;
};
