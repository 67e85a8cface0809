/*
 * Ends a zone session and hands its coins, gems, items and daily prize to the player. The amounts
 * are read first, then the session is wiped, and only then is the pay credited. Coin and gem
 * amounts above zero are reported with the zone as their location, and gems also enter the
 * transaction record with the balance before and after.
 */
#include "map/session/ZoneSessionData.h"

#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "data/ProgressData.h"
#include "liveops/AnalyticsEvent.h"
#include "liveops/GiftManager.h"
#include "shell/ZVApp.h"
#include "shop/CurrencyTransactionData.h"

#include <iostream>

namespace {

void reportReward(const char* event, int amount, const std::string& location) {
    AnalyticsEvent(event).value(amount).subtypes("Economy").with("location_ID", location).send();
}

void recordEarnedGems(int amount, int before, int after, const std::string& location) {
    CurrencyTransactionItem entry;
    entry.virtualCurrencyType = VirtualCurrencyType::gems;
    entry.transactionType = CurrencyTransactionType::earned;
    entry.amount = amount;
    entry.prevBalance = before;
    entry.newBalance = after;
    entry.source = location;
    ZVApp::currencyTransactionData()->record(entry);
}

} // namespace

void ZoneSessionData::liquidateAll() {
    PlayerData* player = ZVApp::playerData();
    const int coins = getTotalScore();
    const int gems = gemsEarned + fullCompletionBonus;
    // A copy, not a reference, because the session's own data is wiped before the items are handed
    // over.
    const std::vector<std::string> items = itemUnlocks;
    // Also copied before the progress is cleared. The prize index is used only once
    // hasValidPrize() has agreed.
    const auto prize =
        player->hasValidPrize() ? player->getPrizes()[player->getPrizeWon()] : std::vector<DailyBonusItemInfo>();
    std::cout << "ZoneSessionDataPayout.cpp#liquidateAll:" << __LINE__ << ": SC:" << coins << ", HC:" << gemsEarned
              << '\n';

    // The session ends first: handing over the prize saves the profile, and a save that held both the pay and
    // the session would pay again after a restart.
    player->setCurrentNode(ProgressData::NO_NODE);
    player->clearProgressOnCurrent();
    wipeFloorProgress();

    player->addSoftCurrency(coins);
    // Read just before the credit, so that the record shows the balance without these gems: 10
    // before and 13 after for a pay of 3.
    const int gemsBefore = player->getActualHardCurrency();
    const int gemsAfter = player->addHardCurrency(gems);
    const std::string location = "ZoneID_" + std::to_string(zoneId());
    if (coins > 0) {
        reportReward("Soft_Currency_Rewarded", coins, location);
    }
    if (gems > 0) {
        reportReward("Hard_Currency_Rewarded", gems, location);
        recordEarnedGems(gems, gemsBefore, gemsAfter, location);
    }
    for (const std::string& id : items) {
        player->getItemInventory()->addOwnedItem(id, false);
    }
    if (!prize.empty()) {
        ZVApp::getGiftManager()->addDailyBonusItems(prize, true, false);
    }
    // One save after the loop covers all the items together.
    if (!items.empty()) {
        player->saveDataLocal();
    }
}
