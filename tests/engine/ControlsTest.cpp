/*
 * Drives buttons, scroll views, edit boxes and a menu with simulated touches, wheel turns and
 * typing, and checks what they report. Callbacks write into a list or a log, so a test compares
 * the whole sequence of reports and not just the last state. Nothing empties these records during
 * a test, so an expected value covers everything since the recorder was attached.
 */
#include "tests/engine/WidgetStage.h"

using namespace engine;

namespace {

class Controls : public WidgetStage {
protected:
    /// Covers (50, 75) to (150, 125), of the scene unless given another parent.
    ControlButton* showButton(Node* parent = nullptr) {
        auto* button =
            ControlButton::create(Label::createWithBMFont("mono.fnt", "Go"), Scale9Sprite::create("white.png"));
        button->setPreferredSize({100, 50});
        button->addHandler([this](Ref*, ControlEvent event) { m_events.push_back(event); }, ControlEvent::All);
        if (!parent) {
            return show(button, {100, 100});
        }
        // Here the position counts in the parent's own space, so the button moves along with that
        // parent.
        button->setPosition({100, 100});
        parent->addChild(button);
        return button;
    }

    std::vector<ControlEvent> m_events;
};

struct ScrollWatcher : ScrollViewDelegate {
    // Keeps the drag state at each report: true while a finger pulls, false once it has let go.
    void scrollViewDidScroll(ScrollView* view) override { dragging.push_back(view->isDragging()); }
    std::vector<bool> dragging;
};

struct TypingWatcher : EditBoxDelegate {
    void editBoxTextChanged(EditBox*, const std::string& text) override { log += text + ';'; }
    void editBoxReturn(EditBox*) override { log += "return;"; }
    std::string log;
};

} // namespace

TEST_F(Controls, AButtonTellsEveryStepOfADrag) {
    using enum ControlEvent;
    showButton();
    // The button's very corner, 100 + 50 and 100 + 25, which still counts as inside.
    press({150, 125});
    // The four moves give, in turn, DragInside, DragExit, DragOutside and DragEnter. Only a
    // crossing of the edge gives an exit or an enter.
    for (const Vec2 point : {Vec2(100, 100), Vec2(300, 100), Vec2(310, 100), Vec2(100, 100)}) {
        move(point);
    }
    lift({100, 100});
    press({100, 100});
    host::touch(TouchPhase::Cancelled, {100, 100});
    EXPECT_EQ(m_events, (std::vector{TouchDown, DragInside, DragExit, DragOutside, DragEnter, TouchUpInside, TouchDown,
                                     TouchCancel}));
}

TEST_F(Controls, AHiddenButtonTakesNoTouchButAClearOneDoes) {
    ControlButton* button = showButton();
    // Hiding the scene is enough, though the button's own flag stays on.
    m_scene->setVisible(false);
    tap({100, 100});
    EXPECT_TRUE(m_events.empty());
    m_scene->setVisible(true);
    button->setOpacity(0);
    tap({100, 100});
    EXPECT_EQ(m_events.size(), 2u);
}

TEST_F(Controls, AButtonMayBeDestroyedByItsOwnHandler) {
    // A weak handle does not keep the button alive, so the last check can tell that it is really
    // gone.
    const WeakHandle<ControlButton> button = showButton();
    button->addHandler([&](Ref*, ControlEvent) {
        // The closure still reads its captures after this call, so the control must keep the
        // running handler alive until it returns. Draining the pool below lets the button go while
        // its own code is still on the call stack.
        button->removeAllHandlers();
        button->removeFromParent();
        drainAutoreleasePool();
    });
    tap({100, 100});
    play(0.1f);
    EXPECT_FALSE(button);
}

TEST_F(Controls, StatesFallBackToNormalAndAMovedTitleStays) {
    ControlButton* button = showButton();
    auto* title = static_cast<Label*>(button->getTitleLabel());
    // From the middle of the button, (50, 25), to (35, 25). The longer text set later must not
    // centre the title again.
    title->setPositionX(title->getPositionX() - 15);
    button->setTitleForState("Off", ControlState::Disabled);
    // Selected has no title of its own and shows the normal one. Disabled has a title but no
    // background, so the normal sprite stays visible.
    button->setSelected(true);
    EXPECT_EQ(title->getString(), "Go");
    button->setEnabled(false);
    EXPECT_EQ(title->getString(), "Off");
    EXPECT_EQ(title->getPosition(), Vec2(35, 25));
    EXPECT_TRUE(button->getBackgroundSprite()->isVisible());
}

