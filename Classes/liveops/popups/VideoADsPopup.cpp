/*
 * Runs a rewarded video offer from its name to the credited reward. initializeAttributes() hands
 * the name to initUI(), which asks the server, reads the reward and shows either the offer or the
 * notice that there is no video. playVideo() starts the ad, and its end status leads through
 * statusChanged() to the reward or back to the notice. The reward's kind and amount are shared by
 * the texts, the icons, the crediting and the analytics, so setReward() has to run before them.
 */
#include "liveops/popups/VideoADsPopup.h"

#include "data/PlayerData.h"
#include "liveops/AnalyticsEvent.h"
#include "liveops/VideoADsUtil.h"
#include "liveops/VungleManager.h"
#include "rurered/RUReredManager.h"
#include "server/ServerAPI.h"
#include "shell/popups/PopupFactory.h"
#include "shell/util/Utils.h"
#include "shop/CurrencyTransactionData.h"

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::VideoAds, &VideoADsPopup::createCCB);

constexpr int CLOSED = 1;
constexpr const char* COINS = "COINS";
constexpr const char* GEMS = "GEMS";
constexpr const char* ENERGY = "ENERGY";
/// The one offer that comes unasked, and so can be switched off.
constexpr const char* PROMOTED_OFFER = "GET_COINS";
// Credited when the kind is none of the three above, whatever amount came with it.
constexpr int ENERGY_FOR_UNKNOWN_KIND = 2;
/// The height that the box to tick takes between the offer's words and its buttons.
constexpr float CHECKBOX_ROOM = 50;

PlayerData& player() {
    return *ZVApp::playerData();
}

} // namespace

// Kinds other than coins and gems, an empty one included, are shown as ENERGY.
std::string VideoADsPopup::toDispString(const std::string& kind) {
    return kind == COINS || kind == GEMS ? kind : ENERGY;
}

void VideoADsPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    getButtons().finalize();
    m_noButton->enableExitOnBackButton();
    m_afterVideoCloseButton->enableExitOnBackButton();
    m_noVideoCloseButton->enableExitOnBackButton();
    // A visible tick means that the video popups are switched off.
    m_tick->setVisible(player().getDisableVideoPopups());
}

void VideoADsPopup::initializeAttributes(const Value& attribute) {
    // An attribute that is not a string leaves the popup without an offer: initUI() does not run.
    if (attribute.isString())
        initUI(attribute.asString());
}

void VideoADsPopup::initUI(const std::string& offerName) {
    m_offerName = offerName;
    const bool available = getInfoFromServer(offerName);
    // Has to come before statusChanged(): the panes print the reward, and report() picks its event
    // by the kind.
    setReward(offerName);
    statusChanged(available ? Status::Offer : Status::NoVideo);
    // Shifts positions relative to where they stand, so it may run only once for a popup; a second
    // run would move the buttons another 50.
    if (m_offerName != PROMOTED_OFFER)
        closeUpOverTheCheckbox();
    if (m_rewardKind == COINS)
        report("Offer");
}

bool VideoADsPopup::getInfoFromServer(const std::string& offerName) {
    return ServerAPI::ADInfo().getVideoADinfo(VideoADsUtil::toOfferId(offerName));
}

void VideoADsPopup::setReward(const std::string& offerName) {
    m_offerId = VideoADsUtil::toOfferId(offerName);
    std::string amount;
    // Splits the reward at the underscore: GEMS_2 gives the kind GEMS and the amount 2.
    Utils::stripComponents(VideoADsUtil::getVideoADsReward(m_offerId), '_', {&m_rewardKind, &amount});
    m_rewardAmount = Value(amount).asInt();
}

// Shows one pane and fills it. Status::AfterVideo also credits the reward through
// showAfterVideo(), so it must be entered only once for each finished video.
void VideoADsPopup::statusChanged(Status status) {
    m_offerPane->setVisible(status == Status::Offer);
    m_noVideoPane->setVisible(status == Status::NoVideo);
    m_afterVideoPane->setVisible(status == Status::AfterVideo);
    m_checkbox->setVisible(m_offerName == PROMOTED_OFFER);
    switch (status) {
    case Status::Offer:
        return showOffer();
    case Status::NoVideo:
        return showNoVideo();
    case Status::AfterVideo:
        return showAfterVideo();
    }
}

void VideoADsPopup::closeUpOverTheCheckbox() {
    Node* buttons = m_yesButton->getParent();
    if (!buttons || !m_offerPanel)
        return;
    // Say the panel is 300 high, anchored in its middle at 0. It becomes 250 high at 25, so its
    // top stays at 150 and its bottom rises from -150 to -100. Moving the whole pane down by 25
    // then centres it, from -125 to 125.
    buttons->setPositionY(buttons->getPositionY() + CHECKBOX_ROOM);
    const Size panel = m_offerPanel->getContentSize();
    m_offerPanel->setContentSize({panel.width, panel.height - CHECKBOX_ROOM});
    m_offerPanel->setPositionY(m_offerPanel->getPositionY() + CHECKBOX_ROOM / 2);
    // The panel keeps its middle on the popup's.
    m_offerPane->setPositionY(m_offerPane->getPositionY() - CHECKBOX_ROOM / 2);
}

