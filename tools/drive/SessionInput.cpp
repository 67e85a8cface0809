/*
 * Feeds touches, wheel turns, typing and system buttons to the host, and plays frames in between
 * for the game to react. Taps on a text, a name or a node go through tapOneOf(), which waits for
 * the target to show and hold still, then tries again until tryToTap() succeeds. Taps on a point
 * and drags use press(), move() and release() and do not ask what is there. m_finger carries the
 * last position over to release().
 */
#include "drive/Session.h"

#include "engine/Engine.h"
#include "engine/Host.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace drive {
namespace {

constexpr int FRAMES_FINGER_IS_DOWN = 3;
constexpr int FRAMES_BETWEEN_TRIES = 15;
// A try takes one frame to compare and 15 to wait, so 40 of them last 640 frames, almost 11
// seconds of the game, while the target stays in view.
constexpr int TRIES = 40;
/// Something that never stops moving, such as a pulsing button, is tapped all the same after this many tries.
constexpr int TRIES_TO_STAND_STILL = 8;
/// The finger rests before it lifts, so that a drag does not fling a list.
constexpr int FRAMES_OF_REST = 3;

/// The button that the node is, lies in, or is the caption of.
ControlButton* buttonOf(Node* node) {
    for (Node* ancestor = node; ancestor; ancestor = ancestor->getParent()) {
        if (auto* button = dynamic_cast<ControlButton*>(ancestor))
            return button;
    }
    // A caption can also lie beside its button, under the same parent. Only nodes with text are
    // matched that way.
    if (!dynamic_cast<HasText*>(node) || !node->getParent())
        return nullptr;
    const std::vector<Node*> siblings = node->getParent()->getChildren();
    // Goes from the last child back, so that the later of two overlapping buttons wins.
    for (auto sibling = siblings.rbegin(); sibling != siblings.rend(); ++sibling) {
        auto* button = dynamic_cast<ControlButton*>(*sibling);
        if (button && button->isVisible() && button->getBoundingBox().containsPoint(node->getBoundingBox().getCenter()))
            return button;
    }
    return nullptr;
}

// The opacity before is passed by itself because SeenNode refers to the live node, which can only
// tell its opacity now.
bool looksTheSame(const SeenNode& before, std::uint8_t opacityBefore, const SeenNode& now) {
    return before.node == now.node && before.rectangle == now.rectangle &&
           opacityBefore == now.node->getDisplayedOpacity();
}

/// Several buttons may have the same text, of which all but one are covered. Other text is taken where it is topmost,
/// unless a button says exactly the same.
std::vector<SeenNode> worthTrying(const std::vector<SeenNode>& found) {
    // Lengths are compared with the first find, so when that is "Play", with 4 letters, a button
    // "Play again", with 10, is left out. The list passed in must not be empty, which tapOneOf()
    // checks.
    std::vector<SeenNode> buttons;
    std::ranges::copy_if(found, std::back_inserter(buttons), [&](const SeenNode& seen) {
        return buttonOf(seen.node) && seen.text.size() == found.front().text.size();
    });
    return buttons.empty() ? std::vector{found.front()} : buttons;
}

} // namespace

void Session::tap(const std::string& textOrName) {
    tapOneOf([&] { return Sight().find(textOrName); }, '"' + textOrName + '"');
}

void Session::tap(Node* node) {
    if (!node)
        throw Failure("there is no node to tap");
    // Gives an empty list while the node is gone or off screen, which makes tapOneOf() wait for
    // it.
    const auto look = [wanted = Handle<Node>(node)] {
        std::vector<SeenNode> found = Sight().nodes();
        std::erase_if(found, [&](const SeenNode& seen) { return seen.node != wanted || !seen.isOnScreen(); });
        return found;
    };
    tapOneOf(look, "the node to tap");
}

bool Session::tryButton(const std::string& textOrName) {
    // Stops at the first button that takes the touch, so no second one is tapped.
    return std::ranges::any_of(Sight().find(textOrName),
                               [this](const SeenNode& seen) { return buttonOf(seen.node) && tryToTap(seen); });
}

