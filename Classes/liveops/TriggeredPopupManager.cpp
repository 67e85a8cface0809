/*
 * Runs a sequence of promotional popups for a placement, one at a time. Each kind is tested
 * against its configuration and its history, then against conditions of its own, and is either
 * opened or skipped. Both ways lead to popupDone, which moves to the next kind or ends the
 * sequence, so every show method must end in one result. The configuration's due time and the
 * history are static, while the index, the current item and the callback belong to the running
 * sequence. Some kinds wait for a server answer before they decide.
 */
#include "liveops/TriggeredPopupManager.h"

#include "data/PlayerData.h"
#include "engine/core/Scheduler.h"
#include "liveops/GiftManager.h"
#include "liveops/VideoADsUtil.h"
#include "map/hud/HUDLayer.h"
#include "shell/AndroidUtil.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shop/ShopManager.h"
#include "social/Request.h"
#include "social/ZVSocial.h"
#include "system/Clock.h"

#include <iostream>
#include <utility>

namespace {

/// The result of a popup whose offer the player took.
constexpr int ACCEPTED = 1;
constexpr int FIRST_ZONE_FOR_PUSH = 5;
constexpr int FIRST_ZONE_FOR_RATING = 6;
constexpr int FIRST_ZONE_FOR_SECURING = 6;
constexpr const char* VIDEO_OFFER = "GET_COINS";
constexpr int VIDEO_VIEWS = 5;

PlayerData& player() {
    return *ZVApp::playerData();
}

LayerManager& screens() {
    return *ZVApp::layerManager();
}

bool isFacebookLoggedIn() {
    return ZVSocial::getInstance()->isLoggedIn();
}

// True if at least one friend is left after the filter and the request dialog may open. The filter
// works on a local copy of the ids.
bool canSendBonusCards() {
    Request::Ids friends = ZVSocial::getInstance()->getAppFriendFacebookIds();
    const Request request;
    request.removeInvalidIdsForBonusCardSending(&friends);
    return !friends.empty() && request.shouldDialogOpen();
}

// On the world map the bonus waits up to LeaveVillage and again during the two shop steps, on the
// zone map only up to LeaveVillage. On other layers the tutorial does not hold it back.
bool tutorialHoldsBackDailyBonus() {
    using enum ZVTutorial::Sequence;
    const ZVTutorial::Sequence sequence = player().getCurrentTutorialSequence();
    if (screens().isTopLayer(ZVLayerType::WorldMap))
        return sequence <= LeaveVillage || sequence == OpenFirstShop || sequence == OpenSecondShop;
    return screens().isTopLayer(ZVLayerType::ZoneMap) && sequence <= LeaveVillage;
}

} // namespace

void TriggeredPopupManager::startTriggeredPopupSequence(Placement placement, const Callback& done) {
    screens().resynchronizeCallable(this);
    m_doneCallback = done;
    // Remembered so that request can tell later whether the screen that started the sequence is
    // still there.
    m_screen = screens().peekTopLayer();
    m_isInTriggeredPopupFlow = true;
    m_currentPlacement = placement;
    m_currentItemIndex = 0;
    screens().showLoading(true, false, false);

    // With an outdated configuration the sequence stops here after asking for a new one, as the
    // kinds must not be picked from the old one. In the very second of the update time the old one
    // still counts.
    if (s_nextUpdateTime < sys::Clock::unixSeconds()) {
        screens().updateLoadingText(ZVApp::stringForKey("loading_updating_triggered_config"));
        refreshDataAsync(true);
        return;
    }
    setPopupItemsForPlacement(placement);
    showNextPopup();
}

void TriggeredPopupManager::showNextPopup() {
    // Covers the end of the list, an empty list, and the negative index that means no sequence is
    // running.
    if (m_currentItemIndex < 0 || m_currentItemIndex >= std::ssize(m_placementItems)) {
        screens().hideLoading();
        return finishTriggeredPopupSequence();
    }
    m_currentItem = m_placementItems[m_currentItemIndex];
    // Cleared for each item, so that the result of a skipped one is not taken for that of the
    // popup before it.
    m_popupShown = false;
    if (!checkStandardCondition())
        return skip();
    screens().hideLoading();
    showCurrentItem();
}

