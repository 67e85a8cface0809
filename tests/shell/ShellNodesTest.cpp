/*
 * Places single widgets on the top probe screen and works them with the session's taps, drags and
 * waits, or checks the geometry they compute. Whether a blocker blocks is judged by
 * screenTakesTaps, whose tap always lands at (30, 400), so a blocker's place decides the result as
 * much as its state does. TallViewer builds in code what the viewer needs, so that scrolling and
 * closing can be tried without a scene file.
 */
#include "ShellFixture.h"
#include "engine/Engine.h"
#include "shell/dev/DebugLayer.h"
#include "shell/dev/EquipContainer.h"
#include "shell/dev/FluidFlow.h"
#include "shell/popups/LayerBlocker.h"
#include "shell/popups/NotificationBubble.h"
#include "shell/popups/ScrollableContentViewer.h"
#include "shell/popups/SelectiveLayerBlocker.h"
#include "shell/widgets/ZVControlButton.h"

using namespace engine;

class ShellNodes : public ShellFixture {
protected:
    template <class T>
    T* show(T* node) {
        layers().peekTopLayer()->addChild(node);
        return node;
    }
};

TEST_F(ShellNodes, ABlockerBlocksWhereItLiesWhileEnabledAndVisible) {
    auto* blocker = show(LayerBlocker::create(Color4B::BLACK, 100, 100));
    blocker->setEnabled(true);
    EXPECT_TRUE(screenTakesTaps());
    // The blocker is 100 by 100 and misses the tap at height 400 until it is moved up here.
    blocker->setPosition(0, 350);
    EXPECT_FALSE(screenTakesTaps());

    // Saves both the enabled and the visible state. The tap after popState is blocked only if both
    // come back.
    blocker->pushState();
    blocker->setVisible(false);
    EXPECT_TRUE(screenTakesTaps());
    blocker->setEnabled(false);
    blocker->popState();
    EXPECT_FALSE(screenTakesTaps());
    // The back key is held up as well, so the question about leaving the game must not appear.
    game.back();
    game.wait(0.5);
    EXPECT_FALSE(game.sees("Would you like to exit?"));
}

TEST_F(ShellNodes, ASelectiveBlockerNumbersItsRegionsAndBlocksOnlyWithItsTexture) {
    auto* blocker = show(SelectiveLayerBlocker::create(Color4B::BLACK, 640, 960));
    blocker->setEnabled(true);
    EXPECT_EQ(blocker->addSelectableRegion({0, 0, 10, 10}), 1);
    // Overlaps region 1, so it is refused with -1 and uses up no number: the next region gets 2.
    EXPECT_EQ(blocker->addSelectableRegion({1, 1, 11, 11}), -1);
    EXPECT_EQ(blocker->addSelectableRegion({50, 0, 10, 10}), 2);
    // The rectangle only has to overlap a region to remove it, not equal it. Region 1 goes, its
    // number is not given out again, and removing it by number then fails.
    EXPECT_TRUE(blocker->removeSelectableRegion(Rect(1, 0, 10, 10)));
    EXPECT_EQ(blocker->addSelectableRegion({90, 0, 10, 10}), 3);
    EXPECT_FALSE(blocker->removeSelectableRegion(1));

    // The blocker is enabled, covers the screen and has no region at the tap, yet lets it through
    // until the texture check is forced. reset takes that back.
    EXPECT_TRUE(screenTakesTaps());
    blocker->setAlwaysCheckTexture(true);
    EXPECT_FALSE(screenTakesTaps());
    blocker->reset();
    EXPECT_TRUE(screenTakesTaps());
}

TEST_F(ShellNodes, ABubbleShowsItsCountWithinTheLimit) {
    auto* bubble = show(NotificationBubble::createCCB());
    bubble->setPosition(ZVApp::screenCenter());
    bubble->setAmount(1234);
    EXPECT_TRUE(game.sees("999+"));
    EXPECT_EQ(bubble->getBubbleFrameName(), "notification_red.png");
    // The full amount was kept behind "999+", so raising the limit shows 1,234 without setting it
    // again.
    bubble->setUpperLimit(5000);
    EXPECT_TRUE(game.sees("1,234"));

    bubble->setAmount(-5);
    EXPECT_FALSE(game.sees("m_label"));
    bubble->showUpdatingBehavior();
    game.until("...", 1);
    // A new amount ends the "..." display, and the single digit gets the small frame.
    bubble->setAmount(7);
    game.wait(1);
    EXPECT_TRUE(game.sees("7"));
    EXPECT_EQ(bubble->getBubbleFrameName(), "notification_red_sm.png");
}

