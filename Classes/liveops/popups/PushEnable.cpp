/*
 * Trades the player's consent to push notifications for a one-time gift of gems. Loading picks
 * between an offer and a claim, configureState() dresses the window for the current state, and the
 * main button moves on from there. An accepted offer waits for the registration's answer in
 * updateResult(), which ends in the rewarded or the disabled state. The profile's push gems flag,
 * read by setupPopup() and awardGems(), keeps the gift to one.
 */
#include "liveops/popups/PushEnable.h"

#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "liveops/PushNotificationManager.h"
#include "rurered/RUReredManager.h"
#include "shell/popups/PopupFactory.h"
#include "shop/CurrencyTransactionData.h"

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::PushEnable, &PushEnable::createCCB);

constexpr int TIMED_OUT = 1;
constexpr float LARGE_WINDOW_BUTTON_Y = -114;
constexpr float CLOSE_BUTTON_INSET = 20;

PlayerData& player() {
    return *ZVApp::playerData();
}

void setCentredText(Label* label, const char* text) {
    label->setString(text);
    label->setAlignment(TextHAlignment::Center);
}

} // namespace

void PushEnable::awardGems() {
    // A non-zero flag means that the gems have already been given, not that they are waiting.
    if (player().getPushGemsAvailable())
        return;
    // Read before the record is built, because addHardCurrency() runs while .newBalance is being
    // filled in. With 12 gems, prevBalance is 12 and the call then adds 5.
    const int before = player().getActualHardCurrency();
    ZVApp::currencyTransactionData()->record({.virtualCurrencyType = VirtualCurrencyType::gems,
                                              .transactionType = CurrencyTransactionType::earned,
                                              .amount = REWARD_GEMS,
                                              .prevBalance = before,
                                              .newBalance = player().addHardCurrency(REWARD_GEMS),
                                              .source = "PushEnablePopup"});
    player().setPushGemsAvailable(1);
    // The popup is offered only once, so the reward must not be lost with the process.
    player().saveDataLocal();
}

void PushEnable::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    // Both must hold for a direct claim. If either is missing, the player gets the offer and
    // registers through it.
    const bool registered = PushNotificationManager().isServerPushNotificationEnabled() &&
                            player().getDidRegisterForServerPushNotifications();
    m_state = registered ? StateClaim : StateOffer;
    configureState();
    m_button->enableExitOnBackButton();
    m_closeButton->enableExitOnBackButton();
    getButtons().finalize();
}

bool PushEnable::setupPopup() {
    // True only while the reward is still to be had.
    return !player().getPushGemsAvailable();
}

void PushEnable::setWindowStyle(bool large) {
    m_bgWindow->setSpriteFrame(
        SpriteFrameCache::getInstance()->getSpriteFrameByName(large ? "popup_canvasC.png" : "popup_canvasA.png"));
    m_buttonLayer->setPosition(0, large ? LARGE_WINDOW_BUTTON_Y : 0);
    // Depends on the height of the frame set above, so it has to follow setSpriteFrame(). A
    // background 400 high puts the button at 400 / 2 - 20 = 180.
    m_closeButton->setPositionY(m_bgWindow->getContentSize().height / 2 - CLOSE_BUTTON_INSET);
    m_smallHeader->setVisible(!large);
    m_smallMessage->setVisible(!large);
    m_largeHeader->setVisible(large);
    m_largeText->setVisible(large);
}

void PushEnable::configureState() {
    // These two states fill a header and several lines of text; claim and rewarded use the single
    // small message.
    setWindowStyle(m_state == StateOffer || m_state == StateDisabled);
    switch (m_state) {
    case StateOffer:
        setCentredText(m_headerLabel, "Enable Push Notifications?");
        setCentredText(m_topText, "Get alerts when your Energy is full, when\n your friends send you gifts, and more!");
        // The 5 is written out here and in the disabled text, so both must change along with
        // REWARD_GEMS.
        setCentredText(m_bottomText, "Would you like to Enable Push\nNotifications and receive 5 Free Gems?");
        m_buttonLabel->setString("YES!");
        break;
    case StateClaim:
        setCentredText(m_smallMessage, "Thanks for enabling Push Notifications!\nHere's your free Gems!");
        m_buttonLabel->setString("Claim");
        break;
    case StateRewarded:
        setCentredText(m_smallMessage, "You got free Gems!");
        m_buttonLabel->setString("Thanks!");
        break;
    case StateDisabled:
        setCentredText(m_headerLabel, "Oh no! Notifications are disabled!");
        m_instructionsMiddle->setString("Settings > Apps > Zavrelik");
        m_instructionsBottom->setString("\n and enable Show notifications");
        setCentredText(m_bottomText, "Enable Notifications to receive a 5 Gem reward!\n(One per customer)");
        m_buttonLabel->setString("OK");
        break;
    }
    const bool disabled = m_state == StateDisabled;
    m_instructionsTop->setVisible(disabled);
    m_instructionsMiddle->setVisible(disabled);
    m_instructionsBottom->setVisible(disabled);
    m_topText->setVisible(!disabled);
    m_gemLayer->setVisible(!disabled);
    m_closeButton->setVisible(m_state != StateClaim);
    // Lifts the lock that buttonPressed() sets. Without it, the window that follows an answer
    // would ignore its buttons.
    getButtons().setEnabled(true);
}

void PushEnable::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    // Stops a second press. An accepted offer keeps this lock until updateResult() arrives; the
    // other presses go on to doCallback().
    getButtons().setEnabled(false);
    RUReredManager::getInstance()->play("se_menu_collapse");
    if (sender == m_button && m_state == StateOffer)
        return enablePushNotifications();
    if (sender == m_button && m_state == StateClaim) {
        PushNotificationManager().registerForServerPushNotifications();
        awardGems();
    }
    doCallback();
}

void PushEnable::enablePushNotifications() {
    // Must be cleared before registering: updateResult() drops an answer while the flag is set,
    // and the flag is static, so it outlives a popup.
    PushNotificationManager::didGetResultAfterRegistering = false;
    PushNotificationManager().registerForServerPushNotificationsWithCallback(guarded(this, &PushEnable::updateResult));
}

void PushEnable::updateResult(bool ok) {
    // Reads the old value and sets the flag in one step, so only the first answer changes the
    // state.
    if (std::exchange(PushNotificationManager::didGetResultAfterRegistering, true))
        return;
    // A good answer alone is not enough: if notifications are still off, the state is
    // StateDisabled and no gems are given.
    m_state = ok && PushNotificationManager().isServerPushNotificationEnabled() ? StateRewarded : StateDisabled;
    if (m_state == StateRewarded)
        awardGems();
    configureState();
}

void PushEnable::timerDone(float) {
    // Unscheduled first, so that the timer fires only once.
    unschedule(&PushEnable::timerDone);
    doCallback(TIMED_OUT);
}
