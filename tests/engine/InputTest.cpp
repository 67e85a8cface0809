/*
 * Checks which listeners hear a touch or a key, in what order, and what stops it on the way.
 * Listeners append short marks to m_log, and takeLog hands over the text and empties it, so each
 * expected string reads as a timeline. The dispatcher is shared by all nodes, so tests that switch
 * it off or add a listener without a node undo that at their end. The view's mapping between
 * window and design is checked apart, without a scene.
 */
#include "tests/engine/RunningScene.h"

using namespace engine;

namespace {

class Input : public RunningScene {
protected:
    /// Logs its name at a touch's start, and its name with '~', '.' or '!' at a move, end or cancel.
    TouchListener* listen(Node* node, const std::string& name, bool claims = false, bool swallows = false) {
        auto* listener = TouchListener::create();
        listener->setSwallowTouches(swallows);
        // The result decides whether this listener hears the rest of the touch. Without a claim
        // only the bare name is logged.
        listener->onTouchBegan = [=, this](Touch*, Event*) {
            m_log += name;
            return claims;
        };
        listener->onTouchMoved = [=, this](Touch*, Event*) { m_log += name + "~"; };
        listener->onTouchEnded = [=, this](Touch*, Event*) { m_log += name + "."; };
        listener->onTouchCancelled = [=, this](Touch*, Event*) { m_log += name + "!"; };
        m_dispatcher->addListener(listener, node);
        return listener;
    }

    KeyListener* keyListener(const std::string& name, bool stops) {
        auto* listener = KeyListener::create();
        listener->onKeyReleased = [=, this](KeyCode, Event* event) {
            m_log += name;
            if (stops) {
                event->stopPropagation();
            }
        };
        return listener;
    }

    // The points differ so that the start (1, 2) and the last step, from (5, 2) to (5, 9), can be
    // told apart.
    std::string swipe() {
        host::touch(TouchPhase::Began, {1, 2});
        host::touch(TouchPhase::Moved, {5, 2});
        host::touch(TouchPhase::Ended, {5, 9});
        return takeLog();
    }