// A kind without history may be shown at once. With history, a one-time kind is barred if it was
// shown already, and other kinds depend on whether they are ready again.
bool TriggeredPopupManager::checkStandardCondition() {
    if (!m_currentItem.enabled)
        return false;
    if (!checkItemDataExist(m_currentItem.type, &s_triggeredPopupItemData))
        return true;
    return m_currentItem.oneTime ? !checkPopupIsAlreadyShown(m_currentItem.type)
                                 : checkPopupIsReadyToShow(m_currentItem.type);
}

void TriggeredPopupManager::showCurrentItem() {
    using enum TriggeredPopupType;
    switch (m_currentItem.type) {
    case News:
        return showPlayHavenPopup(PlacementAppLoadNews);
    case TargetSale:
        return showPlayHavenPopup(PlacementTargetedSale);
    case GeneralSale:
        return showPlayHavenPopup(PlacementGeneralSale);
    case FBLoginIncentive:
        return showFBLoginIncentivePopup();
    case Invite:
        return showFBInvitePopup();
    case PushNotificationIncentive:
        return showPushNotificationIncentivePopup();
    case RateMe:
        return showRateMePopup();
    case BonusCardRequest:
        return showDailyRequestPopup();
    case DailyBonus:
        return showDailyBonusPopup();
    case Offer:
        return showVideoAdPopup();
    // Both kinds open the same popup but keep separate histories, because those go by the item's
    // type.
    case InfiniteEnergyUpsellSale:
    case InfiniteEnergyUpsell:
        return showInfiniteEnergyUpsellPopup();
    case TowerChallengeUnlocked:
        return showTowerChallengeUnlockedPopup();
    case SecureGuestAccountPopup:
        return showSecureGuestAccountPopup();
    // Kinds without a popup here, such as OneTimeOffer, are passed over and do not end the
    // sequence.
    default:
        return skip();
    }
}

// The common exit of the show methods. The flag is set before the request, so that popupDone
// counts the showing even if the result comes at once, and request takes it back if the popup does
// not open.
void TriggeredPopupManager::openIf(bool wanted, Popup::Type popup, const engine::Value& attribute) {
    if (!wanted)
        return skip();
    m_popupShown = true;
    request(popup, attribute);
}

void TriggeredPopupManager::request(Popup::Type popup, const engine::Value& attribute) {
    if (screens().showPopupNotification(
            this, popup, [this](int result) { popupDone(result); }, attribute))
        return;
    // The screen has changed while the sequence waited, so no result will come.
    m_popupShown = false;
    // A replaced screen lives on while it fades out.
    const ZVLayer* top = screens().peekTopLayer();
    // The callback is kept if the starting screen is still on top or the top layer is a stacked
    // one. Otherwise it is dropped, since it would act for a screen that has been replaced.
    if (!m_screen || !top || (top != m_screen && !top->getStacked()))
        m_doneCallback = nullptr;
    finishTriggeredPopupSequence();
}

// Goes through popupDone like a real result, but with the flag cleared, so no showing is counted
// and showNext is not read.
void TriggeredPopupManager::skip() {
    m_popupShown = false;
    popupDone(Popup::NO_CHOICE);
}

void TriggeredPopupManager::showPlayHavenPopup(PlayHavenPlacement placement) {
    // Three kinds share one popup type, so the placement is what tells them apart and has to be
    // set before the popup opens.
    m_currentPlayHavenPlacement = placement;
    openIf(player().hasTriggeredPopupEnabled() && !AndroidUtil::isLoggingIntoGpgs, Popup::Type::PlayHaven);
}

void TriggeredPopupManager::showFBLoginIncentivePopup() {
    // The answer uses this manager, so it must still exist when the answer arrives. The player's
    // state is read then and not when the question is asked.
    ServerAPI::Account().getLinkedFacebookIdAsync([this](const std::string& linkedId, ServerAPI::Account::ErrorCode) {
        const bool isNewToFacebook = linkedId.empty() && !isFacebookLoggedIn();
        const bool rewardWaits = player().getFBLoginRewarded() == PlayerData::LoginRewardOffered;
        openIf((isNewToFacebook || rewardWaits) && player().hasTriggeredPopupEnabled(), Popup::Type::FBLoginIncentive);
    });
}

