/*
 * Plays fingers, the Back key and passing time on a stage, then reads back what the shell's
 * buttons, lists, scroll bars, edit box and bitmap text did. The fixture supplies a standard
 * button and a standard list and stands as the list's delegate, so presses and stops both end up
 * in its two counters. Those counters run on through a test unless tapPresses empties the press
 * count, which is why some tests depend on the order of their rounds.
 */
#include "shell/widgets/ScrollBar.h"
#include "shell/widgets/VirtualScrollView.h"
#include "shell/widgets/ZVControlButton.h"
#include "shell/widgets/ZVEditBox.h"
#include "shell/widgets/ZVGradientBM.h"
#include "tests/engine/WidgetStage.h"

using namespace engine;

namespace {

class ControlWidgets : public WidgetStage, public VirtualScrollViewDelegate {
protected:
    /// Covers (50, 75) to (150, 125).
    ZVControlButton* showButton() {
        auto* button = ZVControlButton::create(Scale9Sprite::create("white.png"));
        button->setPreferredSize({100, 50});
        button->addHandler([this](Ref*, ControlEvent) { ++m_presses; });
        button->finalize();
        return show(button, {100, 100});
    }

    /// A vertical list of 100 x 200 at the origin.
    VirtualScrollView* showList(float contentHeight) {
        auto* list = show(VirtualScrollView::create({100, 200}));
        list->setDirection(VirtualScrollView::Direction::Vertical);
        list->setContentSize({100, contentHeight});
        list->setDelegate(this);
        return list;
    }

    // Takes the count and zeroes it in one step, so successive taps in a test don't add up. A tap
    // that fired twice fails too, since only a count of exactly 1 passes.
    bool tapPresses(Vec2 point) {
        tap(point);
        return std::exchange(m_presses, 0) == 1;
    }

    void virtualScrollViewDidStopScroll(VirtualScrollView*) override { ++m_stops; }

    int m_presses = 0;
    int m_stops = 0;
};

} // namespace

TEST_F(ControlWidgets, AButtonsHitAreaIsPaddedWidenedAndClipped) {
    ZVControlButton* button = showButton();
    // The first pair widens the lower left corner and the second the upper right: (50, 75) to
    // (150, 125) becomes (40, 55) to (180, 165). The corners themselves still count as hits, while
    // x = 39 and y = 166 are one unit outside.
    button->setHitboxPadding({10, 20}, {30, 40});
    EXPECT_TRUE(tapPresses({40, 55}));
    EXPECT_TRUE(tapPresses({180, 165}));
    EXPECT_FALSE(tapPresses({39, 100}));
    EXPECT_FALSE(tapPresses({100, 166}));
    // This node stands far outside the padded area, so a tap on it can press the button only
    // because it was added as a further place to touch.
    button->addTouchValidationNode(show(Sprite::create("white.png"), {400, 400}));
    EXPECT_TRUE(tapPresses({400, 400}));
    // The content node at (100, 0) with a size of 100 x 200 now limits the hit area. A tap at x =
    // 90 lies within the padded hitbox but left of the content, so it no longer counts.
    button->setContentNodeAttributes(show(Node::create(), {100, 0}), {100, 200});
    EXPECT_TRUE(tapPresses({110, 100}));
    EXPECT_FALSE(tapPresses({90, 100}));
}

TEST_F(ControlWidgets, AFingerThatHasLeftMayBeBarredFromReturning) {
    ZVControlButton* button = showButton();
    // The barred round must come first. The press count isn't reset between rounds, so it reads 0
    // after the barred one and 1 after the other; in reverse order the barred round would still
    // see the earlier press.
    for (const bool barred : {true, false}) {
        button->setCannotHighlightAfterExit(barred);
        press({100, 100});
        move({300, 100});
        move({100, 100});
        EXPECT_EQ(button->isHighlighted(), !barred);
        lift({100, 100});
        EXPECT_EQ(m_presses, barred ? 0 : 1);
    }
}

TEST_F(ControlWidgets, AButtonLockedInMidPressNeitherFiresNorStaysDark) {
    ZVControlButton* button = showButton();
    press({100, 100});
    EXPECT_EQ(button->getBackgroundSprite()->getDisplayedColor(), Color3B(166, 166, 166));
    // Two ignore states are stacked while the finger is down, so popAllIgnoreStates has more than
    // one to clear before the last tap can count.
    button->pushIgnoreState(true);
    button->pushIgnoreState();
    lift({100, 100});
    EXPECT_EQ(m_presses, 0);
    EXPECT_EQ(button->getBackgroundSprite()->getDisplayedColor(), Color3B::WHITE);
    button->popAllIgnoreStates();
    EXPECT_TRUE(tapPresses({100, 100}));
}