std::string VideoADsPopup::rewardText() const {
    // One gem or coin is named in the singular: "1 GEM", not "1 GEMS".
    const std::string many = toDispString(m_rewardKind);
    // Energy has no plural. For the others the last letter is cut, so COINS becomes COIN.
    const std::string one = many == ENERGY ? many : many.substr(0, many.size() - 1);
    return Utils::countOf(m_rewardAmount, one, many);
}

void VideoADsPopup::showOffer() {
    m_offerTitle->setString(ZVApp::stringForKey("video_header") + m_rewardKind);
    m_offerFirstLine->setString(ZVApp::stringForKey("video_body1"));
    m_offerSecondLine->setString(ZVApp::stringForKey("video_body2") + rewardText() + "?");
    m_checkboxLabel->setString(ZVApp::stringForKey("video_checkbox"));
    // Exactly one icon shows, because a kind that is neither gems nor coins counts as energy.
    m_gemIcon->setVisible(m_rewardKind == GEMS);
    m_coinIcon->setVisible(m_rewardKind == COINS);
    m_energyIcon->setVisible(toDispString(m_rewardKind) == ENERGY);
}

void VideoADsPopup::showNoVideo() {
    m_noVideoHeader->setString(ZVApp::stringForKey("no_video_header"));
    m_noVideoFooter->setString(ZVApp::stringForKey("no_video_footer"));
    m_noVideoFooter->setAlignment(TextHAlignment::Center);
    report("Unavailable");
}

void VideoADsPopup::showAfterVideo() {
    // Picks the verb to match rewardText(): "is 1 GEM", "are 5 COINS", but "is 5 ENERGY".
    const bool singular = m_rewardAmount <= 1 || m_rewardKind == ENERGY;
    m_afterVideoHeader->setString(ZVApp::stringForKey("after_video_header"));
    m_afterVideoBody->setString(ZVApp::stringForKey("after_video_body1") + (singular ? "is " : "are ") + rewardText() +
                                ZVApp::stringForKey("after_video_body2"));
    getReward();
}

// Credits on each call, with no guard of its own against a second one.
void VideoADsPopup::getReward() {
    const char* icon = "icon_energy.png";
    if (m_rewardKind == COINS) {
        icon = "prize_100_coin.png";
        player().addSoftCurrency(m_rewardAmount);
    } else if (m_rewardKind == GEMS) {
        icon = "currency_hc_lg.png";
        addGems();
    } else {
        player().addEnergyCount(m_rewardKind == ENERGY ? m_rewardAmount : ENERGY_FOR_UNKNOWN_KIND);
    }
    m_rewardIcon->addChild(Sprite::createWithSpriteFrameName(icon));
    report("Success", m_rewardAmount);
    player().saveDataRemoteAsync();
    // The view has been spent on the server, so the reward must not be lost with the process.
    player().saveDataLocal();
}

void VideoADsPopup::addGems() const {
    // Taken before addHardCurrency() runs inside the record below, or prevBalance would already
    // contain the reward.
    const int before = player().getActualHardCurrency();
    ZVApp::currencyTransactionData()->record({.virtualCurrencyType = VirtualCurrencyType::gems,
                                              .transactionType = CurrencyTransactionType::earned,
                                              .amount = m_rewardAmount,
                                              .prevBalance = before,
                                              .newBalance = player().addHardCurrency(m_rewardAmount),
                                              .source = "Video_ADs : offerID:" + std::to_string(m_offerId)});
}

// The step completes the event's name: "Offer" for coins sends SC_WatchAdOffer, "Confirm" for
// energy sends Energy_WatchAdConfirm. Gems send nothing.
void VideoADsPopup::report(const std::string& step, int value) const {
    if (m_rewardKind == COINS) {
        AnalyticsEvent("SC_WatchAd" + step)
            .levelMaxZone()
            .value(value)
            .funnel("Economy", "Ads_Coins")
            .with("Zone_ID", player().getMaxZone())
            .with("Battle_ID", player().getCurrentBattleId())
            .send();
    } else if (m_rewardKind == ENERGY) {
        AnalyticsEvent("Energy_WatchAd" + step).levelZone().value(value).funnel("Energy").withZoneAndBattle().send();
    }
}

void VideoADsPopup::playVideo() {
    report("Confirm");
    const auto onEnd = guarded(this, [this](VungleManager::Status end) {
        statusChanged(end == VungleManager::Status::Finished ? Status::AfterVideo : Status::NoVideo);
    });
    // The view is spent as soon as playAd() accepts, whatever status the video ends with. If it
    // refuses, the count and the server stay untouched.
    if (VungleManager::playAd(true, onEnd, m_offerId)) {
        // The count cannot fall below zero: 3 becomes 2, while 0 is raised to 1 and ends at 0.
        VideoADsUtil::setVideoADsRemaining(std::max(VideoADsUtil::getVideoADsRemaining(m_offerId), 1) - 1, m_offerId);
        ServerAPI::ADInfo().setRewarded(m_offerId);
    }
    player().saveDataLocal();
}

void VideoADsPopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender == m_yesButton) {
        playVideo();
    } else if (sender == m_checkboxButton) {
        // The tick changes the player data here without a save; No and playVideo() both call
        // saveDataLocal() later.
        player().setDisableVideoPopups(!player().getDisableVideoPopups());
        m_tick->setVisible(player().getDisableVideoPopups());
    } else {
        // Shared by No and the close buttons of the other two panes.
        if (sender == m_noButton)
            player().saveDataLocal();
        doCallback(CLOSED);
        RUReredManager::getInstance()->play("se_menu_collapse");
    }
}
