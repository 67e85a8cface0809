/*
 * Drives the popup from opening to closing. `setupPopup` copies the calendar, plans the reminder
 * and fills the panels; the first press of the main button claims and the next one closes. On a
 * plain day the claim stamps a check mark, crossfades to tomorrow's panel and then gives the
 * button back. On the picker day the button waits for a picked card, and the picker shows its
 * prize before the same stamp runs. Each step is started by the end of the action before it, so
 * `resumeAfterCover` has to restore the button when a cover has cut that chain.
 */
#include "liveops/popups/DailyBonusPopup.h"

#include "data/ISettingValues.h"
#include "data/PlayerData.h"
#include "data/content/MagicSpellCache.h"
#include "engine/Engine.h"
#include "liveops/AnalyticsEvent.h"
#include "liveops/GiftManager.h"
#include "liveops/Notification.h"
#include "liveops/popups/DailyBonusLook.h"
#include "liveops/popups/DailyBonusPicker.h"
#include "map/panels/RewardLook.h"
#include "rurered/RUReredManager.h"
#include "shell/effects/ZVInstantActions.h"
#include "shell/effects/ZVParticleNode.h"
#include "shell/popups/PopupFactory.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVPrint.h"
#include "social/SocialServices.h"
#include "system/Clock.h"

using namespace engine;

namespace {

// Nothing refers to this object again: its constructor does the work, tying the popup type to the
// function that creates it.
const PopupRegistration registration(Popup::Type::DailyBonus, &DailyBonusPopup::createCCB);

const Vec2 TITLE_ANCHOR(0.5f, 0.4f);
// Lets `startCountDown` see that a countdown is already running, and `updateCountDown` stop it.
constexpr int COUNTDOWN_TAG = 44;
constexpr float FADE_SECONDS = 0.5f;

// The check mark is stamped on: it comes in large, dips below its size, and settles.
constexpr float STAMP_FADE_DELAY = 0.5f;
constexpr float STAMP_SCALE_DELAY = 0.6f;
constexpr float STAMP_STEP_SECONDS = 0.2f;
constexpr float STAMP_REST_SECONDS = 1;
constexpr float STAMP_SCALE = 2;
constexpr float PICKER_DAY_STAMP_SCALE = 3.2f;
// A part of the mark's own scale, unlike the two starting scales above, which are used as they
// are.
constexpr float STAMP_DIP = 0.8f;

// The burst is switched off after this time but stays for the linger, so that particles already in
// the air can finish; it is removed 2.9 seconds after its start.
constexpr float BURST_SECONDS = 0.4f;
constexpr float BURST_LINGER_SECONDS = 2.5f;
constexpr int BURST_Z = 50;

void reportFirstBonus(const char* step) {
    AnalyticsEvent(step).value(1).funnel("First_time_play", "Daily_Bonus").send();
}

void fadeIn(Node* node) {
    node->setVisible(true);
    node->setOpacity(0);
    node->runAction(FadeIn::create(FADE_SECONDS));
}

// `then` comes after the hiding, so it finds the node already out of sight.
void fadeOut(Node* node, CallFunc* then = nullptr) {
    node->runAction(Sequence::create(FadeOut::create(FADE_SECONDS), Hide::create(), then));
}

std::string reminderOf(const std::string& prize) {
    return "You received " + prize + "! Play now to claim!";
}

/// Empty for an item that cannot be named.
std::string reminderOf(const DailyBonusItemInfo& item) {
    switch (item.itemType) {
    case DailyBonusItemType::SoftCurrency:
        return reminderOf(Utils::countOf(item.amount, "Coin", "Coins"));
    case DailyBonusItemType::HardCurrency:
        break;
    case DailyBonusItemType::Magic:
        // A spell without a name gives an empty text, and `setDailyBonusLocalNotification` then
        // schedules nothing.
        if (MagicSpellCache::getInstance()->getMagicSpell(item.itemID).empty())
            return {};
        break;
    case DailyBonusItemType::Weapon:
    case DailyBonusItemType::Shield:
        if (!RewardLook::ofItem(item.itemID))
            return {};
        break;
    case DailyBonusItemType::Unknown:
        return {};
    }
    return reminderOf(DailyBonusLook::wordsFor(item));
}

} // namespace

