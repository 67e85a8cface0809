/*
 * Holds the state of the rewarded-video offers and decides from it whether an offer can be played.
 * The main switch and the offer and reward tables live in memory, while the remaining count and
 * the cycle text go to the key-value store under one key per offer, so clear() does not touch
 * them.
 */
#include "liveops/VideoADsUtil.h"

#include "engine/io/KeyValueStore.h"
#include "system/Clock.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

// Lies outside the indexes of the name table in toOfferId(), so it cannot be mistaken for a listed
// offer.
constexpr int UNKNOWN_OFFER = 99;

bool g_videosEnabled = false;
std::map<int, bool> g_offers;
std::map<int, std::string> g_rewards;

std::string remainingKey(int offerId) {
    return "videoADremaining_" + std::to_string(offerId);
}

std::string cycleKey(int offerId) {
    return "videoADcycle_" + std::to_string(offerId);
}

} // namespace

void VideoADsUtil::clear() {
    g_offers.clear();
    g_rewards.clear();
}

void VideoADsUtil::setVideoADs(bool enabled) {
    g_videosEnabled = enabled;
}

bool VideoADsUtil::getVideoADs() {
    return g_videosEnabled;
}

void VideoADsUtil::setVideoADsOffer(bool enabled, int offerId) {
    g_offers.emplace(offerId, enabled);
}

bool VideoADsUtil::getVideoADsOffer(int offerId) {
    return g_offers[offerId];
}

void VideoADsUtil::setVideoADsReward(int offerId, const std::string& reward) {
    g_rewards.emplace(offerId, reward);
}

std::string VideoADsUtil::getVideoADsReward(int offerId) {
    return g_rewards[offerId];
}

void VideoADsUtil::setVideoADsRemaining(int count, int offerId) {
    engine::KeyValueStore::getInstance()->set(remainingKey(offerId), count);
}

int VideoADsUtil::getVideoADsRemaining(int offerId) {
    return engine::KeyValueStore::getInstance()->getInt(remainingKey(offerId));
}

void VideoADsUtil::setVideoADsCycle(int offerId, const std::string& cycle) {
    engine::KeyValueStore::getInstance()->set(cycleKey(offerId), cycle);
}

std::string VideoADsUtil::getVideoADsCycle(int offerId) {
    return engine::KeyValueStore::getInstance()->getString(cycleKey(offerId));
}

std::string VideoADsUtil::getUTCToday() {
    const std::time_t now = sys::Clock::unixSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local)};
}

bool VideoADsUtil::getVideoADsEligible(int offerId) {
    // Both switches are tested first, so the store is not read for an offer that is off.
    return getVideoADs() && getVideoADsOffer(offerId) &&
           (getVideoADsCycle(offerId) != getUTCToday() || getVideoADsRemaining(offerId) != 0);
}

// The position in the table is the offer id: "GET_GEMS" gives 2. Append new names at the end,
// since reordering changes the ids and any store keys built from them.
int VideoADsUtil::toOfferId(const std::string& offerName) {
    static constexpr std::array OFFERS = {"GET_BATTLE_ENERGY", "INSUFFICIENT_FUNDS", "GET_GEMS", "GET_COINS"};
    const auto offer = std::ranges::find(OFFERS, offerName);
    return offer == OFFERS.end() ? UNKNOWN_OFFER : static_cast<int>(offer - OFFERS.begin());
}
