// The status book and the tab that opens it.

#include "map/hud/HUDLayer.h"

#include "engine/Engine.h"
#include "rurered/RUReredManager.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVActions.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

// The tab and the book both use these tags. Each slide looks for its own tag so as not to start
// twice, and stops the other tag to turn back a slide the opposite way.
constexpr int SHOW_TAG = 291;
constexpr int HIDE_TAG = 292;
constexpr float SLIDE_TIME = 0.4f;
// Longer than SLIDE_TIME, so the blockers start to lift only once a 0.4 s slide is over; they are
// gone at 0.6 + 0.2 = 0.8 s.
constexpr float BLOCKER_RELEASE_DELAY = 0.6f;
constexpr float BLOCKER_RELEASE_TIME = 0.2f;

constexpr float TAB_SHOWN_X = -12;
constexpr float TAB_TOP_PADDING = 20;
/// In screen widths.
constexpr float BOOK_REST_X = -1.5f;

Vec2 bookRestPosition() {
    return {ZVApp::screenSize().width * BOOK_REST_X, ZVApp::screenCenter().y};
}

// Passes the length of the whole trip, two screen widths (1.5 off the left plus 0.5 to the
// centre), whichever way the book goes and wherever it starts from.
FiniteTimeAction* moveBook(Node* book, const Vec2& to, int tag) {
    return ZVActions::generateProportionalMoveAction(book, to, ZVApp::screenCenter() - bookRestPosition(), SLIDE_TIME,
                                                     tag);
}

const char* tabFrame(StatusBook::ContentMode mode) {
    switch (mode) {
    case StatusBook::ContentMode::Stars:
        return "tab_star.png";
    case StatusBook::ContentMode::Opponent:
        return "tab_enemy_pull.png";
    case StatusBook::ContentMode::Player:
        break;
    }
    return "tab_player_pull.png";
}

// Each result lies on the left edge, which the x values in setLaunchHeight() count on; only the
// meaning of y changes. At y = 300 a tab 100 high spans 250 to 350 for Middle, 200 to 300 for Top
// and 300 to 400 for Bottom.
Vec2 tabAnchor(HUDLayer::TabOffset offset) {
    switch (offset) {
    case HUDLayer::TabOffset::Middle:
        return Vec2::ANCHOR_MIDDLE_LEFT;
    case HUDLayer::TabOffset::Top:
        return Vec2::ANCHOR_TOP_LEFT;
    case HUDLayer::TabOffset::Bottom:
        break;
    }
    return Vec2::ANCHOR_BOTTOM_LEFT;
}

// Calling an empty std::function throws, so callers that want no notice may leave it empty.
void run(const HUDLayer::Done& done) {
    if (done) {
        done();
    }
}

} // namespace

// Has to run before the other tab methods, which use m_launchButton without a check. The tab
// starts hidden and off the left edge, ready for showLaunchButton().
void HUDLayer::createLaunchButton() {
    Scale9Sprite* background = Scale9Sprite::createWithSpriteFrameName(tabFrame(m_launchButtonMode));
    const Size size = background->getPreferredSize();
    m_launchButton = ZVControlButton::create(background);
    m_launchButton->setPreferredSize(size);
    m_launchButton->addHandler(this, &HUDLayer::tabPressed);
    m_launchButton->setSwallowsTouches(true);
    m_launchButton->setTouchEnabled(true);
    m_launchButton->finalize();
    m_launchButton->setHitboxPadding({0, size.height / 4}, {size.width / 2, TAB_TOP_PADDING});
    m_launchButton->setVisible(false);
    // Reads the button's width, so it must follow setPreferredSize(), and it fills in the hidden
    // position used next.
    setLaunchHeight(DEFAULT_TAB_Y);
    m_launchButton->setPosition(m_launchHiddenPosition);
    m_contentNode->addChild(m_launchButton, LAUNCH_BUTTON_Z, "launchButton");
}

// If the book can't be loaded, the pointer stays null and the HUD works on without it; the methods
// that use the book test for that.
void HUDLayer::createStatusBook() {
    m_statusBook = StatusBook::createCCB();
    if (m_statusBook) {
        m_statusBook->setPosition(bookRestPosition());
        m_statusBook->setVisible(false);
        m_contentNode->addChild(m_statusBook, STATUS_BOOK_Z);
    }
}

// With a left anchor, x = -width puts the tab just out of sight. A tab 100 wide is hidden at -100
// and shown at -12, which makes the move vector (88, 0). Only the button's y is changed here, so a
// tab that is out stays out.
void HUDLayer::setLaunchHeight(float y) {
    m_launchShownPosition = {TAB_SHOWN_X, y};
    m_launchHiddenPosition = {-m_launchButton->getContentSize().width, y};
    m_launchMoveVector = m_launchShownPosition - m_launchHiddenPosition;
    m_launchButton->setPositionY(y);
}

