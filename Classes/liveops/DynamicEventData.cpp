/*
 * Turns an event's key-value content into modes, waves, opponents and reward bundles, and draws a
 * wave's random reward. Loading runs from the top down: the event constructs its modes, a mode its
 * waves and a wave its opponents, handing down the list positions that later identify a won
 * bundle. A wave keeps bundle ids only. The draw looks them up in the event that the player data
 * holds, so that event has to be loaded before a wave can pay.
 */
#include "liveops/DynamicEventData.h"

#include "data/PlayerData.h"
#include "data/RewardRecordData.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"

#include <cmath>
#include <limits>

using namespace engine;

namespace {

DynamicEventData::Image imageFrom(const ValueMap& map, std::string_view key) {
    DynamicEventData::Image image;
    Utils::stripComponents(map.getString(key), ',', {&image.path, &image.frame});
    return image;
}

} // namespace

bool DynamicEventData::importData(const Value& value) {
    read(value.asValueMap());
    return !value.asValueMap().empty();
}

void DynamicEventData::wipeData() {
    // Reading an empty map assigns all the fields again, so a new field must be set in read() too,
    // or it would survive a wipe.
    read({});
}

void DynamicEventData::read(const ValueMap& map) {
    m_name = map.getString("name");
    m_skinPath = map.getString("skin");
    m_banner = imageFrom(map, "banner");
    m_teaserImage = imageFrom(map, "teaser_image");
    m_teaserBackground = imageFrom(map, "teaser_background");
    m_teaserFlavorText = map.getString("teaser_flavor_text");

    // Cleared first because the list's size supplies the index of the mode being added: 0 for the
    // first, 1 for the second.
    m_modes.clear();
    for (const Value& mode : map.getVector("modes"))
        m_modes.emplace_back(static_cast<int>(m_modes.size()), mode);

    m_bundles.clear();
    // The repeatable bundles go in first and try_emplace keeps an entry that exists, so an id
    // found in both maps stays repeatable.
    for (const auto& [key, repeatable] : {std::pair{"rewards_repeatable", true}, {"rewards_once", false}}) {
        for (const auto& [id, text] : map.getMap(key))
            m_bundles.try_emplace(id, text.asString(), id, repeatable);
    }
}

DynamicEventData::Mode::Mode(int index, const Value& value) : index(index) {
    read(value.asValueMap());
}

// A mode loaded by itself has no place in an event, so its waves get NONE as their mode index too.
// The constructor calls read() directly to keep the index it was given.
bool DynamicEventData::Mode::importData(const Value& value) {
    index = NONE;
    return read(value.asValueMap());
}

void DynamicEventData::Mode::wipeData() {
    importData({});
}

bool DynamicEventData::Mode::read(const ValueMap& map) {
    name = map.getString("name");
    requirement = map.getInt("requirement", NONE);
    displayImage = imageFrom(map, "display_image");
    prizeImage = imageFrom(map, "prize_image");
    waves.clear();
    for (const Value& wave : map.getVector("waves"))
        waves.emplace_back(index, static_cast<int>(waves.size()), wave);
    return !map.empty();
}

DynamicEventData::Wave::Wave(int modeIndex, int waveIndex, const Value& value)
    : modeIndex(modeIndex), waveIndex(waveIndex) {
    read(value.asValueMap());
}

bool DynamicEventData::Wave::importData(const Value& value) {
    wipeData();
    return read(value.asValueMap());
}

// Appends to the opponents and rewards without clearing them, so the wave must be newly
// constructed or wiped.
bool DynamicEventData::Wave::read(const ValueMap& map) {
    if (map.empty())
        return false;
    name = map.getString("name");
    if (name.empty() && waveIndex >= 0)
        name = std::to_string(waveIndex + 1);
    Utils::stripComponents(map.getString("chest"), ',', {&chestText1, &chestText2});
    softCurrencyUnlock = map.getInt("sc_unlock", NONE);
    hardCurrencyUnlock = map.getInt("hc_unlock", NONE);
    for (const Value& opponent : map.getVector("opponents"))
        opponents.emplace_back(opponent);
    readRewards(map);
    return true;
}

// Each text is a weight and a bundle id. "0.5,a" and "0.3,b" leave a filler weight of about 0.2.
// An entry without an id, or whose weight is not a finite positive number, is dropped and adds
// nothing to the sum, so its share goes to the filler.
void DynamicEventData::Wave::readRewards(const ValueMap& map) {
    const std::vector<std::string> texts = map.getStrings("rewards");
    float sum = 0;
    for (const std::string& text : texts) {
        std::string weightText, id;
        Utils::stripComponents(text, ',', {&weightText, &id});
        const float weight = std::strtof(weightText.c_str(), nullptr);
        if (id.empty() || !std::isfinite(weight) || weight < std::numeric_limits<float>::epsilon())
            continue;
        rewards.push_back({id, weight});
        sum += weight;
    }
    if (!texts.empty() && sum < 1) {
        fillerWeight = 1 - sum;
        fillerRewardId = map.getString("filler_reward");
    }
}

// The position is part of the id, so a bundle won in one wave can still be won in another: "x" in
// mode 1, wave 2 gives "1_2_x".
std::string DynamicEventData::Wave::recordId(const std::string& bundleId) const {
    return Utils::stringWithFormat("%d_%d_%s", modeIndex, waveIndex, bundleId.c_str());
}

// Keys the table by running totals. Weights 0.5 for a and 0.3 for b give the keys 0.5, 0.8 and,
// for the filler, 1.0. Once a is on record it is left out, b moves down to 0.3 and the filler
// covers the rest.
RewardBundle DynamicEventData::Wave::getRandomReward(RewardRecordData* record) const {
    std::map<float, std::string> table;
    float total = 0;
    for (const RewardInfo& reward : rewards) {
        if (!record || !record->hasEventRewardBundleId(recordId(reward.id)))
            table.emplace(total += reward.weight, reward.id);
    }
    table.emplace(1.0f, fillerRewardId);

    // Finds the first key above the drawn number: with keys 0.5, 0.8 and 1.0, a draw of 0.6 gives
    // the second. No such key, or an id without a bundle, ends in an empty RewardBundle.
    const auto drawn = table.upper_bound(Utils::randomReal(0.0f, 1.0f));
    const BundleLookup& bundles = ZVApp::playerData()->getDynamicEventData()->m_bundles;
    const auto bundle = drawn == table.end() ? bundles.end() : bundles.find(drawn->second);
    if (bundle == bundles.end())
        return RewardBundle();
    if (record && !bundle->second.repeatable)
        record->addEventRewardBundleId(recordId(bundle->second.id));
    return bundle->second;
}

bool DynamicEventData::Opponent::importData(const Value& value) {
    wipeData();
    if (!value.isString() || value.asString().empty())
        return false;
    std::string flagText;
    Utils::stripComponents(value.asString(), ',', {&text1, &text2, &flagText, &text4, &text5});
    flag = Utils::stoll(flagText) > 0;
    return true;
}

void DynamicEventData::Opponent::wipeData() {
    text1 = text2 = text4 = text5 = {};
    flag = false;
    ZVLoadableData::wipeData();
}
