/*
 * Shows a login page or a claim page, depending on whether the user is logged in, and pays the
 * gems on claiming. A successful login comes back through fbcallback(), which blocks the buttons,
 * runs the fades and lets animDone() settle the claim page. The reward state in the player data
 * goes from offered to given, and the given state stops both a second payment and a new showing.
 */
#include "social/screens/FBLoginIncentivePopup.h"

#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "liveops/AnalyticsEvent.h"
#include "rurered/RUReredManager.h"
#include "shell/popups/PopupFactory.h"
#include "shell/util/ZVPrint.h"
#include "shop/CurrencyTransactionData.h"
#include "social/ZVSocial.h"

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::FBLoginIncentive, &FBLoginIncentivePopup::createCCB);

constexpr const char* REWARD_SOURCE = "FBLoginIncentivePopup";
constexpr float FADE_TIME = 0.4f;

bool rewardClaimed() {
    return ZVApp::playerData()->getFBLoginRewarded() == PlayerData::LoginRewardGiven;
}

void saveRewardState(PlayerData::LoginReward state) {
    ZVApp::playerData()->setFBLoginRewarded(state);
    ZVApp::playerData()->saveDataLocal();
}

void showWrapped(Label* label, const char* key) {
    // The width from the layout is fixed before the text is set, so that a long translation wraps
    // within it instead of widening the label.
    label->setWidth(label->getContentSize().width);
    label->setAlignment(TextHAlignment::Center);
    label->setString(ZVApp::stringForKey(key));
}

std::string withReward(const char* key) {
    // The translated text is used as a format with one int argument, so 60 appears where it has
    // its %d.
    return ZVPrint::stringWithFormat(ZVApp::stringForKey(key).c_str(), FBLoginIncentivePopup::REWARD_GEMS);
}

void showPage(Node* page, bool shown) {
    page->setVisible(shown);
    page->setOpacity(shown ? OPAQUE : 0);
}

FiniteTimeAction* fadeTo(std::uint8_t opacity) {
    return EaseExponentialInOut::create(FadeTo::create(FADE_TIME, opacity));
}

} // namespace

void FBLoginIncentivePopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_header->setString(ZVApp::stringForKey("play_with_friends"));
    showWrapped(m_message, "fblogin_incentive_message_not_loggedin");
    m_headerLoggedIn->setString(ZVApp::stringForKey("login_successful"));
    showWrapped(m_messageLoggedIn, "fblogin_incentive_message_loggedin");
    m_subMessage1->setString(withReward("fblogin_incentive_sub_message_1"));
    m_subMessage2->setString(ZVApp::stringForKey("fblogin_incentive_sub_message_2"));
    m_subMessage3->setString(withReward("fblogin_incentive_sub_message_3"));
    m_loginButtonLabel->setString(ZVApp::stringForKey("btn_login"));
    m_claimButtonLabel->setString(ZVApp::stringForKey("btn_claim"));
    m_gemAmount->setString(std::to_string(REWARD_GEMS));
    getButtons().finalize();
    m_closeButton->enableExitOnBackButton();
    setPopupState(ZVSocial::getInstance()->isLoggedIn());
}

bool FBLoginIncentivePopup::setupPopup() {
    return !rewardClaimed();
}

void FBLoginIncentivePopup::setPopupState(bool loggedIn) {
    // The check keeps a given reward from being set back to offered, which would let it be claimed
    // again.
    if (loggedIn && !rewardClaimed()) {
        saveRewardState(PlayerData::LoginRewardOffered);
    }
    showPage(m_notLoggedInNode, !loggedIn);
    showPage(m_loggedInNode, loggedIn);
    m_closeButton->setVisible(!loggedIn);
}

void FBLoginIncentivePopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender == m_loginButton) {
        RUReredManager::getInstance()->play("se_decide");
        ZVSocial::getInstance()->loginToFacebook(guarded(this, &FBLoginIncentivePopup::fbcallback),
                                                 ZVSocial::LoginOptions::LoadFriendsAndProgress);
        // Leaves without doCallback(), so the popup stays up for the login's answer.
        return;
    }
    // Asked again here, so that pressing claim twice pays once. The popup closes with SEEN either
    // way.
    if (sender == m_claimButton && !rewardClaimed()) {
        awardGems();
    }
    doCallback(SEEN);
    RUReredManager::getInstance()->play("se_menu_collapse");
}

// A link conflict's dialog may answer true although it has logged the user out.
void FBLoginIncentivePopup::fbcallback(bool success) {
    // After a failed login nothing changes: the buttons still work and the user can try again.
    if (success && ZVSocial::getInstance()->isLoggedIn()) {
        getButtons().setIgnoringTouches(true);
        animateToLoggedInState();
    }
}

void FBLoginIncentivePopup::animateToLoggedInState() {
    // Puts both pages at their starting opacity. Passing false also means that the offered state
    // is not saved until animDone().
    setPopupState(false);
    m_notLoggedInNode->runAction(fadeTo(0));
    m_loggedInNode->runAction(
        Sequence::create(fadeTo(OPAQUE), CallFunc::create(this, &FBLoginIncentivePopup::animDone)));
}

void FBLoginIncentivePopup::animDone() {
    // The matching release for the block set in fbcallback(); without it the claim button would
    // stay dead.
    getButtons().setIgnoringTouches(false);
    setPopupState(true);
}

void FBLoginIncentivePopup::awardGems() {
    // Read before the gems are added, since the transaction record needs the balance from before
    // as well as the new one.
    const int before = ZVApp::playerData()->getActualHardCurrency();
    const int after = ZVApp::playerData()->addHardCurrency(REWARD_GEMS);
    ZVApp::currencyTransactionData()->record({.virtualCurrencyType = VirtualCurrencyType::gems,
                                              .transactionType = CurrencyTransactionType::earned,
                                              .amount = REWARD_GEMS,
                                              .prevBalance = before,
                                              .newBalance = after,
                                              .source = REWARD_SOURCE});
    AnalyticsEvent(REWARD_SOURCE).value(REWARD_GEMS).subtypes("Social", "Facebook").send();
    // Comes last, so that the local save it makes follows both the added gems and the changed
    // state.
    saveRewardState(PlayerData::LoginRewardGiven);
}
