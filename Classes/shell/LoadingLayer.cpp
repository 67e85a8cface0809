/*
 * Shows a spinner, an optional text and a shade while the game waits. init() builds them under
 * m_container, so that one fade on it carries them all, and start() and stop() then only show and
 * hide them. m_active tells whether the overlay is wanted; m_spinning tells whether the spinner
 * still turns, which it does until the fade after stop() is over. Changes of layout or text end in
 * fitPlate(), which sizes the plate from the label and the spinner.
 */
#include "shell/LoadingLayer.h"

#include "engine/Engine.h"
#include "shell/LoadingSpinner.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVActions.h"
#include "shell/popups/Shade.h"
#include "shell/util/Utils.h"

using namespace engine;

namespace {

// Also the delay before pauseIndicator(), so a change here moves the moment when touches are let
// through again.
constexpr float FADE_TIME = 0.5f;
constexpr int FADE_IN_TAG = 101;
constexpr int FADE_OUT_TAG = 100;
// Marks the pending pause, so that start() can cancel it and stop() does not add a second one.
constexpr int DELAYED_PAUSE_TAG = 24;

constexpr int SPINNER_CAPACITY = 20;
constexpr float SECONDS_PER_TURN = 0.6f;
constexpr Vec2 RAISED_SPINNER_OFFSET(0, 66);
constexpr float RAISED_LABEL_LIFT = 29;

constexpr float FONT_SIZE = 28;
constexpr float LABEL_MARGIN = 20;
constexpr int OUTLINE_SIZE = 2;
constexpr float KERNING = -3;

/// Lighter than a popup's shade: what is loading behind it still shows.
constexpr Color4B SHADE{0, 0, 0, 127};

constexpr const char* PLATE_FRAME = "plate_night.png";
constexpr float PLATE_PADDING = 24;
constexpr float NARROWEST_PLATE = 240;

void fade(Node* node, ZVActions::FadeActionType type) {
    ZVActions::runProportionalFadeVisibilityAction(node, type, FADE_TIME, 0, OPAQUE, FADE_IN_TAG, FADE_OUT_TAG);
}

} // namespace

bool LoadingLayer::init() {
    if (!ZVLayer::init()) {
        return false;
    }
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_mask.plist");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_common.plist");
    m_container = Node::create();
    m_container->setContentSize(ZVApp::screenSize());
    addChild(m_container);

    m_shade = Shade::create(SHADE, m_container->getContentSize());
    m_container->addChild(m_shade, -1);

    // May be null when the frame is missing. The overlay then works without a plate, and
    // fitPlate() returns early.
    m_plate = Scale9Sprite::createWithSpriteFrameName(PLATE_FRAME);
    if (m_plate) {
        m_plate->setVisible(false);
        m_container->addChild(m_plate);
    }
    addSpinner();
    addLabel();
    // Reads the spinner and the label, so both must exist by now. The cascade call below likewise
    // has to follow the last addChild(), as it walks the nodes that are present.
    layOut(false);
    Utils::recursiveSetCascadeOpacity(this, true);
    setSwallowsTouches(true);
    return true;
}

void LoadingLayer::addSpinner() {
    SpriteFrame* frame = LoadingSpinner::firstFrame();
    // A batch draws from a single texture, so it is made from the spinner frame's own. Without a
    // frame, a plain node stands in and positioning still works.
    m_spinnerBatch = frame ? SpriteBatchNode::createWithTexture(frame->getTexture(), SPINNER_CAPACITY) : Node::create();
    m_container->addChild(m_spinnerBatch);

    m_spinner = Sprite::create();
    m_spinner->setSpriteFrame(frame);
    m_spinner->runAction(
        tagged(RepeatForever::create(LoadingSpinner::createSpin(SECONDS_PER_TURN)), LoadingSpinner::SPIN_TAG));
    // Starts paused, in step with m_spinning being false; start() resumes it.
    m_spinner->pause();
    m_spinnerBatch->addChild(m_spinner);
}

