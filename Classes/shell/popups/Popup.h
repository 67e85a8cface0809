#pragma once

#include <functional>

namespace Popup {

/// Selects a popup class in the popup factory. The values also appear in server configuration.
enum class Type : int {
    None = 0,
    RefillChip = 1,
    BuyGems = 2,
    BuyCoins = 3,
    InsufficientGems = 4,
    InsufficientCoins = 5,
    RefillEnergy = 6,
    RefillEnergyFree = 7,
    MagicUnlocked = 8,
    ZoneRewards = 9,
    Loot = 10,
    Alert = 11, ///< The alerts' own type; never queued.
    SpecialMonster = 12,
    Messages = 13,
    BonusCard = 14,
    RequestBonusCards = 15,
    RequestGateKeys = 16,
    RequestEnergy = 17,
    Settings = 18,
    SocialGate = 19,
    DailyRequest = 20,
    SocialGateUnblock = 21,
    FBLogin = 22,
    Rating = 23,
    AssetDownload = 24,
    Congratulations = 25,
    LoginAlert = 26,
    DailyBonus = 27,
    VideoAds = 28,
    PushEnable = 29,
    GCLink = 30,
    FBLink = 31,
    Link = 32,
    FBLoginIncentive = 33,
    News = 34,
    PlayHaven = 35,
    FBInvite = 36,
    InfiniteEnergyPurchased = 37, ///< That alert's own type; never queued.
    InfiniteEnergyUpsell = 38,
    LowHealth = 39,
    GeneralError = 40,
    Tower = 41,
    ItemInfo = 42,
    MagicInfo = 43,
    TowerLeaderboard = 44,
    TowerUpdate = 45,
    TowerLocked = 46, ///< The tower is still locked.
    GuestResume = 47,
    SecureGuestAccount = 48,
    GameModeHelp = 49,
    TowerTutorial = 50,
    TowerLock = 51, ///< The tower event has concluded.
};

/// Selects what the alert slot shows. The gaps (7 to 10, 12) give a store alert without texts.
enum class AlertType : int {
    None = 0,
    NoConnection = 1,
    Processing = 2,
    ProcessingSilent = 3,
    PurchaseCompleted = 4,
    PurchaseCancelled = 5,
    PurchaseFailed = 6,
    StoreNotAvailable = 11,
    InfiniteEnergyPurchased = 13,
    RestoreSucceeded = 14,
    RestoreFailed = 15,
    RestoreUnavailable = 16,
    PurchaseFailedStore = 17,
    PurchaseFailedOther = 18,
    PurchaseNotAllowed = 19,
    ProductNotAvailable = 20,
    NotEnoughCoins = 21,
    ZoneNotAvailable = 22,
    BagNotAvailable = 23,
    ShopLockedInTutorial = 24,
    RestoreSucceededAndroid = 25,
};

/// The result of a popup that closed without a choice. Other results are each popup's own.
inline constexpr int NO_CHOICE = -1;

/// Receives a popup's result.
using Callback = std::function<void(const int&)>;

} // namespace Popup
