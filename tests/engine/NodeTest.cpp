/*
 * Checks how long nodes live, when they enter, pause and leave a scene, how they place and tint
 * their children, and when timers and posted functions run. Time passes only through step, which
 * runs frames of a sixtieth of a second, so delays can be counted in frames. What runs leaves a
 * mark in m_log, and takeLog returns the marks and empties it.
 */
#include "tests/engine/RunningScene.h"

#include <thread>

using namespace engine;

namespace {

using Nodes = RunningScene;
using Timers = RunningScene;

TEST_F(Nodes, LiveToTheEndOfTheFrameUnlessHeld) {
    const WeakHandle<Node> loose = Node::create();
    const WeakHandle<Node> child = addNode();
    const auto callback = guarded(child.get(), [this] { m_log += "a"; });
    EXPECT_TRUE(loose);
    step();
    EXPECT_FALSE(loose);

    // Taken out and put back within one frame, the node survives. After the second removal a frame
    // ends without an owner, and the guarded callback does nothing.
    child->removeFromParent();
    m_scene->addChild(child);
    step();
    callback();
    child->removeFromParent();
    step();
    callback();
    EXPECT_FALSE(child);
    EXPECT_EQ(takeLog(), "a");
}

TEST_F(Nodes, CleanUpStopsActionsAndTimersBelowButPlainRemovalKeepsThem) {
    for (const bool cleanup : {true, false}) {
        Node* parent = addNode();
        Node* node = addNode(parent);
        node->runAction(Sequence::create(DelayTime::create(0.1f), mark("action ")));
        node->scheduleOnce(
            "once", [this](float) { m_log += "timer"; }, 0.2f);
        step();
        // The action and the timer belong to the child, so clean-up must reach below the removed
        // node. The 20 frames that follow last a third of a second, longer than both delays.
        parent->removeFromParent(cleanup);
        addNode()->addChild(parent);
        step(20);
        EXPECT_EQ(takeLog(), cleanup ? "" : "action timer");
    }
}

TEST_F(Nodes, PauseHoldsOneNodeAndMayComeBeforeTheScene) {
    Node* node = Node::create();
    node->runAction(mark("parent"));
    addNode(node)->runAction(mark("child"));
    node->pause();
    m_scene->addChild(node);
    // Neither the entry with the scene nor this second one may lift the pause. The child is not
    // held by it and runs.
    node->onEnter();
    step(3);
    EXPECT_EQ(takeLog(), "child");
    node->resume();
    step();
    EXPECT_EQ(takeLog(), "parent");
}

TEST_F(Nodes, EnterOnceEvenWhenAddedDuringTheirParentsEntry) {
    struct Counter : Node {
        void onEnter() override {
            Node::onEnter();
            ++calls;
            if (late) {
                // The parent has entered but its transition has not finished, so the child could
                // be told twice. A count of 2 means one call of each kind.
                addChild(late);
            }
        }
        void onEnterTransitionDidFinish() override {
            Node::onEnterTransitionDidFinish();
            ++calls;
        }
        int calls = 0;
        Counter* late = nullptr;
    };
    auto* outer = createObject<Counter>();
    outer->late = createObject<Counter>();
    m_scene->addChild(outer);
    EXPECT_EQ(outer->calls, 2);
    EXPECT_EQ(outer->late->calls, 2);
}

TEST_F(Nodes, ConvertPointsOutsideTheScene) {
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    parent->setRotation(90);
    Node* node = addNode(parent);
    node->setContentSize({40, 20});
    node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    node->setScale(2);
    node->setPosition(10, 0);

    EXPECT_EQ(node->getBoundingBox(), Rect(-30, -20, 80, 40));
    // The far corner lies at (50, 20) in the parent. A clockwise quarter turn makes that (20,
    // -50), and the parent's position brings it to (120, 50).
    EXPECT_LT(node->convertToWorldSpace({40, 20}).distance({120, 50}), 1e-3f);
    EXPECT_LT(node->convertToNodeSpaceAR({120, 50}).distance({20, 10}), 1e-3f);
    node->setIgnoreAnchorPointForPosition(true);
    // The position now places the unscaled corner, but scaling still goes out from the anchor: (10
    // + 20 - 40, 0 + 10 - 20) = (-10, -10).
    EXPECT_EQ(node->getBoundingBox(), Rect(-10, -10, 80, 40));
    // A scale of zero cannot be inverted, and a point must not then seem to lie within the node.
    node->setScale(0);
    EXPECT_FALSE(Rect(0, 0, 40, 20).containsPoint(node->convertToNodeSpace({100, 90})));
}

TEST_F(Nodes, OpacityAndColourCascadeOnlyWhereSwitchedOn) {
    Node* top = addNode();
    Node* middle = addNode(top);
    Node* bottom = addNode(middle);
    top->setOpacity(102);
    top->setColor(Color3B::RED);
    middle->setOpacity(100);
    EXPECT_EQ(middle->getDisplayedOpacity(), 100);

    top->setCascadeOpacityEnabled(true);
    top->setCascadeColorEnabled(true);
    // 100 * 102 / 255 = 40. The middle node does not cascade, so the bottom one keeps 255.
    EXPECT_EQ(middle->getDisplayedOpacity(), 40);
    EXPECT_EQ(bottom->getDisplayedOpacity(), 255);
    EXPECT_EQ(addNode(top)->getDisplayedColor(), Color3B::RED);

    // Moves the node without removing it first, which must also end the old parent's influence.
    m_scene->addChild(middle);
    EXPECT_EQ(middle->getDisplayedOpacity(), 100);
    EXPECT_EQ(middle->getDisplayedColor(), Color3B::WHITE);
}

TEST_F(Timers, KeepTheirDelayIntervalLimitAndTimeScale) {
    Node* node = addNode();
    Node::getScheduler()->setTimeScale(2);
    int frame = 0;
    node->schedule(
        "tick", [&](float) { m_log += std::to_string(frame) + " "; }, 1, 2, 0.5f);
    for (frame = 1; frame < 200; ++frame) {
        step();
    }
    Node::getScheduler()->setTimeScale(1);
    // At double speed the delay of 0.5 takes 15 frames and the interval of 1 takes 30. A limit of
    // 2 repeats makes three firings.
    EXPECT_EQ(takeLog(), "15 45 75 ");
    EXPECT_FALSE(node->isScheduled("tick"));
}

TEST_F(Timers, MayRescheduleThemselvesOrRemoveTheirNode) {
    struct Ticker : Node {
        void once(float) {
            if (++firings < 3) {
                // Starts the timer again from within its own firing, so the end of this firing
                // must not remove the new one.
                scheduleOnce(&Ticker::once, 0.1f);
            } else {
                schedule(&Ticker::leave);
            }
        }
        void leave(float) {
            unschedule(&Ticker::leave);
            removeFromParent();
            ++firings;
        }
        int firings = 0;
    };
    // The handle keeps the node alive after it has left the scene, so its count can still be read.
    const Handle<Ticker> ticker = createObject<Ticker>();
    m_scene->addChild(ticker);
    ticker->scheduleOnce(&Ticker::once, 0.1f);
    step(18);
    EXPECT_EQ(ticker->firings, 3);
    step(30);
    EXPECT_EQ(ticker->firings, 4);
}

TEST_F(Timers, EndWithACountedOwner) {
    // Nothing else holds the owner, so it goes at the end of the first frame and takes the timer
    // along.
    Node::getScheduler()->schedule(autoreleased<Ref>(), "tick", [this](float) { m_log += "a"; });
    step(5);
    EXPECT_EQ(takeLog(), "a");
}

TEST_F(Timers, PostedFunctionsRunInOrderInALaterFrame) {
    addNode()->runAction(CallFunc::create([this] { postToEngineThread([this] { m_log += "d"; }); }));
    postToEngineThread([this] {
        m_log += "a";
        postToEngineThread([this] { m_log += "c"; });
    });
    // Joining here makes sure that "b" is queued after "a" and before the frame.
    std::thread([this] { postToEngineThread([this] { m_log += "b"; }); }).join();
    step();
    EXPECT_EQ(takeLog(), "ab");
    step();
    // "c" was posted by a posted function and "d" by an action, both during the first frame, so
    // both wait for the second.
    EXPECT_EQ(takeLog(), "cd");
}

TEST_F(Timers, OnlyTheOverlayRunsWhileTheLoopIsStopped) {
    addNode()->runAction(mark("game"));
    addNode(&host::overlay())->runAction(Sequence::create(mark("overlay"), RemoveSelf::create()));
    Director::getInstance()->stopAnimation();
    step(2);
    EXPECT_EQ(takeLog(), "overlay");
    // The game's action was only held back, not lost, and runs in the next frame.
    Director::getInstance()->startAnimation();
    step();
    EXPECT_EQ(takeLog(), "game");
}

} // namespace