void HUDLayer::showLaunchButtonWithContentMode(StatusBook::ContentMode mode, UserStatsContent::ContentMode statsMode,
                                               TabOffset offset, float y, bool forceStats, bool /*unused*/) {
    // A screen that shows the HUD keeps it, even while the book that the last screen hid is still sliding out.
    m_hideAfterBookSlide = false;
    // Undoes the hiding that afterBookHidden() did for an earlier screen.
    setVisible(true);
    setLaunchButtonMode(mode);
    m_launchButton->setAnchorPoint(tabAnchor(offset));
    // Must come before showLaunchButton(), which slides towards the position worked out here.
    setLaunchHeight(y);
    setStatusBookContentMode(mode, statsMode, forceStats);
    showLaunchButton();
}

// createLaunchButton() draws its first frame from the same field, so field and picture agree from
// the start and an unchanged mode needs no work.
void HUDLayer::setLaunchButtonMode(StatusBook::ContentMode mode) {
    if (mode == m_launchButtonMode) {
        return;
    }
    m_launchButtonMode = mode;
    m_launchButton->setBackgroundSpriteFrameForState(
        SpriteFrameCache::getInstance()->getSpriteFrameByName(tabFrame(mode)));
}

// A call while the tab is already sliding in changes nothing: the first slide goes on with its own
// callback. With snap, the tab starts again from the hidden position instead of from where it is.
void HUDLayer::showLaunchButton(const Done& done, bool snap) {
    // Stopping the slide out also drops the callback at its end, which would make the tab
    // invisible.
    m_launchButton->stopActionByTag(HIDE_TAG);
    if (m_launchButton->getActionByTag(SHOW_TAG)) {
        return;
    }
    m_launchButton->setVisible(true);
    if (snap) {
        m_launchButton->setPosition(m_launchHiddenPosition);
    }
    const auto arrive = [this, done] {
        setLaunchButtonEnabled(true);
        run(done);
    };
    // No move means there is no way left to go, so arrive() runs at once and done may be called
    // before this method returns.
    if (auto* move = ZVActions::generateProportionalMoveAction(m_launchButton, m_launchShownPosition,
                                                               m_launchMoveVector, SLIDE_TIME, SHOW_TAG)) {
        // The node runs the Sequence and not the move inside it, so the Sequence itself needs the
        // tag for getActionByTag() and stopActionByTag() to find it.
        m_launchButton->runAction(
            tagged(Sequence::create(EaseBackOut::create(move), CallFunc::create(arrive)), SHOW_TAG));
    } else {
        arrive();
    }
}

void HUDLayer::hideLaunchButton(const Done& done, bool snap) {
    m_launchButton->stopActionByTag(SHOW_TAG);
    if (m_launchButton->getActionByTag(HIDE_TAG)) {
        return;
    }
    if (snap) {
        m_launchButton->setPosition(m_launchShownPosition);
    }
    // Disabled at the start of the slide and not at its end, so that a tab on its way out can't be
    // pressed again.
    m_launchButton->setEnabled(false);
    const auto arrive = [this, done] {
        m_launchButton->setVisible(false);
        run(done);
    };
    if (auto* move = ZVActions::generateProportionalMoveAction(m_launchButton, m_launchHiddenPosition,
                                                               m_launchMoveVector, SLIDE_TIME, HIDE_TAG)) {
        m_launchButton->runAction(
            tagged(Sequence::create(EaseBackIn::create(move), CallFunc::create(arrive)), HIDE_TAG));
    } else {
        arrive();
    }
}

void HUDLayer::setLaunchButtonEnabled(bool enabled) {
    m_launchButton->setEnabled(enabled && !m_launchButtonDisabledUntilTransition);
}

// The flag outlasts the slides: when showLaunchButton() arrives it goes through
// setLaunchButtonEnabled(), which keeps the tab disabled while the flag is set.
void HUDLayer::disableLaunchButtonUntilLayerTransition() {
    m_launchButtonDisabledUntilTransition = true;
    m_launchButton->setEnabled(false);
}

void HUDLayer::tabPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender != m_launchButton) {
        return;
    }
    RUReredManager::getInstance()->play("se_decide");
    hideLaunchButton();
    showStatusBook();
    dispatchEnabled();
}

void HUDLayer::setStatusBookContentMode(StatusBook::ContentMode mode, UserStatsContent::ContentMode statsMode,
                                        bool force) {
    if (m_statusBook) {
        m_statusBook->initWithContentMode(mode, 0.5f);
        m_statusBook->setStatsContentMode(statsMode, force);
        m_statusBook->updateContent(true);
    }
}

// Puts the book back in step with the tab after other content was shown in it. An Opponent tab
// gets the PreBattle stats; Stars and Player get Normal.
void HUDLayer::resetStatusBookContentToLaunchMode() {
    using Stats = UserStatsContent::ContentMode;
    const bool facingOpponent = m_launchButtonMode == StatusBook::ContentMode::Opponent;
    setStatusBookContentMode(m_launchButtonMode, facingOpponent ? Stats::PreBattle : Stats::Normal, false);
}

