/*
 * Registers the gallery's live event exhibits: daily bonus, video offers, bonus cards, push
 * notifications, rating, news and a sale. Each pairs a name under liveops/ with a function that
 * drives a Session until the wanted screen is up. What a popup depends on, such as the cached
 * cards, the current placement or the push registration, is set up before the popup is opened.
 */
#include "drive/Gallery.h"
#include "drive/Social.h"
#include "java/Bridge.h"
#include "liveops/PushNotificationManager.h"
#include "liveops/TriggeredPopupManager.h"
#include "shell/AndroidUtil.h"
#include "shell/Exports.h"
#include "shell/ZVApp.h"
#include "social/Request.h"
#include "social/ZVSocial.h"
#include "system/Clock.h"

namespace drive {
namespace {

// In seconds, the unit that unixSeconds() counts in when card expiry times are built from these.
constexpr int HOUR = 60 * 60;
constexpr int DAY = 24 * HOUR;

// Waits for the header, so that taps sent next find the popup already up.
void openDailyBonus(Session& game) {
    ZVApp::getTriggeredPopupManager()->startTriggeredPopupSequence(TriggeredPopupManager::Placement::OnZoneMapResume);
    game.until("prizeHeaderLabel");
}

/// The bonus of that day of the series, after those taps.
Exhibit dailyBonus(const std::string& name, int day, const std::vector<std::string>& taps, double settleSeconds,
                   int daysBetween = 1) {
    // Captured by copy, because the function runs after dailyBonus has returned.
    const auto show = [=](Session& game) {
        // Plays through the earlier days for real: for day 4 it claims three bonuses and skips the
        // clock three times, then opens the fourth and leaves it to the taps.
        for (int earlier = 1; earlier < day; ++earlier) {
            openDailyBonus(game);
            game.tap("Claim");
            game.tap("OK");
            // The claimed popup has to be gone before the clock moves and the next one opens.
            game.untilGone("mainButton");
            game.wait(1);
            // With daysBetween at 3 the clock jumps 259200 seconds, so the next bonus is opened
            // with days missed in between.
            game.skip(daysBetween * DAY);
        }
        openDailyBonus(game);
        for (const std::string& target : taps)
            game.tap(target);
    };
    return {"liveops/" + name, show, Profile::Middle, settleSeconds};
}

Exhibit popup(const std::string& name, Popup::Type type, const engine::Value& attribute = {}) {
    return {"liveops/" + name, [=](Session& game) { showPopup(game, type, attribute); }};
}

void showVideoReward(Session& game) {
    showPopup(game, Popup::Type::VideoAds, "GET_COINS");
    game.tap("m_yesButton");
    game.until("after_video_body_label");
}

void showPushRewarded(Session& game) {
    showPopup(game, Popup::Type::PushEnable);
    game.tap("YES!");
}

void showPushDisabled(Session& game) {
    // Has to be defined before YES! is tapped: the handler answers a registration request itself,
    // by calling the native callback directly.
    java::defineMethod(AndroidUtil::getAppMainActivityName(), "requestRegistrationId",
                       [] { Java_jp_dravik_zvkrealm_ZVKActivity_notifyDeviceIdToCPP(nullptr, nullptr, ""); });
    showPushRewarded(game);
}

void showPushClaim(Session& game) {
    PushNotificationManager().registerForServerPushNotifications();
    game.wait(1);
    showPopup(game, Popup::Type::PushEnable);
}

// Cards from the friends of a signed-in player, who show with their names and portraits.
void showBonusCards(Session& game) {
    // The login comes first because the senders are taken from the friends list, which must not be
    // empty: its size is the divisor below.
    logInWithFriends(game);
    const std::vector<FBBasicUserData> friends = ZVSocial::getInstance()->getAppFriends();
    const auto now = static_cast<int>(sys::Clock::unixSeconds());
    Request::Records cards;
    // Five cards with ids 1 to 5, the last two expiring at the very second read above. Senders
    // repeat in turn: with two friends they go first, second, first, second, first.
    for (const int secondsLeft : {3 * DAY, DAY, HOUR, 0, 0}) {
        const std::string id = std::to_string(cards.size() + 1);
        const std::string& sender = friends[cards.size() % friends.size()].id;
        cards.push_back({.requestId = id, .facebookId = sender, .expirationTime = now + secondsLeft});
    }
    // Written before the popup opens, so that the cards are there for it to list.
    Request::writeReceivedItemsCache(cards);
    showPopup(game, Popup::Type::BonusCard);
    game.tap("Send");
}

void showSale(Session& game) {
    ZVApp::getTriggeredPopupManager()->setCurrentPlayHavenPlacement(PlacementGeneralSale);
    showPopup(game, Popup::Type::PlayHaven);
}

const Registered<Exhibit> exhibits[] = {
    dailyBonus("daily-1", 1, {}, 1.5),
    dailyBonus("daily-2-tomorrow", 2, {"Claim"}, 3),
    dailyBonus("daily-2-missed", 2, {"Claim"}, 3, 3),
    dailyBonus("daily-4-tomorrow", 4, {"Claim"}, 3),
    dailyBonus("daily-5-cards", 5, {}, 1.5),
    dailyBonus("daily-5-picked", 5, {"card1"}, 4.5),
    dailyBonus("daily-5-prize", 5, {"card1", "Claim"}, 2),
    popup("video-coins", Popup::Type::VideoAds, "GET_COINS"),
    popup("video-energy", Popup::Type::VideoAds, "GET_BATTLE_ENERGY"),
    popup("video-none", Popup::Type::VideoAds, "NO_SUCH_OFFER"),
    Exhibit{"liveops/video-reward", showVideoReward},
    popup("bonus-cards-none", Popup::Type::BonusCard),
    // The list runs on under its foot, which fades it out.
    overlapping(Exhibit{"liveops/bonus-cards", showBonusCards}, {{"", "edge_fade"}}),
    popup("push-offer", Popup::Type::PushEnable),
    Exhibit{"liveops/push-rewarded", showPushRewarded},
    Exhibit{"liveops/push-disabled", showPushDisabled},
    Exhibit{"liveops/push-claim", showPushClaim},
    popup("rating", Popup::Type::Rating),
    popup("congratulations", Popup::Type::Congratulations),
    popup("news", Popup::Type::News),
    Exhibit{"liveops/sale", showSale},
};

} // namespace
} // namespace drive