bool DailyBonusPopup::init() {
    m_type = Popup::Type::DailyBonus;
    return PopupBase::init();
}

// Sets only what does not depend on the day, as the calendar is not read until `setupPopup`.
void DailyBonusPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_mainButton->enableExitOnBackButton();
    m_mainButton->finalize();
    m_mainButton->setTitleBMFontForState("textures/font_zerudar_40.fnt");
    m_mainButton->setTitleForState(ZVApp::stringForKey("btn_claim"));
    m_mainButton->setTitleColorForState(Color3B::BLACK);
    m_mainButton->setLabelAnchorPoint(TITLE_ANCHOR);

    m_header->setString(ZVApp::stringForKey("daily_bonus"));
    m_todayArrowLabel->setString(ZVApp::stringForKey("today"));
    m_tomorrowArrowLabel->setString(ZVApp::stringForKey("tomorrow"));
    m_pickACardLabel->setString(ZVApp::stringForKey("pick_a_card"));
    for (int day = 1; Label * label : m_dayLabels)
        label->setString(ZVPrint::stringWithFormat(ZVApp::stringForKey("daily_bonus_day_format").c_str(), day++));

    // The day boxes and prize panels take their pictures from these sheets by frame name, so the
    // sheets must be loaded before `setupPopup` builds them.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_daily_bonus.plist");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/spells.plist");
    m_missedHeader->setVisible(false);
    m_nextBonusTime->setVisible(false);
}

bool DailyBonusPopup::setupPopup() {
    // A later call means that the popup has been uncovered. Building again would add second
    // pictures to the day boxes and a second picker.
    if (std::exchange(m_isSetUp, true)) {
        resumeAfterCover();
        return true;
    }
    m_calendar = ZVApp::getGiftManager()->getDailyBonusData();
    // The fixed days are read by index below, so a shorter list ends the setup here, before
    // anything is shown or scheduled.
    if (std::ssize(m_calendar.m_dayItems) < DailyBonusData::PICKER_DAY)
        return false;

    setDailyBonusLocalNotification();
    setDayBoxes();
    setArrows();
    m_todayHeader->setString(
        ZVPrint::stringWithFormat(ZVApp::stringForKey("daily_bonus_header_format").c_str(), today() + 1));
    // On the picker day there is nothing to claim until a card is picked, so the button starts
    // hidden. If the picker cannot be used, no pick will ever bring it back, and `pickerPickDone`
    // is called at once to offer the claim.
    m_pickTextBar->setVisible(isPickerDay());
    m_mainButton->setVisible(!isPickerDay());
    if (!isPickerDay())
        setPrizeNodeToday();
    else if (!setPrizeNodeRandomPick())
        pickerPickDone(true);
    m_todayPanel->setVisible(true);
    m_tomorrowPanel->setVisible(false);

    // The flag is kept in the player data, so the first-time steps are reported for one popup
    // only.
    if (today() == 0 && !ZVApp::playerData()->getDidSeeFirstDailyBonusPopup()) {
        ZVApp::playerData()->setDidSeeFirstDailyBonusPopup(true);
        m_isFirstPopup = true;
        reportFirstBonus("Day1_Display");
    }
    return true;
}

/// Being covered stops every action, also those that were to bring back the only button.
void DailyBonusPopup::resumeAfterCover() {
    // Refreshes the text at once, then restarts the ticking only if tomorrow's panel has already
    // shown the label.
    updateCountDown();
    if (m_nextBonusTime->isVisible())
        startCountDown();
    // After a claim the button must close the popup, even if the stamp or crossfade was cut short.
    // After a mere pick it must still claim.
    if (m_claimPressed)
        offerButton("btn_ok");
    else if (m_picker && m_picker->isPicked())
        pickerPickDone(true);
}