TEST_F(Controls, AScrollViewClampsOrBouncesAndReportsEveryRelease) {
    ScrollView* view = show(ScrollView::create({100, 200}));
    ScrollWatcher watcher;
    view->setDirection(ScrollView::Direction::Vertical);
    view->setContentSize({100, 50});
    view->setBounceable(false);
    // Content shorter than the view rests at its top: 200 - 50 = 150. The sideways 30 is dropped
    // because the view scrolls only vertically.
    view->setContentOffset({30, -999});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 150));

    view->setDelegate(&watcher);
    tap({50, 50});
    EXPECT_EQ(watcher.dragging, std::vector{false});

    view->setBounceable(true);
    press({50, 50});
    // This first move is held back as slop. The next one goes up by 30, so the offset is 150 + 30
    // = 180, beyond the limit until the release lets it spring back.
    move({50, 70});
    move({80, 100});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 180));
    lift({80, 100});
    play(1);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 150));
}

TEST_F(Controls, TheWheelDragsTheScrollViewUnderThePointerByItsWholeLengthAndTapsNothing) {
    ScrollView* view = show(ScrollView::create({200, 200}));
    ScrollWatcher watcher;
    view->setDirection(ScrollView::Direction::Vertical);
    view->setContentSize({200, 1000});
    // 200 - 1000 = -800 shows the top of the content, and 0 shows its end.
    view->setContentOffset({0, -800});
    view->setDelegate(&watcher);
    // A line of the list under the pointer, which takes a finger's touch for itself alone.
    showButton(view->getContainer())->setPosition(Vec2(100, 100) - view->getContentOffset());

    // Toward the player, which shows what lies further down, past the slop that would hold back a finger's first move.
    host::wheel({100, 100}, {0, -1.5f});
    // One unit of the wheel is 60 points: -800 + 1.5 * 60 = -710. The delegate hears a complete
    // drag, one move and one release.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -710));
    EXPECT_EQ(watcher.dragging, (std::vector{true, false}));
    EXPECT_TRUE(m_events.empty());

    // Neither the content's end, nor a place beside the view, nor a finger that is down lets it go further.
    for (int turn = 0; turn < 20; ++turn) {
        // Twenty turns would make 1200 points, but only 710 are left.
        host::wheel({100, 190}, {0, -1});
    }
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    host::wheel({300, 100}, {0, 1});
    press({100, 190});
    host::wheel({100, 190}, {0, 1});
    lift({100, 190});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    // The same turn works once the finger is up, so it was the finger that blocked it before.
    host::wheel({100, 190}, {0, 1});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -60));
}

TEST_F(Controls, TheWheelLeavesTheTypingBeWhereverThePointerRests) {
    EditBox* box = show(EditBox::create({200, 40}, Scale9Sprite::create()), {300, 300});
    tap({300, 300});
    ASSERT_TRUE(box->isEditing());
    host::wheel({300, 300}, {0, 1});
    host::wheel({100, 100}, {0, -1});
    EXPECT_TRUE(box->isEditing());
    // A tap at the place where the wheel was just turned does end the typing, so the wheel is not
    // taken for a touch.
    tap({100, 100});
    EXPECT_FALSE(box->isEditing());
}

TEST_F(Controls, AnEditBoxCountsCharactersMasksAndGivesUpTheKeyboard) {
    EditBox* box = show(EditBox::create({200, 40}, Scale9Sprite::create()), {100, 100});
    TypingWatcher watcher;
    box->setDelegate(&watcher);
    box->setMaxLength(3);
    box->setInputFlag(EditBox::InputFlag::Password);
    tap({100, 100});
    // The line feed is dropped and 'z' would be a fourth character. The limit counts characters,
    // not bytes: "aé€" takes six bytes in UTF-8. Backspace likewise removes the whole three-byte
    // '€'.
    host::typeText("aé\n€z");
    host::typeBackspace();
    host::typeReturn();
    EXPECT_EQ(watcher.log, "aé€;aé;return;");
    EXPECT_FALSE(box->isEditing());
    // The delegate gets the plain text, but no label in the box may show it.
    for (Node* child : box->getChildren()) {
        const auto* label = dynamic_cast<Label*>(child);
        EXPECT_TRUE(!label || label->getString().find('a') == std::string::npos);
    }
    // Typing begins again so that the box is removed while it holds the keyboard.
    tap({100, 100});
    box->removeFromParent();
    EXPECT_FALSE(host::isTextInputActive());
}

TEST_F(Controls, AMenuItemFiresOnlyWhenReleasedOverIt) {
    int taps = 0;
    show(Menu::create({MenuItemImage::create(Sprite::create("white.png"), [&](Ref*) { ++taps; })}), {100, 100});
    press({100, 100});
    move({300, 300});
    // A release away from the item fires nothing, so the single count comes from the tap below.
    lift({300, 300});
    tap({130, 130});
    EXPECT_EQ(taps, 1);
}