TEST_F(ControlWidgets, BackGoesToTheTopmostButtonThatCanTakeIt) {
    std::vector<ZVControlButton*> buttons;
    Ref* pressed = nullptr;
    // All five buttons lie on the same spot, each shown later than the one before.
    for (int count = 0; count < 5; ++count) {
        buttons.push_back(showButton());
        buttons.back()->enableExitOnBackButton();
        // This handler joins the one from showButton and both run: one counts the press, the other
        // records who sent it.
        buttons.back()->addHandler([&](Ref* sender, ControlEvent) { pressed = sender; });
    }
    // The three topmost buttons are ruled out, each in a different way, which leaves buttons[1] as
    // the highest that can answer. A count of 1 also shows that buttons[0] beneath it wasn't
    // pressed as well.
    buttons[4]->setVisible(false);
    buttons[3]->setEnabled(false);
    buttons[2]->setTouchEnabled(false);
    host::key(KeyCode::Back, true);
    host::key(KeyCode::Back, false);
    EXPECT_EQ(m_presses, 1);
    EXPECT_EQ(pressed, buttons[1]);
}

TEST_F(ControlWidgets, AListFollowsTheFingerPastTheSlopThenCoastsAndStops) {
    VirtualScrollView* list = showList(2000);
    press({50, 190});
    move({50, 187});
    EXPECT_FALSE(list->isTouchMoved());
    // A move of 3 units stays within the slop. This one goes beyond it and starts the drag, but
    // the content doesn't jump to catch up: the offset is still 0, and only the next 10 units are
    // followed.
    move({50, 170});
    EXPECT_EQ(list->getContentOffset().y, 0);
    move({50, 160});
    EXPECT_EQ(list->getContentOffset().y, -10);
    lift({50, 160});
    play(2);
    // The content runs on for about 180 units after the finger has lifted at -10. Coming to rest
    // tells the delegate once.
    EXPECT_NEAR(list->getContentOffset().y, -190, 2);
    EXPECT_EQ(m_stops, 1);
}

TEST_F(ControlWidgets, AListTakesTouchesAgainAfterOneEndedWhileItWasHeld) {
    using Pause = VirtualScrollView::PauseState;
    VirtualScrollView* list = showList(2000);
    // Each entry holds the list in its own way and must undo that when called with false. The last
    // one switches off the dispatcher shared by all nodes, so leaving it off would stop later
    // touches altogether.
    const std::function<void(bool)> holds[] = {
        [&](bool held) { list->setVisible(!held); }, [&](bool held) { list->touchMoveLock = held; },
        [&](bool held) { list->pauseState = held ? Pause::Paused : Pause::ResumeOnNextTouch; },
        [&](bool held) { Node::getEventDispatcher()->setEnabled(!held); }};
    for (const auto& hold : holds) {
        // Read afresh each round because the scrolling adds up: the rounds start at 0, -10, -20
        // and -30.
        const float offset = list->getContentOffset().y;
        press({50, 190});
        move({50, 170});
        move({50, 160});
        hold(true);
        lift({50, 160});
        hold(false);
        play(0.5f);
        // Only the 10 units dragged before the hold remain. Half a second of play would reveal any
        // coasting left over from the lift, and the next round's drag shows that the list listens
        // again.
        EXPECT_EQ(list->getContentOffset().y, offset - 10);
    }
}

TEST_F(ControlWidgets, AScrollBarSpansItsShareOfTheViewAndFadesOnceMade) {
    put(ScrollBar::VERTICAL_TEXTURE_PATH, FileUtils::getInstance()->getStringFromFile("white.png"));
    struct Case {
        float content;
        float offset;
        float bottom;
        float length;
    };
    // The length is the view's share of its own height: 200 of 800 gives 200 * 200 / 800 = 50. An
    // offset of -600 puts the bar at 600 / 800 * 200 = 150. Content that just fits, or is empty,
    // gives the full 200.
    for (const Case row : {Case{800, 0, 0, 50}, Case{800, -600, 150, 50}, Case{200, 0, 0, 200}, Case{0, 200, 0, 200}}) {
        VirtualScrollView* list = showList(row.content);
        list->setContentOffset({0, row.offset});
        const ScrollBar* bar = ScrollBar::create(list, ScrollType::VerticalInside);
        // The box is measured in the moving content, so the offset is taken off to keep the bar
        // still on the view: 150 + 600 = 750 for the second case.
        EXPECT_EQ(bar->getBoundingBox(), Rect(90, row.bottom - row.offset, 10, row.length)) << row.content;
        play(1);
        EXPECT_TRUE(bar->isVisible()) << row.content;
        play(1);
        EXPECT_FALSE(bar->isVisible()) << row.content;
    }
}

TEST_F(ControlWidgets, AScrollBarOnAShortListComesBackOnlyOnceHidden) {
    put(ScrollBar::VERTICAL_TEXTURE_PATH, FileUtils::getInstance()->getStringFromFile("white.png"));
    VirtualScrollView* list = showList(150);
    ScrollBar* bar = ScrollBar::create(list, ScrollType::VerticalInside);
    bar->refresh();
    play(1);
    EXPECT_TRUE(bar->isVisible()) << "the wait that creation began goes on";
    play(1);
    ASSERT_FALSE(bar->isVisible());
    // Once the bar is hidden, a refresh brings it back at full opacity, even though the content of
    // 150 fits in the view of 200.
    bar->refresh();
    play(0.5f);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->getOpacity(), OPAQUE);
    // The view's length is the one it had when the bar was made.
    list->setViewSize({100, 100});
    bar->refresh();
    EXPECT_EQ(bar->getBoundingBox().size.height, 200);
}

