/*
 * Runs the daily bonus from the server's status to the credited prize. A claim first builds the
 * calendar, then asks the server for today's bonus, checks the answer against the calendar,
 * credits the items through addDailyBonusItems and lastly reports the outcome to the popup
 * manager. The blocking and the asynchronous form share these steps and differ in how they wait
 * and in posting the credit and the report to the engine thread. The calendar and the claim
 * variation are shared state, so claims must not overlap.
 */
#include "liveops/GiftManager.h"

#include "data/PlayerData.h"
#include "data/PlayerItemInventory.h"
#include "engine/core/Scheduler.h"
#include "liveops/TriggeredPopupManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"

#include <algorithm>
#include <iostream>

using ServerAPI::DailyBonus;

namespace {

/// How a day's item is chosen; any other number means that the day has just one.
constexpr int PICK_IF_AVAILABLE = 1;
constexpr int PICK_RANDOM = 2;

// In the order of DailyBonusItemType.
constexpr std::array TYPE_WORDS = {"sc", "hc", "magic", "weapon", "shield"};

// The indices come from the server as signed numbers, so negatives need their own test. std::ssize
// keeps the comparison signed.
template <class List>
bool isIndexOf(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

void printHeading(const char* kind, std::size_t index) {
    std::cout << kind << index << " ++++++++++++ \n";
}

// Does not check the variation, so callers must pass one that the day has.
GiftManager::Items itemsOf(const DailyBonus::Day& day, std::size_t variation) {
    printHeading("++++++++++++ variation ", variation);
    GiftManager::Items items;
    for (const DailyBonus::BonusItem& item : day[variation]) {
        printHeading("++++++++++++ item# ", items.size());
        std::cout << "itemType : " << item.itemType << "\nitemId : " << item.itemId
                  << "\nitemAmount : " << item.itemAmount << '\n';
        items.push_back({GiftManager::convertToItemType(item.itemType), item.itemId, item.itemAmount});
    }
    return items;
}

void printStatus(const GiftManager::DailyBonusStatus& status) {
    std::cout << "***getDailyBonusStatus***\n"
              << "nextRewardDay : " << status.nextRewardDay << '\n'
              << "nextAvailable : " << status.nextAvailable << '\n'
              << "rewardOK      : " << status.rewardOK << '\n'
              << "willDegrade   : " << status.willDegrade << '\n'
              << "nextAvailable : " << status.nextAvailable << '\n';
}

void printItem(const DailyBonusItemInfo& item) {
    std::cout << "\t\titemType ==  ";
    GiftManager::printItemType(item.itemType);
    std::cout << "\t\titemID   ==  " << item.itemID << '\n';
}

void announceClaim() {
    ZVApp::layerManager()->updateLoadingText(ZVApp::stringForKey("loading_getting_daily_bonus"));
}

void reportClaim(bool credited) {
    ZVApp::getTriggeredPopupManager()->processDailyBonusItem(credited);
}

} // namespace

// The position of the word is the enum's number: "magic" is at 2, as Magic is. An unknown word
// gives the end position, 5, which is Unknown. A new type therefore needs its word at the same
// place, and Unknown must stay right after the last one.
DailyBonusItemType GiftManager::convertToItemType(const std::string& word) {
    return static_cast<DailyBonusItemType>(std::ranges::find(TYPE_WORDS, word) - TYPE_WORDS.begin());
}

// Only weapons and shields can count as owned; currency and spells can be given again and again.
bool GiftManager::checkCandidateItemOwned(const std::string& itemType, const std::string& itemId) {
    return (itemType == "weapon" || itemType == "shield") &&
           ZVApp::playerData()->getItemInventory()->getIsItemOwned(itemId);
}

bool GiftManager::buildCalendar(const DailyBonusStatus& status) {
    printStatus(status);
    DailyBonusData& data = m_dailyBonusData;
    data.m_dayItems.clear();
    data.m_pickerItems.clear();
    data.m_currentDay = status.nextRewardDay;
    // Stays 0 unless a day below chooses between a variation and its fallback; the server is sent
    // this number with the claim.
    m_claimVariation = 0;

    for (std::size_t index = 0; index < status.bonusList.size(); ++index) {
        const DailyBonus::Day& day = status.bonusList[index];
        // The guide may be shorter than the calendar; the days beyond it get a default PickGuide.
        const DailyBonus::PickGuide guide = index < status.guide.size() ? status.guide[index] : DailyBonus::PickGuide();
        std::cout << "----- day " << index + 1 << " -----\n";
        if (guide.pick == PICK_IF_AVAILABLE) {
            // A day that cannot be resolved gives up the whole calendar. Leaving it out would
            // shift the later days, because the fixed items are found by day number.
            if (!addDayIfAvailable(day, guide))
                return false;
            continue;
        }
        std::cout << (guide.pick == PICK_RANDOM ? "special pick: RANDOM PICKER \n" : "special pick: NORMAL \n");
        // On a random day each variation becomes one candidate, even an empty one, so that the
        // server's variation number matches the list position. On a normal day the items join the
        // flat list, where position equals day only as long as each day adds one item.
        for (std::size_t variation = 0; variation < day.size(); ++variation) {
            const Items items = itemsOf(day, variation);
            if (guide.pick == PICK_RANDOM)
                data.m_pickerItems.push_back(items);
            else
                data.m_dayItems.insert(data.m_dayItems.end(), items.begin(), items.end());
        }
    }
    // Days count from 0, so 0 to 4 are valid, and the four days before the picker need an item
    // each. Picker candidates are not checked here; takeClaim does that once the server has chosen
    // one.
    return data.m_currentDay >= 0 && data.m_currentDay <= DailyBonusData::PICKER_DAY &&
           std::ssize(data.m_dayItems) >= DailyBonusData::PICKER_DAY;
}

// Chooses between two variations by ownership. With variation 0 a weapon and fallback 1, a player
// who owns the weapon gets variation 1, and others get 0. The first item of the chosen variation
// goes into the calendar, which keeps it at one item for this day.
bool GiftManager::addDayIfAvailable(const DailyBonus::Day& day, const DailyBonus::PickGuide& guide) {
    std::cout << "special pick: IF AVAILABLE \n"
              << "type : " << guide.checkType << ", id : " << guide.checkInventory << '\n'
              << "---> pick " << guide.variation << ", or " << guide.fallback << '\n';
    // Both tests are needed: the index must exist, and front() on an empty variation would be
    // undefined.
    const auto namesAnItem = [&day](int variation) { return isIndexOf(day, variation) && !day[variation].empty(); };
    if (!namesAnItem(guide.variation))
        return false;
    const DailyBonus::BonusItem& candidate = day[guide.variation].front();
    const int chosen = checkCandidateItemOwned(candidate.itemType, candidate.itemId) ? guide.fallback : guide.variation;
    // Checked again because the fallback may be the one chosen. A bad fallback does no harm as
    // long as it isn't needed.
    if (!namesAnItem(chosen))
        return false;
    m_dailyBonusData.m_dayItems.push_back(itemsOf(day, chosen).front());
    m_claimVariation = chosen;
    return true;
}

// On the picker day the server's variation selects the prize; on the other days the day number
// does. An error, or a prize that the calendar lacks, gives nothing and leaves both the stored
// data and the player's time stamp as they were.
std::optional<GiftManager::Items> GiftManager::takeClaim(const DailyBonus::DailyBonusResponse& answer, int errorCode) {
    DailyBonusData& data = m_dailyBonusData;
    const bool isPickerDay = data.m_currentDay == DailyBonusData::PICKER_DAY;
    const bool hasPrize = isPickerDay ? isIndexOf(data.m_pickerItems, answer.rewardVariation)
                                      : isIndexOf(data.m_dayItems, data.m_currentDay);
    if (errorCode != ServerAPI::Error::None || !hasPrize)
        return std::nullopt;

    data.m_onTime = answer.onTime;
    data.m_pickerSelection = answer.rewardVariation;
    data.m_nextAvailable = answer.nextAvailable;
    ZVApp::playerData()->setDailyBonusTimeStamp(answer.nextAvailable);
    // The result is a copy, so crediting it later does not depend on the calendar, which may be
    // cleared by then. A fixed day's single item is wrapped into a list of one.
    return isPickerDay ? data.m_pickerItems[data.m_pickerSelection] : Items{data.m_dayItems[data.m_currentDay]};
}

void GiftManager::doSetDailyBonusDataAsync(const DailyBonusStatus& status) {
    // Posted rather than called, so that the popup manager is not called back from inside this
    // method.
    if (!buildCalendar(status))
        return engine::postToEngineThread([] { reportClaim(false); });
    announceClaim();
    // The callback and the task it posts use this manager, so it must outlive the request.
    DailyBonus().claimBonusAsync(m_claimVariation, [this](const DailyBonus::DailyBonusResponse& answer, int errorCode) {
        const std::optional<Items> prize = takeClaim(answer, errorCode);
        // Posted ahead of the report, as the popup manager is to hear of the prize after the
        // credit. The prize is captured by value because the callback's own copy ends with it.
        if (prize)
            engine::postToEngineThread([this, prize] { addDailyBonusItems(*prize, false, false); });
        dumpDailyBonusData();
        engine::postToEngineThread([credited = prize.has_value()] { reportClaim(credited); });
    });
}

void GiftManager::doSetDailyBonusData(const DailyBonusStatus& status) {
    if (!buildCalendar(status))
        return reportClaim(false);
    announceClaim();
    DailyBonus call;
    const DailyBonus::DailyBonusResponse answer = call.claimBonus(m_claimVariation);
    // The error code belongs to this call object, so it is read after claimBonus has returned and
    // from the same object.
    const std::optional<Items> prize = takeClaim(answer, call.getErrorCode());
    if (prize)
        addDailyBonusItems(*prize, false, false);
    dumpDailyBonusData();
    reportClaim(prize.has_value());
}

void GiftManager::printItemType(const DailyBonusItemType& type) {
    const int index = static_cast<int>(type);
    // Unknown lies one past the last word, so it prints "no type", as does a number outside the
    // enum.
    std::cout << (isIndexOf(TYPE_WORDS, index) ? TYPE_WORDS[index] : "no type") << '\n';
}

// Runs after failed claims too, when the selection and the on-time flag still hold their earlier
// values. Days are printed from 1, so the picker day, 4, appears as day 5.
void GiftManager::dumpDailyBonusData() const {
    const DailyBonusData& data = m_dailyBonusData;
    const std::string rule(55, '=');
    std::cout << "[dumpDailyBonusData]" << rule << '\n'
              << "Rewarding day\t   == Day " << data.m_currentDay + 1
              << " :(m_dailyBonusData.m_currentDay == " << data.m_currentDay << " )\n"
              << "Rewarding onTime == " << data.m_onTime << '\n';
    for (int day = 1; const DailyBonusItemInfo& item : data.m_dayItems) {
        std::cout << "Day " << day++ << " : bonus item ------------------\n";
        printItem(item);
    }
    std::cout << "Day 5: Daily Bonus Picker Items :: \n"
              << "Picker Selected Item ID == " << data.m_pickerSelection << '\n';
    for (int candidate = 0; const Items& items : data.m_pickerItems) {
        std::cout << "Picker Items " << candidate++ << " ------------------\n";
        for (int index = 0; const DailyBonusItemInfo& item : items) {
            std::cout << "\t\titem " << index++ << " :\n";
            printItem(item);
        }
    }
    std::cout << rule << "[dumpDailyBonusData]\n";
}