void TriggeredPopupManager::showFBInvitePopup() {
    openIf(isFacebookLoggedIn() && player().hasTriggeredPopupEnabled(), Popup::Type::FBInvite);
}

void TriggeredPopupManager::showPushNotificationIncentivePopup() {
    openIf(!player().getPushGemsAvailable() && player().getMaxZone() >= FIRST_ZONE_FOR_PUSH, Popup::Type::PushEnable);
}

void TriggeredPopupManager::showRateMePopup() {
    openIf(player().getMaxZone() >= FIRST_ZONE_FOR_RATING, Popup::Type::Rating);
}

void TriggeredPopupManager::showDailyRequestPopup() {
    openIf(player().hasTriggeredPopupEnabled() && !screens().isPopupCurrentlyShown(Popup::Type::DailyRequest) &&
               isFacebookLoggedIn() && canSendBonusCards(),
           Popup::Type::DailyRequest);
}

void TriggeredPopupManager::showVideoAdPopup() {
    const int offer = VideoADsUtil::toOfferId(VIDEO_OFFER);
    VideoADsUtil::setVideoADsRemaining(VIDEO_VIEWS, offer);
    ServerAPI::ADInfo().getVideoADinfo(offer);
    if (player().getDisableVideoPopups() || !VideoADsUtil::getVideoADsEligible(offer))
        return skip();
    // Not counted as a showing: the server limits the views.
    request(Popup::Type::VideoAds, VIDEO_OFFER);
}

void TriggeredPopupManager::showInfiniteEnergyUpsellPopup() {
    openIf(ZVApp::getShopManager()->getInAppPurchaseAvailable() && !player().getInfiniteEnergyAvailable() &&
               player().hasTriggeredPopupEnabled(),
           Popup::Type::InfiniteEnergyUpsell);
}

void TriggeredPopupManager::showTowerChallengeUnlockedPopup() {
    const int state = player().getTowerUnlockedState();
    if (state == 0)
        return skip();
    // The popup gets the state as it was. Clearing it afterwards makes later tries skip this kind
    // until a new state is set.
    openIf(true, Popup::Type::TowerUpdate, state);
    player().setTowerUnlockedState(0);
}

void TriggeredPopupManager::showSecureGuestAccountPopup() {
    const bool hasMuchToLose = player().getMaxZone() >= FIRST_ZONE_FOR_SECURING || player().getDidIAP();
    // Set before opening in case the result comes during the call. If the popup is not wanted or
    // does not open, skip clears it again.
    m_popupShown = true;
    if (!hasMuchToLose || !screens().showSecureGuestAccountPopup([this](int result) { popupDone(result); }))
        skip();
}

void TriggeredPopupManager::showDailyBonusPopup() {
    // The bonus counts as claimed only until its time stamp. From that second on the server is
    // asked again, even if the checked flag is still set.
    const bool claimed =
        player().getDailyBonusChecked() && sys::Clock::unixSeconds() < player().getDailyBonusTimeStamp();
    if (claimed || tutorialHoldsBackDailyBonus())
        return skip();
    checkDailyBonusStatus();
}

void TriggeredPopupManager::checkDailyBonusStatus() {
    ServerAPI::DailyBonus().getDailyBonusStatusAsync(
        [this](const ServerAPI::DailyBonus::DailyBonusStatus& status, int errorCode) {
            player().setDailyBonusChecked(true);
            // The status is captured by value, because the reference may not outlive this callback
            // while the posted work runs later.
            engine::postToEngineThread([this, errorCode, status] { processDailyBonusStatus(errorCode, status); });
        });
}

