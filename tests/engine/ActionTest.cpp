/*
 * Runs actions on nodes of a live scene, frame by frame, and checks where they leave the node and
 * in what order their calls fire. Sixty steps make one second, so a delay of 0.5 ends on the 30th
 * frame. mark() is an action that adds its text to a log, and takeLog() returns the log and
 * empties it, so each check sees only what fired since the last. Expected positions at a given
 * frame follow from these lengths.
 */
#include "tests/engine/RunningScene.h"

using namespace engine;

namespace {

class Actions : public RunningScene {
protected:
    Handle<Node> m_node = addNode();
};

TEST_F(Actions, WaitForTheNextFrameAndForTheSceneAndRunWhileHidden) {
    m_node->runAction(mark("a"));
    EXPECT_EQ(takeLog(), "");

    const Handle<Node> outside = Node::create();
    // Its delay must not start while the node is outside the scene: the 100 frames below bring no
    // "b", and the full 30 frames are still due after addChild.
    outside->runAction(Sequence::create(DelayTime::create(0.5f), mark("b")));
    step(100);
    EXPECT_EQ(takeLog(), "a");

    m_node->setVisible(false);
    m_node->addChild(outside);
    step(29);
    EXPECT_EQ(takeLog(), "");
    step();
    EXPECT_EQ(takeLog(), "b");
}

TEST_F(Actions, ACallAfterRemovalStillFiresThoughNothingElseHoldsTheNode) {
    const WeakHandle<Node> first = addNode();
    // "a" follows the removal with no time between and still fires in that frame. "late" needs
    // another second, which a removed node no longer gets.
    first->runAction(
        Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), mark("a"), DelayTime::create(1), mark("late")));
    Node* parent = addNode();
    const WeakHandle<Node> second = addNode(parent);
    second->runAction(Sequence::create(CallFunc::create([parent] { parent->removeFromParent(); }), mark("b")));
    step(120);
    // The second node's call comes in the first frame, the first node's only after 0.1 seconds,
    // hence "b" before "a".
    EXPECT_EQ(takeLog(), "ba");
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

TEST_F(Actions, ZeroLengthsApplyTheirEndsInOneFrame) {
    m_node->setOpacity(3);
    // A null entry is skipped and does not end the list, and an empty sequence counts as done at
    // once. The opacity starts at 3 so that the fade has something to change.
    m_node->runAction(Sequence::create(MoveTo::create(0, {5, 6}), nullptr,
                                       EaseExponentialOut::create(FadeIn::create(0)),
                                       Spawn::create(nullptr, ScaleTo::create(0, 2), Sequence::create(ActionVector{})),
                                       Repeat::create(mark("r"), 3), mark("!")));
    step();
    EXPECT_EQ(m_node->getPosition(), Vec2(5, 6));
    EXPECT_EQ(m_node->getOpacity(), 255);
    EXPECT_EQ(m_node->getScale(), 2);
    EXPECT_EQ(takeLog(), "rrr!");
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, AnOvershootMovesPastTheEndButNeitherWrapsOpacityNorRepeatsACall) {
    m_node->setOpacity(0);
    m_node->runAction(
        EaseBackInOut::create(Spawn::create(Sequence::create(mark("a"), MoveTo::create(1, {100, 0})), FadeIn::create(1),
                                            Sequence::create(DelayTime::create(1), mark("b")))));
    float furthest = 0;
    for (int frame = 0, opacity = 0; frame < 60; ++frame) {
        step();
        // exchange() hands back the last frame's opacity while storing the new one. An overshoot
        // that wrapped past 255 would show here as a fall.
        EXPECT_GE(m_node->getOpacity(), std::exchange(opacity, m_node->getOpacity()));
        furthest = std::max(furthest, m_node->getPositionX());
    }
    // The ease carries progress beyond 1 before it settles, so x must pass 100 on the way and
    // still end on it exactly.
    EXPECT_GT(furthest, 105);
    EXPECT_EQ(m_node->getPositionX(), 100);
    EXPECT_EQ(takeLog(), "ab");
}