void Session::tapOneOf(const std::function<std::vector<SeenNode>()>& look, const std::string& what) {
    const auto isTouchable = [&] {
        // A dialog of the host can be tapped even while the game's own dispatcher is switched off.
        return (Node::getEventDispatcher()->isEnabled() || m_host->isShowingDialog()) && !look().empty();
    };
    for (int tries = 0; tries < TRIES; ++tries) {
        until(isTouchable, what + " to show and input to be on");
        // Two looks, one frame apart, show whether the target is moving or fading.
        const SeenNode before = look().front();
        const std::uint8_t opacity = before.node->getDisplayedOpacity();
        step();
        const auto found = look();
        if (!found.empty() && (tries >= TRIES_TO_STAND_STILL || looksTheSame(before, opacity, found.front()))) {
            if (std::ranges::any_of(worthTrying(found), [this](const SeenNode& seen) { return tryToTap(seen); }))
                return;
        }
        step(FRAMES_BETWEEN_TRIES);
    }
    throw Failure(what + " stays covered or disabled");
}

bool Session::tryToTap(const SeenNode& target) {
    // The touch may take the button off the scene, and it is still asked about afterwards, so a
    // handle holds it.
    const Handle<ControlButton> button = buttonOf(target.node);
    // Only a button can turn the touch down here. A target without one is touched and counts as
    // tapped.
    if (button && !button->isEnabled())
        return false;
    if (m_host->isInBackground())
        throw Failure("the game is in the background");
    m_finger = target.middle();
    host::touch(TouchPhase::Began, m_finger);
    // A button that acts on the way down may have gone or been switched off by now.
    if (button && !button->isPushed() && button->isEnabled() && button->isRunning()) {
        // The button is there and enabled but was not pushed, so the touch went elsewhere.
        // Cancelling it keeps a covering node from being tapped, and false lets the caller try the
        // next candidate.
        host::touch(TouchPhase::Cancelled, m_finger);
        return false;
    }
    step(FRAMES_FINGER_IS_DOWN);
    release();
    return true;
}

void Session::tap(Vec2 point) {
    press(point);
    // press() has already played one of these frames.
    step(FRAMES_FINGER_IS_DOWN - 1);
    release();
}

void Session::drag(Vec2 from, Vec2 to, double seconds) {
    // The usual 0.6 seconds are 36 frames, 33 to move and 3 to rest. A drag of 4 frames or fewer
    // still gets one to move in.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * FRAMES_PER_SECOND)) - FRAMES_OF_REST);
    press(from);
    // Frame 11 of 33 is a third of the way. After frame 33 the fraction stays at 1, and the finger
    // rests on the end point.
    for (int frame = 1; frame <= frames + FRAMES_OF_REST; ++frame)
        move(from.lerp(to, std::min(1.f, static_cast<float>(frame) / static_cast<float>(frames))));
    release();
}

void Session::wheel(Vec2 point, float turns) {
    if (m_host->isInBackground())
        throw Failure("the game is in the background");
    host::wheel(point, Vec2(0, turns));
    step();
}

void Session::press(Vec2 point) {
    if (m_host->isInBackground())
        throw Failure("the game is in the background");
    m_finger = point;
    host::touch(TouchPhase::Began, point);
    step();
}

void Session::move(Vec2 point) {
    m_finger = point;
    host::touch(TouchPhase::Moved, point);
    step();
}

void Session::release() {
    host::touch(TouchPhase::Ended, m_finger);
    step();
}

void Session::requireKeyboard() {
    // Gives an edit box that was just tapped time to take the keyboard, so that typing can follow
    // a tap directly.
    until(host::isTextInputActive, "an edit box to take the keyboard");
}

void Session::type(const std::string& text) {
    requireKeyboard();
    host::typeText(text);
    step();
}

void Session::erase(int letters) {
    requireKeyboard();
    // The backspaces all go out before the one frame that follows.
    for (int letter = 0; letter < letters; ++letter)
        host::typeBackspace();
    step();
}

void Session::enter() {
    requireKeyboard();
    host::typeReturn();
    step();
}

void Session::back() {
    if (m_host->isInBackground())
        throw Failure("the game is in the background");
    m_host->pressBack();
    step();
}

void Session::background() {
    m_host->enterBackground();
    // While the host is in the background, step() lets it idle, though the clock still moves on.
    step();
}

void Session::foreground() {
    m_host->enterForeground();
    step();
}

} // namespace drive