// Names the prize of the next day. After the picker day the series starts over, so the first day's
// amount is used. Otherwise the index stays within the fixed days: with `today()` at 2 it is 3,
// the last of them, and the eve of the picker day has returned before.
std::string DailyBonusPopup::reminderText() const {
    if (isPickerDay())
        return reminderOf(Utils::countOf(m_calendar.m_dayItems.front().amount, "Coin", "Coins"));
    if (isEveOfPickerDay())
        return "Special Prize Day! Play now for a chance to get free gems!";
    return reminderOf(m_calendar.m_dayItems[today() + 1]);
}

void DailyBonusPopup::setDailyBonusLocalNotification() const {
    // Cancelled before the settings are read, so that switching notifications off also drops a
    // reminder planned earlier, and a new one replaces the old.
    Notification::cancelNotification(Notification::DailyBonus);
    const ISettingValues* settings = ZVApp::getSettingValues();
    if (!settings->getAllNotificationsVal() || !settings->getDailyBonusNotificationVal())
        return;
    const auto delay = static_cast<int>(m_calendar.m_nextAvailable - sys::Clock::unixSeconds());
    // A bonus that is already due gives a negative delay, for example -30, and the reminder is
    // then set for one second from now.
    if (const std::string text = reminderText(); !text.empty())
        Notification::scheduleNotificationForDelay(text, delay < 0 ? 1 : delay, Notification::DailyBonus);
}

// Both `setPrizeNodeTomorrow` and `resumeAfterCover` call this; the tag keeps a second call from
// adding another ticker. The update comes before the delay, so the label is filled without a
// second's wait.
void DailyBonusPopup::startCountDown() {
    if (getActionByTag(COUNTDOWN_TAG))
        return;
    auto* tick = Sequence::create(CallFunc::create(this, &DailyBonusPopup::updateCountDown), DelayTime::create(1));
    runAction(tagged(RepeatForever::create(tick), COUNTDOWN_TAG));
}

void DailyBonusPopup::updateCountDown() {
    const std::time_t secondsLeft = m_calendar.m_nextAvailable - sys::Clock::unixSeconds();
    if (secondsLeft < 0) {
        stopActionByTag(COUNTDOWN_TAG);
        m_nextBonusTime->setString(ZVApp::stringForKey("daily_bonus_next_available"));
        return;
    }
    // The span is split as if it were a moment counted from the epoch in UTC, so no time zone
    // shifts the hours: 3725 seconds give 1, 2 and 5. This fits spans shorter than a day.
    std::tm left{};
    gmtime_r(&secondsLeft, &left);
    m_nextBonusTime->setString(ZVPrint::stringWithFormat(
        ZVApp::stringForKey("daily_bonus_next_time_stamp_format").c_str(), left.tm_hour, left.tm_min, left.tm_sec));
}

// Restores both states, because the button may be hidden on the picker day or disabled by a claim.
void DailyBonusPopup::offerButton(const char* titleKey) {
    m_mainButton->setVisible(true);
    m_mainButton->setEnabled(true);
    m_mainButton->setTitleForState(ZVApp::stringForKey(titleKey));
}

void DailyBonusPopup::buttonPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    RUReredManager::getInstance()->play("se_decide");
    if (std::exchange(m_claimPressed, true)) {
        close();
    } else if (m_picker) {
        m_picker->showPickedItemInPrizeNode();
    } else {
        // Until the crossfade ends, a second press would close the popup in the middle of the
        // animation.
        m_mainButton->setEnabled(false);
        showItemClaimedAnim();
    }
}

void DailyBonusPopup::close() {
    if (std::exchange(m_day1ClaimSent, false))
        reportFirstBonus("Day2_Preview");
    if (isPickerDay())
        SocialServices::getInstance()->postAchievement(AchievementId::DailySpecial);
    SocialServices::getInstance()->saveAchievementData();
    ZVApp::getGiftManager()->cleanupDailyBonusData();
    if (m_chestGlowParticle)
        m_chestGlowParticle->setVisible(false);
    doCallback();
}

void DailyBonusPopup::pickerPickDone(bool) {
    m_pickTextBar->setVisible(false);
    offerButton("btn_claim");
}

