#pragma once

namespace ZoneSession {

enum class RewardType {
    Weapon,
    Shield,
    Bag,
    Magic,
    RefillCoin,
    Energy,
    Coins,
    Gems,
    GoldTreasure,
    SilverTreasure,
    BronzeTreasure,
    GateKey,
    None,
};

/// What comes from a chest is also queued for the loot popups.
enum class RewardSource { Battle, Chest };

/// How a defeated target pays.
struct RewardParams {
    RewardSource source = RewardSource::Battle;
    /// These three are for a target that was defeated before.
    float repeatCoinMultiplier = 1.0f;
    bool allowRepeatCoins = false;
    bool allowRepeatRefillCoins = false;
    bool withholdRewards = false;
};

} // namespace ZoneSession