TEST_F(Actions, EasesFollowTheirCurves) {
    const auto move = [] { return MoveTo::create(1, {1, 0}); };
    // The move is one unit long, so x after 15 of 60 frames is the eased progress itself. EaseIn
    // with rate 2 gives 0.25 squared = 0.0625, EaseOut its root 0.5, and EaseInOut with rate 3
    // half of 0.5 cubed, again 0.0625.
    const std::pair<Handle<Action>, float> atAQuarter[] = {
        {EaseIn::create(move(), 2), 0.0625f},
        {EaseOut::create(move(), 2), 0.5f},
        {EaseInOut::create(move(), 3), 0.0625f},
        {EaseSineIn::create(move()), 0.0761f},
        {EaseSineOut::create(move()), 0.3827f},
        {EaseSineInOut::create(move()), 0.1464f},
        {EaseExponentialIn::create(move()), 0.0055f},
        {EaseExponentialOut::create(move()), 0.8232f},
        {EaseExponentialInOut::create(move()), 0.0156f},
        {EaseBackIn::create(move()), -0.0641f},
        {EaseBackOut::create(move()), 0.8174f},
        {EaseBackInOut::create(move()), -0.0997f},
    };
    for (const auto& [ease, expected] : atAQuarter) {
        // MoveTo starts from where the node is, so the previous ease's end at 1 would leave
        // nothing to move.
        m_node->setPositionX(0);
        m_node->runAction(ease);
        step(15);
        EXPECT_NEAR(m_node->getPositionX(), expected, 1e-3f);
        step(45);
        EXPECT_EQ(m_node->getPositionX(), 1);
    }
}

TEST_F(Actions, RotateToTakesTheShortWayButManyTurnsStillSpin) {
    // The goal 350 is reached by turning -10, so half way is -5. 1080 gives up one turn of its
    // three and covers 720, with 360 at half time.
    for (const auto& [goal, halfWay] : {std::pair{350.f, -5.f}, {90.f, 45.f}, {1080.f, 360.f}}) {
        m_node->stopAllActions();
        m_node->setRotation(0);
        m_node->runAction(RotateTo::create(1, goal));
        step(30);
        EXPECT_NEAR(m_node->getRotation(), halfWay, 0.01f) << goal;
    }
}

TEST_F(Actions, ToActionsStartFromTheValueAtTheirStartAndARetainedOneRestarts) {
    // After 60 frames the first half second has gone to 100 and the MoveTo is half way back, at
    // 50. Restarted there, the MoveBy adds its 100 afresh and reaches 150.
    const Handle<Action> walk = Sequence::create(MoveBy::create(0.5f, {100, 0}), MoveTo::create(1, {0, 0}), mark("!"));
    m_node->runAction(walk);
    step(60);
    EXPECT_NEAR(m_node->getPositionX(), 50, 0.01f);

    m_node->runAction(walk);
    // Running an action that already runs restarts it; it is not added twice.
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 1u);
    step(30);
    EXPECT_NEAR(m_node->getPositionX(), 150, 0.01f);
    step(100);
    EXPECT_EQ(takeLog(), "!");
}

TEST_F(Actions, AReverseUndoesItsAction) {
    auto* forth =
        Sequence::create(Spawn::create(EaseSineIn::create(RotateBy::create(0.2f, 40)), ScaleBy::create(0.4f, 2)),
                         BezierBy::create(0.3f, {{30, 10}, {0, 50}, {60, 50}}), Hide::create());
    m_node->runAction(Sequence::create(forth, forth->reverse()));
    // The spawn lasts as long as its longer part, 0.4, and the curve 0.3, so one way takes 0.7
    // seconds or 42 frames. The curve's end is its first point, with x = 30.
    step(42);
    EXPECT_NEAR(m_node->getPositionX(), 30, 1e-2f);
    step(42);
    EXPECT_NEAR(m_node->getPosition().length() + std::abs(m_node->getRotation()), 0, 1e-3f);
    EXPECT_NEAR(m_node->getScale(), 1, 1e-5f);
    EXPECT_TRUE(m_node->isVisible());
}

TEST_F(Actions, ATagLocksFromRunUntilTheEndAndOnlyOnTheOuterAction) {
    // Too large for a positive int, so the tag is negative and must still be found, also on the
    // clone.
    const int wideTag = static_cast<int>(0xffcb0001);
    m_node->runAction(tagged(Sequence::create(tagged(DelayTime::create(0.5f), 7)), wideTag)->clone());
    // Found before any frame has passed, so a caller can use the tag as a lock straight after
    // runAction.
    EXPECT_TRUE(m_node->getActionByTag(wideTag));
    step(29);
    EXPECT_TRUE(m_node->getActionByTag(wideTag));
    EXPECT_FALSE(m_node->getActionByTag(7));
    step();
    EXPECT_FALSE(m_node->getActionByTag(wideTag));
}

