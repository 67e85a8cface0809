// The daily bonus: one claim for each UTC day. A claim after a day without one still pays the day that was reached, and
// the series then starts over: that is what the game's calendar shows.

#include "gameserver/Call.h"
#include "gameserver/Catalog.h"

namespace gameserver {

namespace {

// The numbers go to the game in the guide, so they must keep their values.
enum class Pick { Normal = 0, RandomPicker = 2 };

// The state of the series at the time of the call: the day that the next claim pays, the moment
// from which it may be claimed, and whether a whole day was missed.
struct Streak {
    int day;
    Seconds available;
    bool broken;
};

Streak readStreak(Call& call) {
    Rows row = call.db.query("SELECT bonus_day, bonus_available FROM accounts WHERE id = ?", call.account);
    // The row is taken for granted, as both handlers demand a signed-in caller.
    row.next();
    const Seconds available = row.number("bonus_available");
    // The claim stores the day after the paid one without wrapping it, so the wrap happens here.
    // With seven days in the catalogue, a stored 7 reads as day 0. The catalogue needs at least
    // one day, or the remainder has no meaning.
    const auto day = static_cast<int>(row.number("bonus_day") % std::ssize(call.catalog.bonusDays));
    // After a claim on Monday the next is available from Tuesday 00:00 UTC, and the series breaks
    // at Wednesday 00:00. Day 0 is never broken, as there is no progress to lose.
    return {day, available, day > 0 && call.now >= available + DAY};
}

void describeDay(Json::Value& status, int day, const std::vector<Json::Value>& variations) {
    const Pick pick = variations.size() > 1 ? Pick::RandomPicker : Pick::Normal;
    status["guide"].append(object({{"day", day}, {"pick", static_cast<int>(pick)}}));
    for (int variation = 0; variation < std::ssize(variations); ++variation) {
        // The item is a copy, so the day and variation added to it do not end up in the shared
        // catalogue.
        for (Json::Value item : variations[variation]) {
            item["day"] = day;
            item["variation"] = variation;
            status["bonusList"].append(item);
        }
    }
}

Json::Value getStatus(Call& call) {
    const Streak streak = readStreak(call);
    Json::Value status = object({{"nextRewardDay", streak.day},
                                 {"nextAvailable", streak.available},
                                 {"willDegrade", streak.broken},
                                 {"rewardOK", call.now >= streak.available}});
    for (int day = 0; day < std::ssize(call.catalog.bonusDays); ++day) {
        describeDay(status, day, call.catalog.bonusDays[day].variations);
    }
    return status;
}

Json::Value claim(Call& call) {
    const Streak streak = readStreak(call);
    // The same comparison gives rewardOK in getStatus, so the two must change together.
    if (call.now < streak.available) {
        throw Refusal{Error::NotAvailable};
    }
    const std::vector<Json::Value>& variations = call.catalog.bonusDays[streak.day].variations;
    // Every day needs at least one variation, since a remainder by zero is undefined.
    const auto variation = static_cast<int>(call.chance() % variations.size());
    // The division drops the time of day. With a day of 86400 seconds, 200000 / 86400 is 2, so the
    // next claim opens at 3 * 86400 = 259200. A claim late in the evening thus opens the next one
    // at midnight and not a full day later.
    const Seconds tomorrow = (call.now / DAY + 1) * DAY;
    call.db.run("UPDATE accounts SET bonus_day = ?, bonus_available = ? WHERE id = ?",
                streak.broken ? 0 : streak.day + 1, tomorrow, call.account);
    return object({{"bonusPackage", variations[variation]},
                   {"day", streak.day},
                   {"onTime", !streak.broken},
                   {"nextAvailable", tomorrow},
                   {"rewardVariation", variation}});
}

} // namespace

Handlers dailyBonusCalls() {
    return {{"DailyBonus.getDailyBonusStatus", Access::SignedIn, getStatus},
            {"DailyBonus.claimBonus", Access::SignedIn, claim}};
}

} // namespace gameserver