void HUDLayer::showStatusBook() {
    if (!m_statusBook) {
        return;
    }
    // Stays set until setStatusBookActive() at the end of the slide; meanwhile onInfoPopupShown()
    // turns popups away.
    m_transitioning = true;
    m_statusBook->stopActionByTag(HIDE_TAG);
    if (m_statusBook->getActionByTag(SHOW_TAG)) {
        return;
    }
    m_statusBook->willTriggerShow();
    m_statusBook->setVisible(true);
    setBackgroundBlockerEnabled(true, 0, SLIDE_TIME);
    if (FiniteTimeAction* move = moveBook(m_statusBook, ZVApp::screenCenter(), SHOW_TAG)) {
        auto* arrive = CallFunc::create(this, &HUDLayer::setStatusBookActive, true);
        m_statusBook->runAction(tagged(Sequence::create(EaseBackOut::create(move), arrive), SHOW_TAG));
    } else {
        setStatusBookActive(true);
    }
}

// There are three ways through: a closed book only gets the closing steps, an immediate hide jumps
// to the end state, and otherwise the book slides out first. A repeated call during the slide out
// leaves the first slide running with its own hideHud and done.
void HUDLayer::hideStatusBook(bool immediately, bool hideHud, const Done& done) {
    if (!m_statusBook) {
        return;
    }
    // A book on its way in counts as open, or it would arrive after its blockers have gone.
    if (!m_statusBookActive && !m_statusBook->getActionByTag(SHOW_TAG)) {
        m_transitioning = false;
        afterBookHidden(hideHud);
        run(done);
        return;
    }

    m_transitioning = true;
    m_statusBook->willTriggerHide();
    m_statusBook->stopActionByTag(SHOW_TAG);
    // The position is set here because an immediate hide has made no move. done runs last, when
    // m_transitioning is already false, so it may open an info popup straight away.
    const auto arrive = [this, done](bool hide) {
        m_statusBook->setPosition(bookRestPosition());
        m_statusBook->setVisible(false);
        setStatusBookActive(false);
        afterBookHidden(hide);
        resetStatusBookContentToLaunchMode();
        run(done);
    };
    if (immediately) {
        arrive(hideHud);
    } else if (!m_statusBook->getActionByTag(HIDE_TAG)) {
        m_hideAfterBookSlide = hideHud;
        auto* move = EaseBackIn::create(moveBook(m_statusBook, bookRestPosition(), HIDE_TAG));
        // The flag is read on landing and not when the slide starts. If
        // showLaunchButtonWithContentMode() cleared it in between, the tab comes back instead of
        // the HUD vanishing.
        auto* arrived = CallFunc::create([this, arrive] { arrive(std::exchange(m_hideAfterBookSlide, false)); });
        m_statusBook->runAction(tagged(Sequence::create(move, arrived), HIDE_TAG));
    }
}

void HUDLayer::afterBookHidden(bool hideHud) {
    if (hideHud) {
        setVisible(false);
    } else {
        showLaunchButton();
    }
}

// Goes by position, not by m_statusBookActive. A book part of the way out is not at the centre, so
// a toggle brings it back in.
void HUDLayer::toggleStatusBook(bool immediately) {
    if (m_statusBook && m_statusBook->getPosition() == ZVApp::screenCenter()) {
        hideStatusBook(immediately, false);
    } else {
        showStatusBook();
    }
}

void HUDLayer::setStatusBookActive(bool active) {
    m_statusBookActive = active;
    m_transitioning = false;
    if (!m_statusBook) {
        return;
    }
    if (active) {
        m_statusBook->onShow();
    } else {
        m_statusBook->onHide();
    }
}

// Delegates hear of it before anything moves. An immediate call also drops the blockers' delay and
// fade, so nothing is left waiting on a book that has already gone.
void HUDLayer::retractAndHide(bool immediately, bool hideHud, const Done& done) {
    dispatchDisabled();
    if (hideHud && m_statusBook) {
        m_statusBook->forfeitCallback = nullptr;
    }
    const float delay = immediately ? 0 : BLOCKER_RELEASE_DELAY;
    const float duration = immediately ? 0 : BLOCKER_RELEASE_TIME;
    setForegroundBlockerEnabled(false, delay, duration);
    setBackgroundBlockerEnabled(false, delay, duration);
    hideStatusBook(immediately, hideHud, done);
}

// A second registration is ignored, so a delegate gets each notice once.
void HUDLayer::registerDelegate(StatusBookDelegate* delegate) {
    if (std::ranges::count(m_delegates, delegate) == 0) {
        m_delegates.push_back(delegate);
    }
}

void HUDLayer::unregisterDelegate(StatusBookDelegate* delegate) {
    std::erase(m_delegates, delegate);
}

void HUDLayer::dispatchEnabled() {
    dispatch(&StatusBookDelegate::statusBookEnabled);
}

void HUDLayer::dispatchDisabled() {
    dispatch(&StatusBookDelegate::statusBookDisabled);
}

void HUDLayer::dispatch(void (StatusBookDelegate::*notice)()) {
    // A delegate may unregister itself, or another, while it is told.
    for (StatusBookDelegate* delegate : std::vector(m_delegates)) {
        // The loop runs over a copy. If A unregisters B while being told, the copy still holds B,
        // and this test skips it. A delegate added meanwhile waits for the next notice.
        if (std::ranges::count(m_delegates, delegate) > 0) {
            (delegate->*notice)();
        }
    }
}
