/*
 * Fetches the bonus calendar and claims a day's bonus, in blocking and asynchronous forms that
 * share their request builders and readers. readStatus sorts the flat rows of the answer into days
 * and variations and sets a PickGuide beside each day; readClaim collects the items granted. The
 * blocking forms return no code, so their callers must judge by the content.
 */
#include "server/DailyBonus.h"

#include "server/ServerPackage.h"

using namespace engine;

namespace ServerAPI {

namespace {

constexpr int REVISION = 1;
// Marks an absent number, because 0 is a valid day and a valid variation.
constexpr int MISSING = -1;
// The table grows to hold whatever day and variation an answer names, so a wild number must not be followed.
constexpr int MAX_INDEX = 999;

ServerPackage statusRequest() {
    return ServerPackage("DailyBonus.getDailyBonusStatus", {{"revision", REVISION}});
}

ServerPackage claimRequest(int variation) {
    return ServerPackage("DailyBonus.claimBonus", {{"revision", REVISION}, {"variation", variation}});
}

DailyBonus::BonusItem readItem(const JsonDictionary& row) {
    return {row.getString("itemType"), row.getString("itemId"), row.getInt("itemAmount", MISSING)};
}

DailyBonus::PickGuide readGuide(const JsonDictionary& row) {
    return {.pick = row.getInt("pick", MISSING),
            .variation = row.getInt("variation", MISSING),
            .fallback = row.getInt("fallback", MISSING),
            .oneTime = row.getBool("oneTime"),
            .checkType = row.getString("checkType"),
            .checkInventory = row.getString("checkInventory")};
}

// Returns the element at index, first lengthening the list with default elements if it is too
// short. Index must not be negative. The reference lasts only until the list grows again.
template <class Element>
Element& growToHold(std::vector<Element>& list, int index) {
    if (std::ssize(list) <= index) {
        list.resize(index + 1);
    }
    return list[index];
}

DailyBonus::DailyBonusStatus readStatus(const ServerPackage& answer) {
    DailyBonus::DailyBonusStatus status;
    const std::vector<JsonDictionary> items = answer.getResponseRows("bonusList");
    if (items.empty()) {
        // Without any bonus rows the struct's own defaults stand: nextAvailable is then 0, not
        // MISSING.
        return status;
    }
    for (const JsonDictionary& row : items) {
        const int day = row.getInt("day", MISSING);
        const int variation = row.getInt("variation", MISSING);
        // A row without a day or variation reads as -1 and is dropped here, as is one above
        // MAX_INDEX.
        if (day >= 0 && day <= MAX_INDEX && variation >= 0 && variation <= MAX_INDEX) {
            // The inner call finds the day and the outer one the variation in it. Day 2, variation
            // 1 on an empty list makes three days, the first two empty, and gives day 2 two
            // variations, the second of which gets the item.
            growToHold(growToHold(status.bonusList, day), variation).push_back(readItem(row));
        }
    }
    // Must follow the loop above, which settles the number of days. Days without a guide row keep
    // a default PickGuide.
    status.guide.resize(status.bonusList.size());
    for (const JsonDictionary& row : answer.getResponseRows("guide")) {
        const int day = row.getInt("day", MISSING);
        // The guide never adds days: a row for day 7 is ignored if bonusList has only seven, 0 to
        // 6.
        if (day >= 0 && day < std::ssize(status.guide)) {
            status.guide[day] = readGuide(row);
        }
    }
    status.nextRewardDay = answer.response.getInt("nextRewardDay");
    status.nextAvailable = answer.response.getInt("nextAvailable", MISSING);
    status.willDegrade = answer.response.getBool("willDegrade", true);
    status.rewardOK = answer.response.getBool("rewardOK");
    return status;
}

DailyBonus::DailyBonusResponse readClaim(const ServerPackage& answer) {
    DailyBonus::DailyBonusResponse claim;
    for (const JsonDictionary& row : answer.getResponseRows("bonusPackage")) {
        claim.bonusPackage.push_back(readItem(row));
    }
    // The other fields are read only if something was granted. With an empty package they keep
    // their defaults, so day 0 alone doesn't show that day 0 was claimed.
    if (!claim.bonusPackage.empty()) {
        claim.onTime = answer.response.getBool("onTime");
        claim.day = answer.response.getInt("day", MISSING);
        claim.nextAvailable = answer.response.getInt("nextAvailable", MISSING);
        claim.rewardVariation = answer.response.getInt("rewardVariation", MISSING);
    }
    return claim;
}

} // namespace

DailyBonus::DailyBonusStatus DailyBonus::getDailyBonusStatus() {
    return readStatus(call(statusRequest(), WITH_TOKEN));
}

void DailyBonus::getDailyBonusStatusAsync(std::function<void(DailyBonusStatus&, const int&)> callback) {
    callAsync(statusRequest(), WITH_TOKEN, handOn(std::move(callback), readStatus, outcomeOf));
}

DailyBonus::DailyBonusResponse DailyBonus::claimBonus(int variation) {
    return readClaim(call(claimRequest(variation), WITH_TOKEN));
}

void DailyBonus::claimBonusAsync(int variation, std::function<void(DailyBonusResponse&, const int&)> callback) {
    // The caller credits the prize on Error::None, so a refusal or a page of nonsense must not read as that.
    const auto judge = [](const ServerPackage& answer, ErrorCode2 outcome) {
        // A code other than None passes through unchanged; only a None with an empty response is
        // replaced.
        const int code = codeOf(answer, outcome);
        return code == Error::None && answer.response.empty() ? Error::EmptyAnswer : code;
    };
    callAsync(claimRequest(variation), WITH_TOKEN, handOn(std::move(callback), readClaim, judge));
}

} // namespace ServerAPI