TEST_F(ShellNodes, TheEquipmentSlotTellsTapsHoldsAndSwipesApart) {
    auto* slot = show(EquipContainer::createCCB(EquipContainer::EquipContainerSize::Small));
    slot->setPosition(100, 100);
    game.tap(Vec2(200, 200));
    EXPECT_TRUE(game.sees("TAP"));

    game.press({200, 200});
    // Long enough to count as a hold, after which the release must not be taken for a tap as well.
    game.wait(1.2);
    EXPECT_TRUE(game.sees("HOLD"));
    game.release();
    EXPECT_FALSE(game.sees("TAP"));

    slot->setSwipeEnabled(true);
    // Goes 120 to the left and only 10 up, so it reads as a left swipe despite the slant.
    game.drag({260, 200}, {140, 210});
    EXPECT_TRUE(game.sees("left swipe detected"));
}

TEST_F(ShellNodes, AFlowFollowsBothEdgesOfItsPath) {
    FluidFlow* flow = FluidFlow::create();
    // Six segments need seven cuts across the path with two vertices each, so 14, and two
    // triangles per segment, so 36 indices. The edges lie half a width off the path: 10 below the
    // start, which is 20 wide, and 20 above the end, which is 40 wide.
    flow->addNodes({{{0, 0}, {64, 0}, 20}, {{128, 0}, {128, 0}, 40}}, 6, false);
    const auto& vertices = flow->getVertices();
    ASSERT_EQ(vertices.size(), 14u);
    EXPECT_EQ(flow->getIndices().size(), 12u * 3);
    EXPECT_EQ(vertices[0].position, (Vec3{0, -10, 0}));
    EXPECT_EQ(vertices[13].position, (Vec3{128, 20, 0}));
    EXPECT_NEAR(vertices[13].texCoord.x, 1, 0.02);
}

namespace {

/// A viewer put together by hand, with three screens of content.
class TallViewer : public ScrollableContentViewer {
public:
    bool init() override {
        m_closeButton = ZVControlButton::create("X", "Zerudar-Bold.ttf", 30);
        m_closeButton->addHandler(this, &TallViewer::buttonPressed);
        m_closeButton->setPosition(280, 400);
        m_contentFrame = Node::create();
        m_contentFrame->setPosition(-200, -200);
        addChild(m_closeButton);
        addChild(m_contentFrame);
        // Called last, when the button and the frame are set and attached.
        onNodeLoaded(this, nullptr);
        return true;
    }

    void loadData() override {
        m_viewSize = {400, 400};
        m_scrolledSize = {400, 1200};
        initScrollView();
    }

    const VirtualScrollView& view() const { return *m_scrollView; }
};

} // namespace

TEST_F(ShellNodes, AViewerStartsAtTheTopScrollsAndReportsItsClosingOnce) {
    auto* viewer = show(createObject<TallViewer>());
    viewer->loadData();
    // Loading again must leave one view, still at the top, as the checks below show.
    viewer->loadData();
    int closings = 0;
    viewer->setClosedCallback([&] { ++closings; });
    viewer->animateIn();
    game.wait(0.8);
    // The frame lies at (-200, -200) from the viewer's place at the centre, (320, 480), which
    // gives (120, 280). Showing the top of 1200 units in a view of 400 takes an offset of 400 -
    // 1200 = -800.
    EXPECT_EQ(viewer->view().getViewRect(), Rect(120, 280, 400, 400));
    EXPECT_EQ(viewer->view().getContentOffset().y, -800);

    game.drag({320, 300}, {320, 600});
    // A drag of 300 would bring -800 to about -500; the bound leaves room for what the drag loses
    // at its start.
    EXPECT_GT(viewer->view().getContentOffset().y, -600);

    game.back();
    // Arrives while the viewer is already closing and must not add a second report.
    game.back();
    game.wait(0.6);
    EXPECT_EQ(closings, 0);
    game.wait(1);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(viewer->isVisible());
}

TEST_F(ShellNodes, DebugButtonsGrowWithTheirTitleAndLineUpAroundTheCentre) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_landing_page.plist");
    const auto button = [](const std::string& title) {
        return DebugLayer::CREATE_BUTTON({title, "textures/font_console.fnt", Color3B::BLACK, {}}, {});
    };
    const std::vector<Node*> row = {button("A"), button("B"), button("A MUCH LONGER TITLE")};
    EXPECT_GT(row[2]->getContentSize().width, row[1]->getContentSize().width);

    DebugLayer::ARRANGE_STUFF(nullptr, row, 10);
    // In an odd row the middle button sits on the centre, 320. In the even row below, the gap of
    // 10 is centred instead, so the left button ends at 320 - 5 = 315.
    EXPECT_FLOAT_EQ(row[1]->getPositionX(), 320);
    EXPECT_FLOAT_EQ(row[2]->getBoundingBox().getMinX(), row[1]->getBoundingBox().getMaxX() + 10);
    DebugLayer::ARRANGE_STUFF(nullptr, {row[0], row[2]}, 10);
    EXPECT_FLOAT_EQ(row[0]->getBoundingBox().getMaxX(), 315);
}
