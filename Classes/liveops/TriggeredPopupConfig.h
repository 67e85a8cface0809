#pragma once

#include "engine/io/Value.h"

#include <vector>

/// The kinds of promotional popup, by the numbers that the server configures.
enum class TriggeredPopupType : int {
    None = -1,
    News = 0,
    SuggestedPurchase = 1,
    FBLoginIncentive = 2,
    Invite = 3,
    PushNotificationIncentive = 4,
    RateMe = 5,
    TargetSale = 6,
    GeneralSale = 7,
    OneTimeOffer = 8,
    SuggestedItemPurchase = 9,
    BonusCardRequest = 10,
    DailyBonus = 11,
    SpecialEvent = 12,
    Offer = 13,
    InfiniteEnergyUpsellSale = 14,
    InfiniteEnergyUpsell = 15,
    FBLikeProm = 16,
    TowerChallengeUnlocked = 17,
    TowerChallengeNewContent = 18,
    SecureGuestAccountPopup = 19,
};

/// How often one kind of popup may be shown.
struct TriggeredPopupItem {
    TriggeredPopupType type = TriggeredPopupType::None;
    bool enabled = false;
    /// Whether the placement's next popup follows this one.
    bool showNext = false;
    /// The least number of seconds between two showings.
    int showDelay = 0;
    bool oneTime = false;
    /// The Unix time at which the kind's history is forgotten.
    int reset = 0;
    bool checkForNew = false;
};

/// The server's configuration of the promotional popups.
struct TriggeredPopupConfig {
    /// Seconds until it is fetched again.
    int updateDelay = 0;
    /// For each placement id the kinds to try, as decimal texts.
    engine::ValueMap placements;
    std::vector<TriggeredPopupItem> popupItems;
    int lastDownloadTime = 0;
};