// On success nothing is opened here, only the data is handed over. The popup is opened by
// processDailyBonusItem, which a refusal or an error calls with false so that the sequence moves
// on.
void TriggeredPopupManager::processDailyBonusStatus(int errorCode,
                                                    const ServerAPI::DailyBonus::DailyBonusStatus& status) {
    if (errorCode == ServerAPI::Error::None && status.rewardOK)
        ZVApp::getGiftManager()->setDailyBonusData(status);
    else
        processDailyBonusItem(false);
}

void TriggeredPopupManager::processDailyBonusItem(bool show) {
    screens().hideLoading();
    openIf(show, Popup::Type::DailyBonus);
}

// Takes the result of a shown popup and of a skipped one. If the first kind is skipped and the
// second is shown with showNext off, the sequence ends there and a third is not tried. Skipped
// kinds leave m_continueFlow as it was.
void TriggeredPopupManager::popupDone(int result) {
    screens().hideLoading();
    if (m_popupShown) {
        // The sequence was reset while its popup was open, so the result is not counted and leads
        // to no further popup.
        if (m_currentItemIndex < 0)
            return finishTriggeredPopupSequence();
        m_continueFlow = m_currentItem.showNext;
        // Counted before the choice is followed, because that may finish the sequence, which
        // writes the history to the file.
        resetShowDelayAndCountUpItemData(m_currentItem.type, &s_triggeredPopupItemData);
        if (followChoice(result))
            return;
    }
    if (!m_continueFlow)
        return finishTriggeredPopupSequence();
    ++m_currentItemIndex;
    showNextPopup();
}

// Returns true if the choice has ended the sequence, in which case popupDone must not touch it any
// more. Results other than ACCEPTED, and accepted kinds that need no special step, return false
// and let the flow go on.
bool TriggeredPopupManager::followChoice(int result) {
    using enum TriggeredPopupType;
    const TriggeredPopupType type = m_currentItem.type;
    if (type == News || type == TargetSale || type == GeneralSale)
        m_currentPlayHavenPlacement = PlacementNone;
    if (result != ACCEPTED)
        return false;

    switch (type) {
    case News:
        // The sequence ends before the link is followed, because the link may open a popup of its
        // own. The exchange empties the stored link, so it is followed only once.
        finishTriggeredPopupSequence();
        if (!m_currentPlayHavenDeeplink.empty())
            PlayHavenManager().processDeeplink(std::exchange(m_currentPlayHavenDeeplink, {}));
        return true;
    case TargetSale:
    case GeneralSale:
        finishTriggeredPopupSequence();
        return true;
    case TowerChallengeUnlocked:
        // The screen is about to be replaced by the tower, so the flow ends without calling back
        // the one who started it.
        terminateFlow();
        screens().replaceWithLayer(ZVLayerType::Tower);
        return true;
    case SecureGuestAccountPopup:
        std::cout << "TERMINATE triggered popup sequence sicne a user started other flow in the showing popup. \n";
        finishTriggeredPopupSequence();
        return true;
    default:
        return false;
    }
}

// Leaves the done callback to its callers, which treat it differently. m_continueFlow has to be
// true again, or the next sequence would end at its first skipped kind.
void TriggeredPopupManager::resetSequence() {
    m_isInTriggeredPopupFlow = false;
    m_currentItemIndex = NO_SEQUENCE;
    m_continueFlow = true;
    m_placementItems.clear();
}

// The callback is taken out before it is called, so finishing twice calls it once, and a sequence
// started from inside it can store a callback that is not wiped afterwards.
void TriggeredPopupManager::finishTriggeredPopupSequence() {
    resetSequence();
    saveItemDataToLocalFile(m_itemDataFilePath, s_triggeredPopupItemData);
    // Last, because the caller may start the next sequence.
    if (const Callback done = std::exchange(m_doneCallback, nullptr))
        done(false);
}

// Ends the flow from outside or for a change of screen. Unlike finishTriggeredPopupSequence it
// does not write the history file, and the starter is not called back. The HUD may be absent.
void TriggeredPopupManager::terminateFlow() {
    screens().terminatePopupNotification();
    if (HUDLayer* hud = screens().getHUD())
        hud->setTopMostBlockerEnabled(false, 0, 0);
    m_doneCallback = nullptr;
    resetSequence();
}
