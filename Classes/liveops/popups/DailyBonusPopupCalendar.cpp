/*
 * Fills the calendar's boxes, arrows and prize panels from `m_calendar`. The boxes and arrows and
 * today's panel are set up when the popup opens, while tomorrow's panel is filled after the claim,
 * just before it fades in. Days before the picker day show a fixed item; the picker day shows a
 * chest in its box and the card picker in its panel. When the series breaks or ends, tomorrow
 * means the first day again, and the second arrow stays hidden until the claim is done.
 */
#include "liveops/popups/DailyBonusPopup.h"

#include "engine/Engine.h"
#include "liveops/popups/DailyBonusLook.h"
#include "liveops/popups/DailyBonusPicker.h"
#include "map/panels/RewardLook.h"
#include "shell/effects/ZVInstantActions.h"
#include "shell/effects/ZVParticleNode.h"
#include "system/Report.h"

using namespace engine;
using namespace DailyBonusLook;

namespace {

/// More coins than this get the larger picture.
constexpr int FEW_COINS = 100;
constexpr float BOXED_SPELL_SCALE = 0.9f;
const Vec2 SPELL_OFFSET(0, -2);
const Vec2 CHEST_GLOW_OFFSET(-5, 26);
constexpr int CHEST_GLOW_Z = 30;
constexpr float CHEST_GLOW_DELAY = 0.5f;
/// The middle of a fixed day's box, from its node.
constexpr float ARROW_OFFSET = -10;

/// Puts the item's picture into a prize panel, and gives the end of the sentence that names it.
std::string showPrize(Node* anchor, const DailyBonusItemInfo& item) {
    anchor->removeAllChildren();
    switch (item.itemType) {
    case DailyBonusItemType::SoftCurrency:
        // Exactly 100 coins still get the smaller picture; 101 get the larger one.
        addAtCentre(anchor, spriteOfFrame(item.amount > FEW_COINS ? "prize_500_coin.png" : "prize_100_coin.png"));
        break;
    case DailyBonusItemType::Magic:
        addAtCentre(anchor, spellPicture(item.itemID), SPELL_OFFSET);
        break;
    case DailyBonusItemType::Weapon:
    case DailyBonusItemType::Shield:
        addAtCentre(anchor, fitted(equipmentPicture(item.itemID), anchor->getContentSize()));
        break;
    // Other types leave the panel empty and add nothing to the sentence.
    default:
        return {};
    }
    return wordsFor(item) + "!";
}

} // namespace

void DailyBonusPopup::setDayBoxes() {
    for (int day = 0; day < DailyBonusData::PICKER_DAY; ++day)
        setImgToDayBox(m_dayImgAnchors[day], m_calendar.m_dayItems[day], day);

    // The last day is never in the past while the popup is open, so its mark stays off until the
    // claim stamps it.
    m_checkMarks.back()->setVisible(false);
    Node* anchor = m_dayImgAnchors.back();
    Sprite* chest = fitted(spriteOfFrame("day5_randomreward.png"), anchor->getContentSize());
    if (!chest)
        return;
    addAtCentre(anchor, chest);
    m_chestGlowParticle = ZVParticleNode::createWithEffect("ZV_DailyBonus_ChestGlow_01", "daily_bonus_chest_glow");
    if (!m_chestGlowParticle)
        return;
    // Kept still at first; the action below switches the effect on after half a second.
    m_chestGlowParticle->setEffectsActive(false);
    m_chestGlowParticle->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    addAtCentre(anchor, m_chestGlowParticle, CHEST_GLOW_OFFSET);
    m_chestGlowParticle->setLocalZOrder(CHEST_GLOW_Z);
    m_chestGlowParticle->runAction(
        Sequence::create(DelayTime::create(CHEST_GLOW_DELAY), ZVParticleActive::create(true)));
}

