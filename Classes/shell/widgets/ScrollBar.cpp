/*
 * Sizes, places and fades the bar of a scroll view. `refresh` reads the content's size and offset
 * from the target, then sets the length before the position, which depends on it. `fadeIn` and
 * `fadeOut` each stop the other's tagged action, so the two do not pull at the opacity together.
 * `holdScrollBarWhileListRunsOn` keeps a bar shown by giving `fadeOut` a very long delay.
 */
#include "shell/widgets/ScrollBar.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/LookActions.h"

#include <limits>

using namespace engine;

namespace {

// On the 10 by 20 picture this leaves 2 at the sides and 5 at the ends unstretched.
constexpr Rect VERTICAL_CAP_INSETS{2, 5, 6, 10};
constexpr Rect HORIZONTAL_CAP_INSETS{5, 2, 10, 6};
constexpr float FADE_SECONDS = 0.25f;
constexpr int BAR_Z = 10;
/// Longer than any screen stands; finite, so that the fade's sequence keeps a finite length.
constexpr float HOLD_FOR_GOOD = std::numeric_limits<float>::max();

} // namespace

bool ScrollBar::init() {
    const bool loaded =
        isVertical() ? initWithFile(VERTICAL_TEXTURE_PATH, {0, 0, H_BAR_WIDTH, H_BAR_HEIGHT}, VERTICAL_CAP_INSETS)
                     : initWithFile(HORIZONTAL_TEXTURE_PATH, {0, 0, H_BAR_HEIGHT, H_BAR_WIDTH}, HORIZONTAL_CAP_INSETS);
    if (!loaded) {
        return false;
    }
    // Has to come before `refresh`, which compares the content with it.
    m_viewLength = alongAxis(getTargetViewSize());
    refresh();
    if (m_target) {
        m_target->addChild(this, BAR_Z);
    }
    fadeOut();
    return true;
}

// Each anchor is centred along the bar's axis, as `refreshPosition` expects; the types differ
// across it.
Vec2 ScrollBar::anchorOfType() const {
    switch (m_type) {
    case ScrollType::VerticalInside:
        return Vec2::ANCHOR_MIDDLE_RIGHT;
    case ScrollType::HorizontalLow:
        return Vec2::ANCHOR_MIDDLE_TOP;
    default:
        return Vec2::ANCHOR_MIDDLE;
    }
}

void ScrollBar::refresh() {
    m_contentLength = alongAxis(getTargetContentSize());
    if (!isVisible() || m_contentLength >= m_viewLength) {
        fadeIn();
    }
    refreshScale();
    refreshPosition();
}

void ScrollBar::refreshScale() {
    // The bar takes the share of the view that the view takes of the content: a view of 200 on
    // content of 800 gives 200 * 200 / 800 = 50.
    m_barLength = m_contentLength > m_viewLength ? m_viewLength * m_viewLength / m_contentLength : m_viewLength;
    setContentSize(isVertical() ? Size(H_BAR_WIDTH, m_barLength) : Size(m_barLength, H_BAR_WIDTH));
    setAnchorPoint(anchorOfType());
}

void ScrollBar::refreshPosition() {
    const Size view = getTargetViewSize();
    const float offset = alongAxis(getTargetContentOffset());
    // Runs from 0 to 1 as the offset goes from 0 to its lowest value. Content that fits gives 0,
    // which also avoids a division by zero.
    const float fraction = m_contentLength > m_viewLength ? -offset / (m_contentLength - m_viewLength) : 0;
    // With view 200, content 800 and bar 50, offset 0 puts the centre at 25. Offset -600 gives 200
    // + 600 - 25 = 775, which is 175 once the offset is added, so the bar ends at the view's edge.
    const float along = fraction * alongAxis(view) - offset + (0.5f - fraction) * m_barLength;
    setPosition(isVertical() ? Vec2(view.width, along) : Vec2(along, getContentSize().height));
}

void ScrollBar::fadeIn() {
    if (getActionByTag(SCROLLBAR_FADE_IN_TAG) || getOpacity() == OPAQUE) {
        return;
    }
    stopActionByTag(SCROLLBAR_FADE_OUT_TAG);
    runAction(tagged(Sequence::create(Show::create(), FadeIn::create(FADE_SECONDS)), SCROLLBAR_FADE_IN_TAG));
}

void ScrollBar::fadeOut() {
    // A wait already running goes on, so repeated calls do not put off the fade.
    if (getActionByTag(SCROLLBAR_FADE_OUT_TAG) || getOpacity() == 0) {
        return;
    }
    stopActionByTag(SCROLLBAR_FADE_IN_TAG);
    // Hiding comes last; `refresh` looks at visibility to bring the bar back.
    runAction(tagged(Sequence::create(DelayTime::create(hideDelay), FadeOut::create(FADE_SECONDS), Hide::create()),
                     SCROLLBAR_FADE_OUT_TAG));
}

Size ScrollBar::getTargetViewSize() const {
    return m_target ? m_target->getViewSize() : Size::ZERO;
}

Size ScrollBar::getTargetContentSize() const {
    return m_target ? m_target->getContentSize() : Size::ZERO;
}

Vec2 ScrollBar::getTargetContentOffset() const {
    return m_target ? m_target->getContentOffset() : Vec2::ZERO;
}

void holdScrollBarWhileListRunsOn(ScrollBar* bar, const ScrollArea& list, float delayWhenItFits) {
    if (!bar) {
        return;
    }
    const Size view = list.getViewSize();
    const Size content = list.getContentSize();
    const bool runsOnDown = content.height > view.height;
    const bool runsOnAcross = content.width > view.width;
    const bool runsOn = list.getDirection() == ScrollArea::Direction::Vertical     ? runsOnDown
                        : list.getDirection() == ScrollArea::Direction::Horizontal ? runsOnAcross
                                                                                   : runsOnDown || runsOnAcross;
    bar->hideDelay = runsOn ? HOLD_FOR_GOOD : delayWhenItFits;
    // The wait already running was started with the delay before this one.
    bar->stopActionByTag(ScrollBar::SCROLLBAR_FADE_IN_TAG);
    bar->stopActionByTag(ScrollBar::SCROLLBAR_FADE_OUT_TAG);
    // A stopped fade may have left the bar faint or hidden, and `fadeOut` does nothing at opacity
    // 0.
    if (runsOn) {
        bar->setVisible(true);
        bar->setOpacity(OPAQUE);
    }
    // Needed for a held bar too: while this long wait runs, later `fadeOut` calls return at once.
    bar->fadeOut();
}