// The button is offered before the stamp runs, so the player need not wait for the animation as on
// a plain day.
void DailyBonusPopup::pickerClaimDone(bool) {
    offerButton("btn_ok");
    showItemClaimedAnim();
}

void DailyBonusPopup::showItemClaimedAnim() {
    if (m_isFirstPopup) {
        m_day1ClaimSent = true;
        reportFirstBonus("Day1_Claim");
    }
    Sprite* mark = m_checkMarks[today()];
    // Read before the stamp enlarges the mark, as the animation has to settle at this size. With a
    // scale of 1, a plain day goes from 2 to 0.8 and back to 1.
    const float scale = mark->getScale();
    mark->setVisible(true);
    mark->setOpacity(0);
    // Two sequences run side by side on the mark. This one fades it in and moves on after 0.5 +
    // 0.2 + 1 = 1.7 seconds; the one below has finished scaling after 0.6 + 0.2 + 0.2 = 1 second.
    mark->runAction(Sequence::create(DelayTime::create(STAMP_FADE_DELAY), FadeIn::create(STAMP_STEP_SECONDS),
                                     DelayTime::create(STAMP_REST_SECONDS),
                                     CallFunc::create(this, &DailyBonusPopup::itemClaimedAnimDone)));
    mark->setScale(isPickerDay() ? PICKER_DAY_STAMP_SCALE : STAMP_SCALE);
    mark->runAction(Sequence::create(DelayTime::create(STAMP_SCALE_DELAY),
                                     EaseIn::create(ScaleTo::create(STAMP_STEP_SECONDS, STAMP_DIP * scale), 1),
                                     EaseOut::create(ScaleTo::create(STAMP_STEP_SECONDS, scale), 1)));
    fadeOut(m_dayImgAnchors[today()]);
    showBurst();
}

void DailyBonusPopup::showBurst() {
    ZVParticleNode* burst =
        isPickerDay() ? ZVParticleNode::createWithEffect("ZV_DailyBonus_GoldBurst_01", "daily_bonus_burst_gold")
                      : ZVParticleNode::createWithEffect("ZV_DailyBonus_BlueBurst_01", "daily_bonus_burst_blue");
    if (!burst)
        return;
    burst->runAction(Sequence::create(DelayTime::create(BURST_SECONDS), ZVParticleActive::create(false),
                                      DelayTime::create(BURST_LINGER_SECONDS), RemoveSelf::create()));
    // The picture's anchor is placed relative to its day node, so the two positions add up to a
    // place in `m_daysBox`.
    burst->setPosition(m_dayNodes[today()]->getPosition() + m_dayImgAnchors[today()]->getPosition());
    burst->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    m_daysBox->addChild(burst, BURST_Z);
}

// Fills tomorrow's panel before it fades in. If the series was broken or is complete, the next
// bonus is the first day's, and the calendar is turned back as well.
void DailyBonusPopup::itemClaimedAnimDone() {
    setPrizeNodeTomorrow();
    crossfadePrizeNodes();
    if (!m_calendar.m_onTime || isPickerDay())
        showClaimedItemsOnPreviousDays();
}

void DailyBonusPopup::crossfadePrizeNodes() {
    fadeOut(m_todayPanel, CallFunc::create(this, &DailyBonusPopup::crossfadeAnimDone));
    fadeIn(m_tomorrowPanel);
}

void DailyBonusPopup::crossfadeAnimDone() {
    offerButton("btn_ok");
}

// Gives the days before today their pictures back in place of the check marks; today's mark stays.
// On the first day the loop does nothing and only the arrow, which `setArrows` left hidden in
// these cases, appears over the first box.
void DailyBonusPopup::showClaimedItemsOnPreviousDays() {
    for (int day = 0; day < today(); ++day) {
        fadeIn(m_dayImgAnchors[day]);
        fadeOut(m_checkMarks[day]);
    }
    pointAt(m_tomorrowArrow, 0);
    fadeIn(m_tomorrowArrow);
}