TEST_F(ControlWidgets, AScrollBarWithoutATargetFadesAtOnceAndStaysAlone) {
    put(ScrollBar::VERTICAL_TEXTURE_PATH, FileUtils::getInstance()->getStringFromFile("white.png"));
    // Without a list the bar gets no parent to keep it, so the handle holds it for the checks.
    const Handle<ScrollBar> bar = ScrollBar::create(nullptr, ScrollType::VerticalInside);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->getParent(), nullptr);
    EXPECT_TRUE(bar->getActionByTag(ScrollBar::SCROLLBAR_FADE_OUT_TAG));
}

TEST_F(ControlWidgets, AHeldScrollBarStaysWhileItsListRunsOnAndFadesOnceItFits) {
    put(ScrollBar::VERTICAL_TEXTURE_PATH, FileUtils::getInstance()->getStringFromFile("white.png"));
    VirtualScrollView* list = showList(800);
    ScrollBar* bar = ScrollBar::create(list, ScrollType::VerticalInside);
    play(0.5f);
    holdScrollBarWhileListRunsOn(bar, *list, 0.3f);
    // Three seconds is longer than a bar that nobody holds would last, so it is the hold that
    // keeps this one visible.
    play(3);
    EXPECT_TRUE(bar->isVisible());
    list->setContentOffset({0, -300});
    bar->refresh();
    bar->fadeOut();
    play(3);
    EXPECT_TRUE(bar->isVisible() && bar->getOpacity() == OPAQUE) << "a scroll that stops leaves it";

    // Content of 150 fits in the view of 200, and now the hold no longer keeps the bar: it is
    // still there after 0.2 seconds and gone 0.5 later.
    list->setContentSize({100, 150});
    holdScrollBarWhileListRunsOn(bar, *list, 0.3f);
    play(0.2f);
    EXPECT_TRUE(bar->isVisible());
    play(0.5f);
    EXPECT_FALSE(bar->isVisible());

    list->setContentSize({100, 400});
    holdScrollBarWhileListRunsOn(bar, *list, 0.3f);
    bar->refresh();
    play(3);
    EXPECT_TRUE(bar->isVisible() && bar->getOpacity() == OPAQUE) << "it comes back when the list grows";
}

TEST_F(ControlWidgets, AnEditBoxCallsBackOncePerEdit) {
    ZVEditBox* box = show(ZVEditBox::create({200, 40}), {100, 100});
    int closed = 0;
    box->keyboardClosedCallback = [&] { ++closed; };
    // The keyboard hides before any edit has begun, which must not count. The later edit is ended
    // by a tap outside and then by the keyboard hiding, yet gives one call.
    box->keyboardDidHide();
    tap({100, 100});
    tap({400, 400});
    box->keyboardDidHide();
    EXPECT_EQ(closed, 1);
}

TEST_F(ControlWidgets, TextIsCutBetweenCharacters) {
    const Font* font = BitmapFont::get("mono.fnt");
    int width = 0;
    // An accented letter takes two bytes in UTF-8, so a cut by bytes could split it. The limit
    // isn't a bound on the result: with 27 allowed, the text returned is 37 wide.
    EXPECT_EQ(ZVLabelBM::getStringGivenMaxWidth(font, "éAVé", 27, width), "éAV");
    EXPECT_EQ(width, 37);
    // A limit of 0 means no limit, so the whole text comes back with its width.
    EXPECT_EQ(ZVLabelBM::getStringGivenMaxWidth(font, "éAVé€x", 0, width), "éAVé€x");
    EXPECT_EQ(width, 47);
}

TEST_F(ControlWidgets, GradientTitlesKeepTheirOwnColours) {
    ZVGradientBM* title = ZVGradientBM::create("Win", "mono.fnt");
    title->setUniformColors({Color3B::RED, Color3B::BLUE});
    // Coloured after the first title and in the same font, so a program state shared by both would
    // turn the first one green.
    ZVGradientBM::create("Other", "mono.fnt")->setUniformColors({Color3B::GREEN});
    const GLProgramState* state = title->getChildren().at(0)->getGLProgramState();
    EXPECT_EQ(state->getUniform("u_color1")[0], 1);
    // With two colours given, the last one fills the fourth slot; index 2 is its blue channel.
    EXPECT_EQ(state->getUniform("u_color4")[2], 1);
    EXPECT_EQ(state->getUniform("u_maxCharUVHeight")[0], 0.25f);
    EXPECT_FALSE(ZVGradientBM::create("Win", "mono.fnt", "absent.fnt"));
}
