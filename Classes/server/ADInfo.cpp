#include "server/ADInfo.h"

#include "liveops/VideoADsUtil.h"
#include "server/ServerPackage.h"

namespace ServerAPI {

namespace {

constexpr int REMAINING_UNKNOWN = -99;
constexpr int DEFAULT_AMOUNT = 2;
constexpr int DEFAULT_REMAINING = 1;

ServerPackage offerRequest(int offerId) {
    int remaining = VideoADsUtil::getVideoADsRemaining(offerId);
    std::string cycle = VideoADsUtil::getVideoADsCycle(offerId);
    if (cycle.empty()) {
        cycle = VideoADsUtil::getUTCToday();
        remaining = REMAINING_UNKNOWN;
        VideoADsUtil::setVideoADsCycle(offerId, cycle);
        VideoADsUtil::setVideoADsRemaining(remaining, offerId);
    }
    return ServerPackage("ADInfo.getOffer", {{"offerId", offerId}, {"l_remaining", remaining}, {"l_lastDate", cycle}});
}

/// Returns whether the offer is available.
bool storeOffer(int offerId, const engine::JsonDictionary& offer) {
    const std::string amount = std::to_string(offer.getInt("amount", DEFAULT_AMOUNT));
    const bool available = offer.getBool("isAvailable");
    VideoADsUtil::setVideoADsReward(offerId, offer.getString("rewardType") + "_" + amount);
    VideoADsUtil::setVideoADsOffer(available, offerId);
    VideoADsUtil::setVideoADsRemaining(offer.getInt("remaining", DEFAULT_REMAINING), offerId);
    VideoADsUtil::setVideoADsCycle(offerId, offer.getString("utc"));
    return available;
}

} // namespace

bool ADInfo::getVideoADinfo(int offerId) {
    const ServerPackage answer = call(offerRequest(offerId), WITH_TOKEN);
    if (answer.hasError()) {
        VideoADsUtil::setVideoADs(false);
        VideoADsUtil::setVideoADsReward(offerId, "SOME_ERROR");
        VideoADsUtil::setVideoADsOffer(false, offerId);
        return false;
    }

    VideoADsUtil::clear();
    const bool activated = answer.response.getBool("isActivated");
    VideoADsUtil::setVideoADs(activated);
    if (!answer.response.contains("offerId")) {
        return activated;
    }
    const bool available = storeOffer(offerId, answer.response);
    return activated && available;
}

void ADInfo::setRewarded(int offerId) {
    call(ServerPackage("ADInfo.setRewarded", {{"offerId", offerId}}), WITH_TOKEN);
}

} // namespace ServerAPI