    EventDispatcher* m_dispatcher = Node::getEventDispatcher();
};

TEST_F(Input, GoesAgainstTheDrawingOrderEvenToHiddenNodes) {
    Node* first = addNode();
    Node* behind = addNode(first, -1);
    Node* second = addNode();
    listen(second, "s");
    listen(first, "f");
    listen(behind, "b");
    listen(addNode(first), "c");
    first->setVisible(false);
    // Drawing goes b, f, c, s, and touches go the other way round. Hiding "f" and its children
    // changes nothing here.
    EXPECT_EQ(swipe(), "scfb");
    // The value is the same as before, but setting it moves the node behind its equals in drawing
    // order, so its whole branch now comes before "s".
    first->setLocalZOrder(0);
    EXPECT_EQ(swipe(), "cfbs");
    behind->setGlobalZOrder(1);
    EXPECT_EQ(swipe(), "bcfs");
}

TEST_F(Input, OnlyAClaimThatSwallowsStopsATouch) {
    listen(addNode(), "d", true);
    listen(addNode(), "c", true, true);
    listen(addNode(), "b", true, false);
    listen(addNode(), "a", false, true);
    // "a" swallows without a claim, which stops nothing. "b" claims but lets the touch pass. "c"
    // does both, so "d" hears nothing.
    EXPECT_EQ(swipe(), "abcb~c~b.c.");
}

TEST_F(Input, ATouchKeepsItsIdentityAndStart) {
    TouchListener* listener = listen(addNode(), "", true);
    Handle<Touch> moved;
    listener->onTouchMoved = [&](Touch* touch, Event*) {
        moved = touch;
        // Runs a whole frame inside the callback. The touch must outlive it and still be the same
        // object when it ends.
        step();
    };
    listener->onTouchEnded = [&](Touch* touch, Event*) { EXPECT_EQ(touch, moved); };
    swipe();
    EXPECT_EQ(moved->getStartLocation(), Vec2(1, 2));
    EXPECT_EQ(moved->getDelta(), Vec2(0, 7));
}

TEST_F(Input, ListenersOutliveCleanUpAndAreOffOutsideTheScene) {
    Node* node = addNode();
    listen(node, "a");
    node->removeFromParent(true);
    EXPECT_EQ(swipe(), "");
    m_scene->addChild(node);
    EXPECT_EQ(swipe(), "a");
}

TEST_F(Input, ACallbackMayRemoveListenersAndNodesAndClearItself) {
    listen(addNode(), "last");
    TouchListener* removed = listen(addNode(), "removed");
    Node* doomed = addNode();
    listen(doomed, "doomed");
    TouchListener* top = listen(addNode(), "top");
    // The text is long enough to need memory of its own. It is read after the callback has been
    // cleared, so the dispatcher must keep the running function alive. Nothing more is logged for
    // "top", despite its claim, because its node has left the scene.
    top->onTouchBegan = [&, text = std::string(100, 'x')](Touch*, Event* event) {
        top->onTouchBegan = nullptr;
        m_dispatcher->removeListener(removed);
        doomed->removeFromParent();
        event->getCurrentTarget()->removeFromParent();
        step();
        m_log += text.substr(0, 1);
        return true;
    };
    EXPECT_EQ(swipe(), "xlast");
}

TEST_F(Input, KeysReachTheSceneBeforeAFixedPriorityAndCanBeStopped) {
    KeyListener* fixed = keyListener("fixed", false);
    m_dispatcher->addListenerWithFixedPriority(fixed, 100);
    KeyListener* blocker = keyListener("b", true);
    m_dispatcher->addListener(blocker, addNode());
    m_dispatcher->addListener(keyListener("a", false), addNode());
    host::key(KeyCode::Back, false);
    // Node listeners come first, the topmost leading. "b" stops the key before it gets to the
    // fixed priority.
    EXPECT_EQ(takeLog(), "ab");
    blocker->setEnabled(false);
    host::key(KeyCode::Back, false);
    EXPECT_EQ(takeLog(), "afixed");
    m_dispatcher->removeListener(fixed);
}

TEST_F(Input, TheGlobalSwitchSparesTheOverlayAndCancelsATouchUnderWay) {
    Node* game = addNode();
    game->setGlobalZOrder(1000);
    listen(game, "g", true);
    listen(addNode(&host::overlay()), "o");
    host::touch(TouchPhase::Began, {});
    m_dispatcher->setEnabled(false);
    host::touch(TouchPhase::Ended, {});
    // The overlay comes first in spite of the game's global order of 1000. Switching off cancels
    // the claimed touch at once, so its end brings no "g.".
    EXPECT_EQ(takeLog(), "ogg!");

    game->runAction(mark("action"));
    step();
    EXPECT_EQ(swipe(), "actiono");
    m_dispatcher->setEnabled(true);
    // The overlay is not part of the scene, so the listening node is taken off it by hand.
    host::overlay().removeAllChildren();
}

TEST(View, LetterboxesAResizedWindowAndMapsThePointer) {
    View view;
    view.open({450, 800});
    view.setDesignResolutionSize(640, 960, ResolutionPolicy::FixedWidth);
    // The width stays 640 and the height follows the window: 640 * 800 / 450 = 1137.8, rounded to
    // 1138.
    EXPECT_EQ(view.getDesignResolutionSize(), Size(640, 1138));
    EXPECT_EQ(view.getViewport(), Rect(0, 0, 450, 800));

    view.resize({1000, 400});
    // The design keeps its shape: 400 * 640 / 1138 gives a width of 225, and (1000 - 225) / 2 =
    // 387.5 is cut to 387. Window heights count from the top, design heights from the bottom.
    EXPECT_EQ(view.getViewport(), Rect(387, 0, 225, 400));
    EXPECT_EQ(view.windowToDesign({612, 0}), Vec2(640, 1138));
    EXPECT_EQ(view.designToWindow({0, 0}), Vec2(387, 400));
}

} // namespace
