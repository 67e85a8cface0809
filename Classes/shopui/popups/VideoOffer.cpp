/*
 * Checks for, opens and describes the rewarded video, turning offer names into the ids that the ad
 * calls need.
 */
#include "shopui/popups/VideoOffer.h"

#include "liveops/VideoADsUtil.h"
#include "server/ServerAPI.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"

bool VideoOffer::refreshEligibility(const std::string& offer) {
    const int id = VideoADsUtil::toOfferId(offer);
    // Has to precede the eligibility check, which would otherwise answer without this refresh.
    ServerAPI::ADInfo().getVideoADinfo(id);
    return VideoADsUtil::getVideoADsEligible(id);
}

void VideoOffer::show(const PopupCallable* caller, const std::string& offer) {
    ZVApp::layerManager()->showPopupNotification(caller, Popup::Type::VideoAds, {}, engine::Value(offer));
}

ProductInfo VideoOffer::product() {
    ProductInfo video;
    video.productId = PRODUCT_ID;
    video.priceText = "FREE";
    video.amount = 1;
    return video;
}
