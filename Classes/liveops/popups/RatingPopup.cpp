/*
 * Asks for a rating and remembers the answer under "ratingTime", as a day stamp or as RATED. A
 * press stores the answer, locks the buttons and closes the popup; a timeout closes it and stores
 * nothing.
 */
#include "liveops/popups/RatingPopup.h"

#include "BuildSettings.h"
#include "engine/io/Device.h"
#include "engine/io/KeyValueStore.h"
#include "liveops/TriggeredPopupManager.h"
#include "rurered/RUReredManager.h"
#include "shell/VersionUtil.h"
#include "shell/popups/PopupFactory.h"
#include "system/Clock.h"

#include <iostream>

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::Rating, &RatingPopup::createCCB);

constexpr int TIMED_OUT = 1;
/// Stored in place of a day stamp.
constexpr int RATED = -1;

// Packs the UTC date into one number that grows with time. 1 March 2024 has tm_year 124 and
// tm_yday 60, which gives 124060. Across a new year the difference of two stamps is not a count of
// days.
int dayStamp() {
    constexpr int YEAR_FACTOR = 1000;
    const std::time_t now = sys::Clock::unixSeconds();
    std::tm date{};
    gmtime_r(&now, &date);
    return date.tm_year * YEAR_FACTOR + date.tm_yday;
}

} // namespace

bool RatingPopup::init() {
    m_type = Popup::Type::Alert;
    return PopupBase::init();
}

bool RatingPopup::onAssignCCBMemberVariable(Ref* target, const std::string& name, Node* node) {
    std::cout << name << '\n';
    return PopupBase::onAssignCCBMemberVariable(target, name, node);
}

void RatingPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    getButtons().finalize();
    m_delayButton->enableExitOnBackButton();
}

void RatingPopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender == m_rateButton)
        VersionUtil::jumptoappstore();
    else if (sender == m_feedbackButton)
        Device::openURL(settings::SUPPORT_URL);
    // Feedback counts as a delay here: it stores today's stamp, and only the rate button stores
    // RATED.
    KeyValueStore::getInstance()->set("ratingTime", sender == m_rateButton ? RATED : dayStamp());
    // Rating and feedback both lead out of the game, so the manager is told to ignore the resume
    // that follows.
    if (sender != m_delayButton)
        ZVApp::getTriggeredPopupManager()->setIgnoreResume(true);

    getButtons().setEnabled(false);
    doCallback();
    RUReredManager::getInstance()->play("se_menu_collapse");
}

void RatingPopup::timerDone(float) {
    unschedule(&RatingPopup::timerDone);
    doCallback(TIMED_OUT);
}