TEST_F(Actions, AStopInsideACallDropsTheRestAndANewActionSurvives) {
    // The stop must drop the rest of its own sequence, the other branch of the spawn and the
    // separate action, but not the one started right after it.
    auto* replace = CallFunc::create([this] {
        m_node->stopAllActions();
        m_node->runAction(Sequence::create(DelayTime::create(0.1f), mark("new")));
    });
    m_node->runAction(Spawn::create(Sequence::create(replace, mark("dropped")), mark("dropped")));
    m_node->runAction(mark("dropped"));
    step(30);
    EXPECT_EQ(takeLog(), "new");
}

TEST_F(Actions, ASequenceMayRestartItselfFromItsOwnCall) {
    Handle<Action> loop;
    // Captured by reference because the handle is still empty when the lambda is made; a copy
    // would stay empty.
    loop = Sequence::create(DelayTime::create(0.5f), mark("a"), CallFunc::create([&] { m_node->runAction(loop); }));
    m_node->runAction(loop);
    step(90);
    // Three rounds in exactly 90 frames, so restarting costs no frame.
    EXPECT_EQ(takeLog(), "aaa");
}

TEST_F(Actions, StopRunsOnCancelToo) {
    m_node->runAction(tagged(Sequence::create(EaseSineIn::create(Blink::create(1, 1))), 1));
    // After five frames the blink has the node hidden. Cancelling must reach it through the
    // sequence and the ease, or the node would stay hidden.
    step(5);
    EXPECT_FALSE(m_node->isVisible());
    m_node->stopActionByTag(1);
    EXPECT_TRUE(m_node->isVisible());
}

TEST_F(Actions, RepeatsKeepTimeAndFireOncePerRound) {
    // A round is 4.2 frames long, so the time left over has to carry into the next: 7 seconds then
    // hold 100 rounds, where rounding up to 5 frames would give 84.
    m_node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.07f), mark("f"))));
    // Many rounds fit into one frame here, and each must still fire its own call.
    m_node->runAction(Repeat::create(Sequence::create(mark("r"), DelayTime::create(0.001f)), 40));
    step(7 * 60);
    EXPECT_EQ(std::ranges::count(m_log, 'f'), 100);
    EXPECT_EQ(std::ranges::count(m_log, 'r'), 40);
}

TEST_F(Actions, ACallIsAValueThatMayDropItselfAndDiesWithItsObject) {
    Handle<CallFunc> held;
    held = CallFunc::create([&, text = std::string(100, 'x')] {
        // Drops the last handle to the running call. The captured text is read after that, so
        // execute() has to keep the function alive until it returns.
        held.reset();
        m_log = text.substr(0, 1);
    });
    // No handle holds this node, so it is gone after the step, and the clone's call must then do
    // nothing.
    const Handle<CallFunc> orphan = CallFunc::create(Node::create(), &Node::removeFromParent, true);
    step();
    held->execute();
    orphan->clone()->execute();
    EXPECT_EQ(takeLog(), "x");
}

TEST_F(Actions, ACrossFadeFromAPageToItselfEndsVisible) {
    m_node->setOpacity(0);
    m_node->runAction(Sequence::create(EaseExponentialInOut::create(FadeTo::create(0.4f, 255)), mark("!")));
    // Both fades run on the one node at the same time and last 24 frames. The one to 255, started
    // first, must decide the outcome.
    m_node->runAction(EaseExponentialInOut::create(FadeTo::create(0.4f, 0)));
    step(30);
    EXPECT_EQ(m_node->getOpacity(), 255);
}

TEST_F(Actions, AnAnimationShowsEachFrameLoopsForEverAndRestores) {
    Texture* texture = autoreleased<Texture>(8, 8);
    const auto frameAt = [&](float x) { return SpriteFrame::createWithTexture(texture, {x, 0, 1, 1}); };
    Sprite* sprite = Sprite::createWithSpriteFrame(frameAt(7));
    m_node->addChild(sprite);
    Animation* animation =
        Animation::createWithSpriteFrames({frameAt(0), frameAt(1), frameAt(2)}, 0.1f, Animation::LOOP_FOREVER);
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation));
    // Each picture stays for 0.1 seconds, or 6 frames. Starting 3 frames in puts the checks in the
    // middle of a picture, away from its change.
    step(3);
    for (int shown = 0; shown < 300; ++shown) {
        ASSERT_EQ(sprite->getTextureRect().origin.x, shown % 3);
        step(6);
    }
    sprite->stopAllActions();
    EXPECT_EQ(sprite->getTextureRect().origin.x, 7);
}

} // namespace