void LoadingLayer::addLabel() {
    const Size area(m_container->getContentSize().width - LABEL_MARGIN, 0);
    m_label =
        Label::createWithTTF("", "Zerudar-Bold.ttf", FONT_SIZE, area, TextHAlignment::Center, TextVAlignment::Top);
    m_label->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
    m_label->setTextColor(Color4B::WHITE);
    m_label->enableOutline(Color4B::BLACK, OUTLINE_SIZE);
    m_label->setAdditionalKerning(KERNING);
    m_container->addChild(m_label);
}

void LoadingLayer::layOut(bool centred) {
    const Vec2 centre = m_container->getContentSize() / 2;
    const float spinnerHeight = m_spinner->getContentSize().height;
    const Vec2 spinner = centred ? centre : centre + RAISED_SPINNER_OFFSET;
    m_spinnerBatch->setPosition(spinner);
    // The label hangs from its top edge. With a container 640 high and a spinner 100 high, the
    // raised layout puts the spinner at 386 and the label's top at 386 - 71 = 315; the centred one
    // gives 320 and 270.
    m_label->setPosition(spinner.x, spinner.y - (centred ? spinnerHeight / 2 : spinnerHeight - RAISED_LABEL_LIFT));
    fitPlate();
}

void LoadingLayer::fitPlate() {
    if (!m_plate) {
        return;
    }
    m_plate->setVisible(m_label->isVisible());
    const Rect spinner = m_spinner->getBoundingBox();
    // The spinner's box is relative to its batch node, so the batch's position is added to reach
    // the container's coordinates.
    const float top = m_spinnerBatch->getPositionY() + spinner.getMaxY() + PLATE_PADDING;
    const float bottom = m_label->getPositionY() - m_label->getContentSize().height - PLATE_PADDING;
    const float textWidth = m_label->getString().empty() ? 0 : m_label->getTextSize().width;
    // In a container 480 wide, a text of 100 gives the minimum of 240, one of 300 gives 348, and
    // one of 500 is capped at 460.
    const float width = std::min(m_container->getContentSize().width - LABEL_MARGIN,
                                 std::max(NARROWEST_PLATE, textWidth + 2 * PLATE_PADDING));
    m_plate->setContentSize(Size(width, top - bottom));
    m_plate->setPosition(m_label->getPositionX(), (top + bottom) / 2);
}

void LoadingLayer::start(bool blockTouches, bool hideShade, bool centred) {
    start("", blockTouches, hideShade, centred);
}

void LoadingLayer::start(const std::string& text, bool blockTouches, bool hideShade, bool centred) {
    updateLoadingText(text);
    if (m_active) {
        return;
    }
    m_active = true;
    setTouchEnabled(blockTouches);
    layOut(centred);
    setVisible(true);
    m_shade->setVisible(!hideShade);
    fade(m_container, ZVActions::FadeActionType::FadeIn);
    // A start() soon after stop() finds the pause still pending. Left alone, it would halt the
    // spinner and let touches through in the middle of the new wait.
    m_spinner->stopActionByTag(DELAYED_PAUSE_TAG);
    m_spinning = true;
    m_spinner->resume();
}

void LoadingLayer::stop() {
    if (!m_active) {
        return;
    }
    m_active = false;
    fade(m_container, ZVActions::FadeActionType::FadeOut);
    if (m_spinning && !m_spinner->getActionByTag(DELAYED_PAUSE_TAG)) {
        auto* pauseLater =
            Sequence::create(DelayTime::create(FADE_TIME), CallFunc::create(this, &LoadingLayer::pauseIndicator));
        m_spinner->runAction(tagged(pauseLater, DELAYED_PAUSE_TAG));
    }
}

void LoadingLayer::pauseIndicator() {
    m_spinner->pause();
    m_spinning = false;
    setTouchEnabled(false);
}

// An empty text leaves the old string in the label and only hides it; fitPlate() then hides the
// plate as well.
void LoadingLayer::updateLoadingText(const std::string& text) {
    if (!text.empty()) {
        m_label->setString(text);
    }
    m_label->setVisible(!text.empty());
    fitPlate();
}