// The picture is built for claimed days too, though its anchor is hidden, because
// `showClaimedItemsOnPreviousDays` may fade it in later.
void DailyBonusPopup::setImgToDayBox(Node* anchor, const DailyBonusItemInfo& item, int dayIndex) {
    const bool claimed = dayIndex < today();
    m_checkMarks[dayIndex]->setVisible(claimed);
    anchor->setVisible(!claimed);

    const Size box = anchor->getContentSize();
    switch (item.itemType) {
    case DailyBonusItemType::SoftCurrency:
        addAtCentre(anchor,
                    fitted(spriteOfFrame(item.amount > FEW_COINS ? "coin_med_box.png" : "coin_small_box.png"), box));
        break;
    case DailyBonusItemType::Magic: {
        // Must stand before the lookup and within this block, as it lasts only until the closing
        // brace.
        const sys::Report::ExpectedMiss spellOfANewerServer;
        addAtCentre(anchor, fitted(spriteOfFrame(item.itemID + ".png"), box * BOXED_SPELL_SCALE), SPELL_OFFSET);
        break;
    }
    case DailyBonusItemType::Weapon:
    case DailyBonusItemType::Shield:
        addAtCentre(anchor, fitted(equipmentPicture(item.itemID), box));
        break;
    default:
        break;
    }
}

// The boxes of fixed days are off centre from their nodes: a node at 200 puts the arrow at 190.
// For the picker day the arrow stands at the node itself.
void DailyBonusPopup::pointAt(Node* arrow, int dayIndex) const {
    arrow->setPositionX(m_dayNodes[dayIndex]->getPositionX() +
                        (dayIndex < DailyBonusData::PICKER_DAY ? ARROW_OFFSET : 0));
}

void DailyBonusPopup::setArrows() {
    // Otherwise the next bonus is the first day's, and `showClaimedItemsOnPreviousDays` brings the
    // arrow in there once the claim is done.
    const bool seriesGoesOn = m_calendar.m_onTime && !isPickerDay();
    m_todayArrow->setVisible(true);
    pointAt(m_todayArrow, today());
    m_tomorrowArrow->setVisible(seriesGoesOn);
    if (seriesGoesOn)
        pointAt(m_tomorrowArrow, today() + 1);
}

void DailyBonusPopup::setPrizeNodeToday() {
    m_todaySentence->setString(ZVApp::stringForKey("daily_bonus_sub_header") +
                               showPrize(m_todayAnchor, m_calendar.m_dayItems[today()]));
}

void DailyBonusPopup::setPrizeNodeTomorrow() {
    const bool onTime = m_calendar.m_onTime;
    // The picker day has a branch of its own because the calendar is only known to hold the fixed
    // days, and `today() + 1` would be one past the last of them.
    if (onTime && isEveOfPickerDay()) {
        m_tomorrowAnchor->removeAllChildren();
        addAtCentre(m_tomorrowAnchor, fitted(spriteOfFrame("random_premium_magic_item.png"), MAGIC_PRIZE_SIZE));
        m_tomorrowSentence->setString(ZVApp::stringForKey("daily_bonus_day5_special"));
    } else {
        // On time with `today()` at 1 gives 2. A broken series at 3, or the picker day at 4, gives
        // 0.
        const int tomorrow = onTime && !isPickerDay() ? today() + 1 : 0;
        m_tomorrowSentence->setString(showPrize(m_tomorrowAnchor, m_calendar.m_dayItems[tomorrow]));
    }
    m_tomorrowHeader->setString(ZVApp::stringForKey("daily_bonus_header_tomorrow"));
    m_tomorrowHeader->setVisible(onTime);
    m_missedHeader->setString(ZVApp::stringForKey("daily_bonus_header_tomorrow_missed"));
    m_missedHeader->setVisible(!onTime);
    m_tomorrowLead->setString(ZVApp::stringForKey("daily_bonus_sub_header_tomorrow"));
    // These two were hidden by `setPrizeNodeRandomPick` on the picker day, and the time label by
    // `onNodeLoaded`.
    m_tomorrowLead->setVisible(true);
    m_tomorrowSentence->setVisible(true);
    m_nextBonusTime->setVisible(true);
    startCountDown();
}

// The cards take the place of today's sentence. The callbacks are set before the items, so they
// are ready before a card can be tapped. A false result comes from a picker that could not be
// created or from items that it refused.
bool DailyBonusPopup::setPrizeNodeRandomPick() {
    m_todaySentence->setVisible(false);
    m_tomorrowLead->setVisible(false);
    m_tomorrowSentence->setVisible(false);
    m_picker = DailyBonusPicker::createCCB();
    if (!m_picker)
        return false;
    addAtCentre(m_todayAnchor, m_picker);
    m_picker->setPickDoneCallback(guarded(this, &DailyBonusPopup::pickerPickDone));
    m_picker->setClaimDoneCallback(guarded(this, &DailyBonusPopup::pickerClaimDone));
    return m_picker->setItemData(m_calendar.m_pickerItems, m_calendar.m_pickerSelection);
}
