#pragma once

#include <string>

/// What the server has said about each rewarded-video offer.
class VideoADsUtil {
public:
    /// Empties the offer and reward tables.
    static void clear();
    static void setVideoADs(bool enabled);
    static bool getVideoADs();
    /// This and the reward keep the first value stored for an offer until clear().
    static void setVideoADsOffer(bool enabled, int offerId);
    static bool getVideoADsOffer(int offerId);
    static void setVideoADsReward(int offerId, const std::string& reward);
    static std::string getVideoADsReward(int offerId);
    static void setVideoADsRemaining(int count, int offerId);
    static int getVideoADsRemaining(int offerId);
    static void setVideoADsCycle(int offerId, const std::string& cycle);
    static std::string getVideoADsCycle(int offerId);
    static std::string getUTCToday();
    static bool getVideoADsEligible(int offerId);
    static int toOfferId(const std::string& offerName);
};
