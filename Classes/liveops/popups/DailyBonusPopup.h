/*
 * Declares the calendar popup, whose code is split between the flow of the claim and the filling
 * of the calendar and panels. Both halves work on one copy of the calendar, and `today()` is the
 * zero-based index into the vectors of day members below. A few flags record how far the player
 * has come, so that the same button can claim first and close later, and an uncovered popup can
 * pick up where it was.
 */
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "liveops/DailyBonusData.h"
#include "shell/popups/PopupBase.h"
#include "shell/widgets/ZVControlButton.h"

class DailyBonusPicker;
class ZVParticleNode;

/// The five-day calendar with today's prize, then tomorrow's. Claiming is only for show: GiftManager has credited the
/// prize before this opens.
class DailyBonusPopup : public PopupBase {
public:
    // The space into which the picture for tomorrow's picker day is fitted.
    static inline const engine::Size MAGIC_PRIZE_SIZE{126, 126};

    static DailyBonusPopup* createCCB() { return loadPopup<DailyBonusPopup>("DailyBonusPopup.ccbi"); }

    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // False if the calendar lacks some of the fixed days. A repeated call resumes the popup
    // instead of building it again.
    bool setupPopup() override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

private:
    // The picker day is the last index, counted from zero, so the number of days is one more.
    static constexpr int DAY_COUNT = DailyBonusData::PICKER_DAY + 1;

    // Means something only after `setupPopup` has filled `m_calendar`.
    int today() const { return m_calendar.m_currentDay; }
    bool isPickerDay() const { return today() == DailyBonusData::PICKER_DAY; }
    bool isEveOfPickerDay() const { return today() == DailyBonusData::PICKER_DAY - 1; }

    void resumeAfterCover();
    void setDailyBonusLocalNotification() const;
    std::string reminderText() const;
    void updateCountDown();
    void startCountDown();
    void offerButton(const char* titleKey);
    void close();

    // The calendar and the prize panels
    void setDayBoxes();
    void setImgToDayBox(engine::Node* anchor, const DailyBonusItemInfo& item, int dayIndex);
    void setArrows();
    // Moves the arrow sideways only; its height stays as laid out.
    void pointAt(engine::Node* arrow, int dayIndex) const;
    void setPrizeNodeToday();
    void setPrizeNodeTomorrow();
    /// False when the picker cannot use the calendar.
    bool setPrizeNodeRandomPick();

    // The claim
    void pickerPickDone(bool);
    // The flag is ignored; it is there to match the picker's callback type.
    void pickerClaimDone(bool);
    void showItemClaimedAnim();
    void showBurst();
    void itemClaimedAnimDone();
    void crossfadePrizeNodes();
    void crossfadeAnimDone();
    void showClaimedItemsOnPreviousDays();

    // A copy, so it stays readable after `close` has told GiftManager to clean up its own data.
    DailyBonusData m_calendar;
    // Null except on the picker day. `buttonPressed` uses it to choose between the picker's claim
    // and the plain one.
    DailyBonusPicker* m_picker = nullptr;
    // Stays null if the chest picture or the effect cannot be made.
    ZVParticleNode* m_chestGlowParticle = nullptr;
    bool m_isSetUp = false;
    // Set by the first press. From then on a press closes the popup.
    bool m_claimPressed = false;
    /// The player's very first daily bonus, whose steps are reported.
    bool m_isFirstPopup = false;
    // Set when the first claim is reported; `close` clears it and reports the preview that
    // followed.
    bool m_day1ClaimSent = false;

    // Names count from 1 and indexes from 0, so index 0 is "imgAnchorDay1" and index 4 is
    // "imgAnchorDay5". The three lists below follow the same rule.
    std::vector<GenericCCBData<engine::Node>> m_dayImgAnchors =
        numberedMembers<engine::Node>("imgAnchorDay", 1, DAY_COUNT);
    std::vector<GenericCCBData<engine::Node>> m_dayNodes = numberedMembers<engine::Node>("nodeDay", 1, DAY_COUNT);
    std::vector<GenericCCBData<engine::Sprite>> m_checkMarks =
        numberedMembers<engine::Sprite>("checkMarkDay", 1, DAY_COUNT);
    std::vector<GenericCCBData<engine::Label>> m_dayLabels = numberedMembers<engine::Label>("labelDay", 1, DAY_COUNT);
    GenericCCBData<engine::Label> m_header{this, "headerLabel"};
    GenericCCBData<engine::Node> m_daysBox{this, "daysBoxNode"};
    GenericCCBData<engine::Node> m_todayArrow{this, "todayArrowNode"};
    GenericCCBData<engine::Label> m_todayArrowLabel{this, "todayArrowLabel"};
    GenericCCBData<engine::Node> m_tomorrowArrow{this, "tomorrowArrowNode"};
    GenericCCBData<engine::Label> m_tomorrowArrowLabel{this, "tomorrowArrowLabel"};

    GenericCCBData<engine::Node> m_todayPanel{this, "prizeNodeToday"};
    GenericCCBData<engine::Node> m_todayAnchor{this, "prizeImgAnchor"};
    GenericCCBData<engine::Label> m_todayHeader{this, "prizeHeaderLabel"};
    GenericCCBData<engine::Label> m_todaySentence{this, "prizeSubHeaderLabel"};
    GenericCCBData<engine::Sprite> m_pickTextBar{this, "pickTextBar"};
    GenericCCBData<engine::Label> m_pickACardLabel{this, "pickACardLabel"};

    GenericCCBData<engine::Node> m_tomorrowPanel{this, "prizeNodeTomorrow"};
    GenericCCBData<engine::Node> m_tomorrowAnchor{this, "prizeImgAnchorTomorrow"};
    GenericCCBData<engine::Label> m_tomorrowHeader{this, "prizeHeaderLabelTomorrow"};
    // Takes the place of `m_tomorrowHeader` when the series was broken; one of the two is visible
    // at a time.
    GenericCCBData<engine::Label> m_missedHeader{this, "prizeHeaderLabelMissed"};
    GenericCCBData<engine::Label> m_tomorrowLead{this, "prizeSubHeaderTomorrow1Label"};
    GenericCCBData<engine::Label> m_tomorrowSentence{this, "prizeSubHeaderTomorrow2Label"};
    // Its visibility also tells `resumeAfterCover` whether the countdown should run.
    GenericCCBData<engine::Label> m_nextBonusTime{this, "nextBonusTimeLabel"};
    GenericCCBData<ZVControlButton> m_mainButton{this, "mainButton"};
};
