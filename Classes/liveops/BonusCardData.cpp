/*
 * Keeps the list of bonus cards in memory and converts it to and from the form used in the save.
 * Each card is written as one comma-separated text, while reading also accepts the older maps. The
 * methods that add or remove cards change the list first and then save the player's data through
 * saveAndLog; importing does not save.
 */
#include "liveops/BonusCardData.h"

#include "data/PlayerData.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"

#include <algorithm>
#include <iostream>

using namespace engine;

namespace {

RequestData cardFromText(const std::string& text) {
    RequestData card;
    std::string expiry;
    // The order has to match the one exportData writes, and no id may contain a comma. The type is
    // not part of the text, so it keeps the default of RequestData.
    Utils::stripComponents(text, ',', {&card.requestId, &card.zvkId, &card.facebookId, &expiry});
    card.expirationTime = static_cast<int>(Utils::stoll(expiry));
    return card;
}

// The form of older saves.
RequestData cardFromMap(const ValueMap& map) {
    return {.type = static_cast<RequestType>(map.getInt("type")),
            .requestId = map.getString("requestId"),
            .zvkId = map.getString("zvkId"),
            .facebookId = map.getString("facebookId"),
            .expirationTime = map.getInt("expirationTime")};
}

} // namespace

Value BonusCardData::exportData() {
    ValueVector texts;
    for (const RequestData& card : m_bonusCardData)
        texts.emplace_back(card.requestId + ',' + card.zvkId + ',' + card.facebookId + ',' +
                           std::to_string(card.expirationTime));
    return texts;
}

bool BonusCardData::importData(const Value& value) {
    // An import replaces the held cards instead of adding to them.
    wipeData();
    for (const Value& card : value.asValueVector())
        m_bonusCardData.push_back(card.isString() ? cardFromText(card.asString()) : cardFromMap(card.asValueMap()));
    std::cout << "m_bonusCardData.size() == " << total() << '\n';
    return true;
}

void BonusCardData::wipeData() {
    m_bonusCardData.clear();
    // Also forgets the resource path, so the same file can be read again without force.
    ZVLoadableData::wipeData();
}

void BonusCardData::addBonusCardData(std::vector<RequestData> cards) {
    const auto isHeld = [this](const RequestData& card) {
        return std::ranges::count(m_bonusCardData, card.requestId, &RequestData::requestId) > 0;
    };
    // True for an empty list as well, so that changes nothing. A single new card is enough to
    // replace the whole list: with r1 and r2 held, being given r2 and r3 leaves r2 and r3.
    if (std::ranges::all_of(cards, isHeld))
        return;
    wipeData();
    m_bonusCardData = std::move(cards);
    saveAndLog("BonusCardData::addBonusCardData  m_bonusCardData size == ");
}

bool BonusCardData::removeBonusCardData(const std::string& requestId) {
    const auto removed =
        std::erase_if(m_bonusCardData, [requestId](const RequestData& card) { return card.requestId == requestId; });
    saveAndLog("BonusCardData::removeBonusCardData  m_bonusCardData size == ");
    return removed > 0;
}

void BonusCardData::removeOldestBonusCard(int count) {
    std::cout << "[removeOldestBonusCard] BEFORE::m_bonusCardData == " << total() << '\n';
    // A negative count would put the end of the erased range before its beginning.
    if (count < 1)
        return;
    // Brings the cards to be dropped to the front; those that compare equal keep their order. The
    // list stays sorted afterwards.
    std::ranges::stable_sort(m_bonusCardData, sortByExpirationData);
    // Asking for 5 with 3 cards held removes 3.
    m_bonusCardData.erase(m_bonusCardData.begin(), m_bonusCardData.begin() + std::min(count, total()));
    saveAndLog("[removeOldestBonusCard] AFTER::m_bonusCardData == ");
}

void BonusCardData::saveAndLog(const char* line) const {
    ZVApp::playerData()->saveDataLocal();
    std::cout << line << total() << '\n';
}
