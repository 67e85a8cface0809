/*
 * Slides a panel with scrolling content in from below the screen and out again. initScrollView()
 * wraps the content frame in a new scroll view on each load, and the view's events keep the scroll
 * bar in step. The end of the entrance enables the close button; pressing it starts the exit,
 * which ends in m_closedCallback.
 */
#include "shell/popups/ScrollableContentViewer.h"

#include "engine/Engine.h"
#include "rurered/RUReredManager.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVInstantActions.h"
#include "shell/widgets/ScrollBar.h"

using namespace engine;

namespace {

constexpr float SLIDE_TIME = 0.75f;
constexpr int SLIDE_OUT_TAG = 1;
constexpr const char* SLIDE_SOUND = "se_menu_slide";
constexpr float DECELERATION_RATE = 0.75f;
constexpr float BAR_HIDE_DELAY = 0.3f;

Vec2 belowScreen() {
    const Size screen = ZVApp::screenSize();
    // On a screen 1000 high this is y -2000, low enough to hide a panel taller than the screen.
    return {screen.width / 2, -2 * screen.height};
}

} // namespace

void ScrollableContentViewer::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    // The button's own size serves as the padding, so the area that takes a press grows with it.
    const Size padding = m_closeButton->getBoundingBox().size;
    m_closeButton->finalize();
    m_closeButton->enableExitOnBackButton();
    m_closeButton->setHitboxPadding(padding, padding);
}

void ScrollableContentViewer::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender == m_closeButton) {
        animateOut();
    }
}

void ScrollableContentViewer::initScrollView() {
    // After an earlier load the frame lies inside the old view, which has its place.
    const Vec2 position = m_scrollView ? m_scrollView->getPosition() : m_contentFrame->getPosition();
    if (m_scrollView) {
        // The frame is used again in the new view, so the old bar must be taken out of it or it
        // would remain beside the new one.
        m_contentFrame->removeChild(m_scrollBar);
        m_scrollView->removeFromParent();
    }
    m_contentFrame->setContentSize(m_scrolledSize);
    // The frame must leave its present parent before the new view can take it in.
    m_contentFrame->removeFromParent();

    m_scrollView = VirtualScrollView::create(m_viewSize, m_contentFrame);
    m_scrollView->setPosition(position);
    m_scrollView->setDirection(ScrollArea::Direction::Vertical);
    m_scrollView->updateInset();
    m_scrollView->setBounceable(false);
    m_scrollView->setDecelerationRate(DECELERATION_RATE);
    // Shows the top of the content, since y runs upwards. A view 400 high with content 1000 high
    // gets an offset of -600.
    m_scrollView->setContentOffset({0, m_viewSize.height - m_scrolledSize.height});
    m_scrollView->setDelegate(this);
    m_scrollView->setSwallowsTouches(true);

    m_scrollBar = ScrollBar::create(m_scrollView, ScrollType::VerticalInside);
    if (m_scrollBar) {
        m_scrollBar->hideDelay = BAR_HIDE_DELAY;
        m_scrollBar->refresh();
    }
    addChild(m_scrollView);
}

void ScrollableContentViewer::virtualScrollViewDidScroll(VirtualScrollView* /*view*/) {
    if (m_scrollBar) {
        m_scrollBar->refresh();
    }
}

void ScrollableContentViewer::virtualScrollViewDidStopScroll(VirtualScrollView* /*view*/) {
    if (m_scrollBar) {
        m_scrollBar->fadeOut();
    }
}

void ScrollableContentViewer::animateIn() {
    setPosition(belowScreen());
    setVisible(true);
    runAction(Sequence::create(MoveTo::create(SLIDE_TIME, ZVApp::screenCenter()), ZVAudioInstant::create(SLIDE_SOUND),
                               CallFunc::create(this, &ScrollableContentViewer::onAnimatedIn)));
}

void ScrollableContentViewer::animateOut() {
    // A second press of the back key must not report the closing twice.
    if (getActionByTag(SLIDE_OUT_TAG)) {
        return;
    }
    RUReredManager::getInstance()->play(SLIDE_SOUND);
    // The tag stays findable while the slide runs, which is what the check above relies on. The
    // callback comes last, once the panel is hidden.
    runAction(tagged(Sequence::create(MoveTo::create(SLIDE_TIME, belowScreen()), Hide::create(),
                                      CallFunc::create(this, &ScrollableContentViewer::onAnimatedOut)),
                     SLIDE_OUT_TAG));
}

void ScrollableContentViewer::onAnimatedIn() {
    m_closeButton->setEnabled(true);
}

void ScrollableContentViewer::onAnimatedOut() {
    // The copy stays valid if the callback replaces m_closedCallback.
    if (const auto callback = m_closedCallback) {
        callback();
    }
}
