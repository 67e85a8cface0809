// Promotional popups, and rewarded videos with their limit of views for each UTC day.

#include "gameserver/Call.h"
#include "gameserver/Catalog.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace gameserver {

namespace {

Json::Value getPopupConfig(Call& call) {
    return call.catalog.popupConfig;
}

// The time is written as literal zeros, so every moment of one UTC day gives the same text.
// gmtime_r fills the local tm, where gmtime would use one that all threads share.
std::string startOfDayText(Seconds now) {
    const std::time_t time = now;
    std::tm date{};
    gmtime_r(&time, &date);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%d 00:00:00", &date);
    return text.data();
}

// The result refers into the catalogue and is not a copy, so it must not outlive it.
const Catalog::AdOffer& findOffer(const Call& call, int offerId) {
    const auto found = call.catalog.adOffers.find(offerId);
    if (found == call.catalog.adOffers.end()) {
        throw Refusal{Error::NotFound};
    }
    return found->second;
}

// Views are filed under the number of the UTC day, so at midnight the look-up finds no row and the
// count starts again from 0 without any clean-up. setRewarded must write with the same now / DAY.
std::int64_t viewsToday(Call& call, int offerId) {
    Rows row = call.db.query("SELECT views FROM ad_views WHERE account = ? AND offer = ? AND day = ?", call.account,
                             offerId, call.now / DAY);
    return row.next() ? row.number("views") : 0;
}

Json::Value getOffer(Call& call) {
    const int offerId = call.args.number("offerId");
    const Catalog::AdOffer& offer = findOffer(call, offerId);
    // The floor of 0 matters when the limit has come to lie below the views already counted: a
    // limit of 5 after 7 views leaves 0, not -2.
    const std::int64_t remaining = std::max<std::int64_t>(0, offer.viewsPerDay - viewsToday(call, offerId));
    return object({{"isActivated", true},
                   {"offerId", offerId},
                   {"isAvailable", remaining > 0},
                   {"remaining", remaining},
                   {"rewardType", offer.rewardType},
                   {"amount", offer.amount},
                   {"utc", startOfDayText(call.now)}});
}

Json::Value setRewarded(Call& call) {
    const int offerId = call.args.number("offerId");
    const std::int64_t views = viewsToday(call, offerId);
    // With a limit of 3, two earlier views let this one through and store 3, and the next is
    // refused. An unknown offer is refused by findOffer before anything is written.
    if (views >= findOffer(call, offerId).viewsPerDay) {
        throw Refusal{Error::NotAvailable};
    }
    call.db.run("REPLACE INTO ad_views VALUES (?, ?, ?, ?)", call.account, offerId, call.now / DAY, views + 1);
    return acknowledgement();
}

} // namespace

Handlers promotionCalls() {
    return {{"TriggeredPopup.getConfig", Access::Anyone, getPopupConfig},
            {"ADInfo.getOffer", Access::SignedIn, getOffer},
            {"ADInfo.setRewarded", Access::SignedIn, setRewarded}};
}

} // namespace gameserver
