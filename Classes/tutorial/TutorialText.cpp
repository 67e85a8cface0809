/*
 * Builds a tutorial speech bubble from a table of pictures, with a fitted text and an optional
 * button that calls back once per unlock. The picture hangs on a pointer node inside the bubble,
 * so moving that node changes which point of the picture sits at the bubble's position. While it
 * is on stage the bubble can also hide texts and parts of the screen that its picture would cut
 * through; it remembers what it hid and shows it again on exit. A scheduled check keeps this in
 * step with the tutorial layer's shade.
 */
#include "tutorial/TutorialText.h"

#include "engine/Engine.h"
#include "rurered/RUReredManager.h"
#include "shell/util/Utils.h"
#include "tutorial/TutorialBattleManager.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialTracking.h"
#include "tutorial/TutorialZoneHealth.h"

using namespace engine;

namespace {

constexpr float FADE_SECONDS = 0.5f;
constexpr std::uint8_t FULL_OPACITY = 255;
constexpr int FULL_FONT_SIZE = 24;
constexpr float SCALED_BUTTON_LIFT = 45;
const Color4B TEXT_COLOR(52, 42, 37, FULL_OPACITY);

/// In the picture's coordinates. A text area is given by its centre and size.
struct Layout {
    const char* frame;
    // The share of the width at which the pointer node stands; pictureOffset then shifts the
    // picture back to the middle. For a picture 534 wide, 0.146 * 534 + 189 is about 267, half the
    // width.
    float tailRatio;
    float pictureOffset;
    Vec2 button;
    Rect areaWithButton;
    Rect areaAlone;
    /// The same picture with a body that reaches FOOT_REACH further down, past the foot of the button it holds at its
    /// lower edge; none where the body already holds the whole button.
    const char* footFrame = nullptr;
};

/// How far a footed picture reaches below its own box. Its frame is twice that taller, the room above left empty, so
/// that, shown centred in the box, it covers the box and the foot below.
constexpr float FOOT_REACH = 36;
/// Where a picture's body ends above its lower edge, over the shadow and the ink round it.
constexpr float BODY_FOOT = 8;

// In the order of TutorialText::Variant.
const Layout LAYOUTS[] = {
    {"bubbleA_chara.png", 0.5f, 0, {330, 20}, {384, 106, 370, 100}, {384, 95, 370, 120}, "bubbleA_chara_foot.png"},
    {"bubbleA.png", 0.5f, 0, {267, 20}, {267, 104, 480, 90}, {267, 90, 480, 120}, "bubbleA_foot.png"},
    {"bubbleA_upL.png", 0.146f, 189, {267, 20}, {267, 106, 480, 100}, {267, 91, 480, 120}, "bubbleA_upL_foot.png"},
    {"bubbleA_downR.png", 0.85f, -186, {267, 60}, {267, 153, 480, 100}, {267, 138, 480, 120}},
    {"bubbleB.png", 0.5f, 0, {228, 20}, {228, 105, 400, 100}, {228, 90, 400, 120}, "bubbleB_foot.png"},
    {"bubbleB_upR.png", 0.785f, -130, {228, 20}, {228, 106, 400, 100}, {228, 92, 400, 120}, "bubbleB_upR_foot.png"},
    {"bubbleB_downL.png", 0.425f, 34, {228, 100}, {228, 168, 400, 60}, {228, 138, 400, 120}},
    {"bubbleC_upL.png", 0.639f, -42, {151, 26}, {151, 92, 240, 60}, {151, 78, 240, 90}, "bubbleC_upL_foot.png"},
    {"bubbleC_downL.png", 0.642f, -42, {151, 75}, {151, 140, 250, 60}, {151, 125, 250, 90}},
    {"bubbleC_downR.png", 0.762f, -78, {151, 75}, {151, 140, 250, 60}, {151, 125, 250, 90}},
    {"bubbleD.png", 0.745f, -50, {}, {}, {102, 55, 160, 60}},
    {"bubbleE.png", 0.5f, 0, {308, 20}, {317, 240, 480, 348}, {317, 225, 480, 377}},
};

// Picks a smaller font for text that overflows when measured. In an area 100 high, text 103 high
// keeps 24, 110 gets 22 and 125 gets 20.
int fontSizeFor(float textHeight, float areaHeight) {
    if (textHeight > 1.2f * areaHeight)
        return 20;
    return textHeight > 1.05f * areaHeight ? 22 : FULL_FONT_SIZE;
}

Node* addCentredNode(Node* parent, const Vec2& position) {
    Node* node = Node::create();
    node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    node->setPosition(position);
    parent->addChild(node);
    return node;
}

void trackPress() {
    trackTutorialStepOnce(TutorialBattleManager::m_tutStep13aTrackingEnabled, "13a");
    trackTutorialStepOnce(TutorialZoneHealth::m_tutStep16TrackingEnabled, "16");
    trackTutorialStepOnce(TutorialBattleManager::m_tutStep21aTrackingEnabled, "21a");
    trackTutorialStepOnce(TutorialBattleManager::m_tutStep46fTrackingEnabled, "46f");
    trackTutorialStepOnce(TutorialBattleManager::m_tutStep59TrackingEnabled, "59");
}

} // namespace

TutorialText* TutorialText::create(Variant variant, const std::string& text, const std::string& buttonText,
                                   const Callback& callback) {
    return createInit<TutorialText>(variant, text, buttonText, callback);
}

bool TutorialText::init(Variant variant, const std::string& text, const std::string& buttonText,
                        const Callback& callback) {
    if (!Node::init())
        return false;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_tutorial.plist");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_common.plist");

    const Layout& layout = LAYOUTS[static_cast<std::size_t>(variant)];
    // The Tiny layout has no place for a button, so a button text given with it is ignored.
    const bool hasButton = !buttonText.empty() && variant != Variant::Tiny;
    m_variant = variant;
    m_callback = callback;
    m_tailRatio = layout.tailRatio;
    m_textConstraints = hasButton ? layout.areaWithButton : layout.areaAlone;
    m_image = Sprite::createWithSpriteFrameName(layout.frame);
    // An empty sprite stands in for a missing frame, because the code below and the later
    // measuring use the picture without a null check.
    if (!m_image)
        m_image = Sprite::create();

    const Size size = m_image->getContentSize();
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(size);
    m_pointerNode = addCentredNode(this, {size.width * m_tailRatio, size.height / 2});
    m_image->setPosition(layout.pictureOffset, 0);
    m_pointerNode->addChild(m_image);
    // The container is a child of the picture, so the layout's coordinates apply to it directly.
    // With its middle anchor, the area's origin serves as its centre.
    m_textContainer = addCentredNode(m_image, m_textConstraints.origin);
    m_textContainer->setContentSize(m_textConstraints.size);

    addLabel();
    setText(text);
    if (hasButton)
        addButton(buttonText, layout.button);
    // This must come after the label and the button are added, since it reaches only the
    // descendants present now. Without it the bubble's fades would not carry down to them.
    Utils::recursiveSetCascadeOpacity(this, true);
    return true;
}

void TutorialText::addLabel() {
    m_label = Label::createWithTTF("", "Zerudar-Bold.ttf", FULL_FONT_SIZE);
    if (!m_label)
        return;
    m_label->setAnchorPoint({0, 0.5f});
    m_label->setTextColor(TEXT_COLOR);
    m_label->setColor(Color3B::BLACK);
    m_label->setWidth(m_textConstraints.size.width);
    m_textContainer->addChild(m_label);
}

void TutorialText::addButton(const std::string& title, const Vec2& position) {
    Scale9Sprite* background = Scale9Sprite::createWithSpriteFrameName("btn_size1.png");
    if (!background)
        background = Scale9Sprite::create();
    const Size size = background->getPreferredSize();
    m_button = ZVControlButton::create(background);
    m_button->setPosition(position);
    m_button->setLabelAnchorPoint({0.5f, 0.4f});
    m_button->setTitleBMFontForState("textures/font_zerudar_24.fnt");
    m_button->setPreferredSize(size);
    m_button->addHandler(this, &TutorialText::buttonPressed);
    m_button->setTitleForState(title);
    m_button->setSwallowsTouches(true);
    m_button->setTouchEnabled(true);
    m_button->setTitleColorForState(Color3B::BLACK);
    m_button->enableExitOnBackButton();
    m_button->finalize();
    m_image->addChild(m_button);
}

void TutorialText::setText(const std::string& text) {
    if (!m_label || m_label->getString() == text)
        return;
    const Size area = m_textContainer->getContentSize();
    m_label->setString(text);
    // The width is set before measuring because the line breaks, and so the height that picks the
    // font, depend on it.
    m_label->setWidth(area.width);
    TTFConfig font = m_label->getTTFConfig();
    font.fontSize = fontSizeFor(m_label->getBoundingBox().size.height, area.height);
    m_label->setTTFConfig(font);
    // The label is anchored at its left middle, so centring needs half the spare width: a label
    // 300 wide in an area of 370 starts at 35.
    m_label->setPosition((area.width - m_label->getContentSize().width) / 2, area.height / 2);
}

void TutorialText::setAnchorStyle(AnchorStyle style) {
    if (style == m_anchorStyle)
        return;
    m_anchorStyle = style;
    // In the order of AnchorStyle. The first entry restores the centred picture; 0.5 puts the
    // pointer node, and with it the picture's tail, at the middle of the bubble's box. A style
    // past the end leaves the node where it is.
    const std::array shares = {m_tailRatio, 0.0f, 0.5f, 1.0f};
    if (const auto index = static_cast<std::size_t>(style); index < shares.size())
        m_pointerNode->setPositionX(getContentSize().width * shares[index]);
}

void TutorialText::setScaleBubble(float scale) {
    // The text leaves the picture before the scaling, so the letters keep their size. Passing
    // false keeps the actions and schedules of the moved nodes.
    m_textContainer->removeFromParent(false);
    m_image->setScale(scale);
    if (m_button) {
        const Size picture = m_image->getBoundingBox().size;
        m_button->removeFromParent(false);
        // The button's position changes from the picture's corner to its centre as origin. With
        // scale 0.5, a button at x 267 on a picture 534 wide lands at 133.5 - 133.5 = 0, the
        // middle.
        m_button->setPosition(m_button->getPosition() * scale +
                              Vec2(-picture.width / 2, SCALED_BUTTON_LIFT - picture.height / 2));
        m_pointerNode->addChild(m_button);
    }
    m_pointerNode->addChild(m_textContainer);
}

void TutorialText::doAutoFadeIn(bool holdButton) {
    setVisible(true);
    setOpacity(0);
    if (holdButton && m_button)
        m_button->setIgnoringTouches(true);
    // When the button is held, the closing call unlocks it; otherwise the sequence ends with the
    // fade.
    runAction(Sequence::create(FadeIn::create(FADE_SECONDS),
                               holdButton ? CallFunc::create(this, &TutorialText::onAutoFadeInCompleted) : nullptr));
}

void TutorialText::onAutoFadeInCompleted() {
    if (!m_button)
        return;
    m_button->setIgnoringTouches(false);
    // Only a bubble placed directly on a TutorialLayer hands that layer's blocker to its button;
    // under another parent the button is just unlocked.
    if (const auto* overlay = dynamic_cast<TutorialLayer*>(getParent()))
        m_button->addTouchValidationNode(overlay->getBlocker());
}

void TutorialText::doAutoFadeOut(bool cleanup) {
    // Removal comes last and leads to onExit, so whatever the bubble had hidden reappears only
    // after the fade.
    runAction(Sequence::create(FadeOut::create(FADE_SECONDS), Hide::create(), RemoveSelf::create(cleanup)));
}

void TutorialText::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    // Even at opacity 254 the button ignores touches. Reaching 255 unlocks it whether or not it
    // was pressed before, so m_pressed is what prevents a second callback.
    if (m_button)
        m_button->setIgnoringTouches(getDisplayedOpacity() < FULL_OPACITY);
}

void TutorialText::buttonPressed(Ref* sender, ControlEvent) {
    if (sender != m_button)
        return;
    if (!m_pressed) {
        m_button->setIgnoringTouches(true);
        // The flag is set before the callback runs, so a press arriving meanwhile cannot call it
        // again, and an unlockButton inside the callback is not overwritten.
        m_pressed = true;
        RUReredManager::getInstance()->play("se_decide");
        if (const Callback callback = m_callback)
            callback(this);
    }
    // This runs after the callback and for repeated presses too, so a step that the callback arms
    // is reported by the same press.
    trackPress();
}

namespace {

/// The shown texts of a branch whose box the rectangle cuts across, each with the picture's edge through it.
void collectCutTexts(Node* node, const Rect& picture, std::vector<Handle<Node>>& found) {
    // Children of a hidden node are not shown either, so the whole branch is skipped. This also
    // keeps texts hidden by others out of the list that is shown again later.
    if (!node->isVisible() || node->getDisplayedOpacity() == 0)
        return;
    if (dynamic_cast<const HasText*>(node)) {
        const Rect box = node->getNodeToWorldTransform().apply(Rect(Vec2::ZERO, node->getContentSize()));
        const Rect covered = box.intersection(picture);
        // A text wholly under the picture needs no hiding. One spanning x 0 to 100 under a picture
        // that starts at 60 is covered from 60 to 100 only, and counts as cut.
        if (covered.size.width > 0 && covered.size.height > 0 && covered != box)
            found.emplace_back(node);
    }
    for (Node* child : node->getChildren())
        collectCutTexts(child, picture, found);
}

} // namespace

void TutorialText::showHiddenTexts() {
    // The list is emptied as it is taken, so a second call shows nothing again.
    for (const Handle<Node>& text : std::exchange(m_hiddenTexts, {}))
        text->setVisible(true);
}

void TutorialText::hideTextsItCuts(Node* root, bool withTheirButtons) {
    m_textRoot = root;
    m_withTheirButtons = withTheirButtons;
    clearTheWay();
}

bool TutorialText::liesOnAShade() const {
    const auto* overlay = dynamic_cast<const TutorialLayer*>(getParent());
    return overlay && overlay->dimsTheScreen();
}

void TutorialText::clearTheWay() {
    // Everything hidden earlier must be visible before measuring, since hidden nodes are skipped
    // there and would otherwise drop out of the decision.
    showHiddenTexts();
    m_onAShade = liesOnAShade();
    if (!m_onAShade) {
        hideTextsCutNow();
        hidePartsCutNow();
    }
    if (!isScheduled(&TutorialText::followTheShade))
        schedule(&TutorialText::followTheShade);
}

// A lesson sets its shade as it likes, before its bubble or after, and may lift it while the bubble stays.
void TutorialText::followTheShade(float /*seconds*/) {
    // A change of shade starts over from nothing hidden. Otherwise just the parts are checked
    // again on each tick, which catches those that appear or move under the bubble later; texts
    // are not searched again.
    if (liesOnAShade() != m_onAShade)
        clearTheWay();
    else if (!m_onAShade)
        hidePartsCutNow();
}

void TutorialText::hideTextsCutNow() {
    Node* root = m_textRoot.get();
    if (!root)
        return;
    const Rect picture = pictureOnScreen();
    std::vector<Handle<Node>> cut;
    collectCutTexts(root, picture, cut);
    for (const Handle<Node>& text : cut) {
        Node* hidden = text.get();
        // Climbs to the nearest button around the text and hides that instead, so no empty button
        // is left. The root itself is never taken, and without the flag the loop does not run.
        for (Node* above = text->getParent(); m_withTheirButtons && above && above != root;
             above = above->getParent()) {
            if (dynamic_cast<ControlButton*>(above)) {
                hidden = above;
                break;
            }
        }
        hidden->setVisible(false);
        m_hiddenTexts.emplace_back(hidden);
    }
}

namespace {

/// The box on the screen of what a branch draws.
Rect drawnReach(const Node* node) {
    Rect reach;
    if (!node->isVisible())
        return reach;
    // Only nodes that draw something count; a plain container contributes through its children,
    // however large its own content size is.
    if (dynamic_cast<const HasTexture*>(node) || dynamic_cast<const Scale9Sprite*>(node) ||
        dynamic_cast<const HasText*>(node))
        reach = node->getNodeToWorldTransform().apply(Rect(Vec2::ZERO, node->getContentSize()));
    for (const Node* child : node->getChildren()) {
        const Rect below = drawnReach(child);
        // Empty boxes are kept out of the union, because an empty one at the origin would stretch
        // a box spanning 300 to 400 back to 0.
        if (below.size.width > 0 && below.size.height > 0)
            reach = reach.size.width > 0 ? reach.unionWithRect(below) : below;
    }
    return reach;
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.getMinX() <= inner.getMinX() && outer.getMaxX() >= inner.getMaxX() &&
           outer.getMinY() <= inner.getMinY() && outer.getMaxY() >= inner.getMaxY();
}

} // namespace

void TutorialText::hidePartsItCuts(const std::vector<Node*>& parts) {
    m_partsToClear.assign(parts.begin(), parts.end());
    m_pieceShareToHide = 0;
    clearTheWay();
}

void TutorialText::hidePiecesItCovers(const std::vector<Node*>& pieces, float share) {
    // Shares its list with hidePartsItCuts, so the later call of the two replaces the earlier one.
    // A share of 0 makes the list be treated as parts.
    m_partsToClear.assign(pieces.begin(), pieces.end());
    m_pieceShareToHide = share;
    clearTheWay();
}

void TutorialText::hidePartsCutNow() {
    const Rect picture = pictureOnScreen();
    if (m_pieceShareToHide > 0) {
        for (const WeakHandle<Node>& piece : m_partsToClear) {
            if (piece.get())
                hideIfCoveredEnough(piece.get(), picture);
        }
        return;
    }
    // Only a bubble that lies over the middle of what the parts show leaves slivers of them beside it; one at their
    // edge only touches them.
    Rect whole;
    for (const WeakHandle<Node>& part : m_partsToClear) {
        const Rect reach = part.get() ? drawnReach(part.get()) : Rect();
        if (reach.size.width > 0 && reach.size.height > 0)
            whole = whole.size.width > 0 ? whole.unionWithRect(reach) : reach;
    }
    if (!picture.containsPoint({whole.getMidX(), whole.getMidY()}))
        return;
    for (const WeakHandle<Node>& part : m_partsToClear) {
        if (part.get())
            hideIfCut(part.get(), picture);
    }
}

/// A part as wide or as tall as the picture is a backdrop, which stays, but what it holds may be cut.
void TutorialText::hideIfCut(Node* part, const Rect& picture) {
    const Rect reach = drawnReach(part);
    // Leaves alone a part that draws nothing, one the picture does not touch, and one wholly
    // beneath it, which the bubble covers anyway.
    if (reach.size.width <= 0 || !reach.intersectsRect(picture) || holds(picture, reach))
        return;
    // Under a picture 534 wide and 150 high, a part 600 wide stays and its children are judged one
    // by one, while a part 200 by 80 is hidden whole.
    if (reach.size.width >= picture.size.width || reach.size.height >= picture.size.height) {
        for (Node* child : part->getChildren())
            hideIfCut(child, picture);
        return;
    }
    part->setVisible(false);
    m_hiddenTexts.emplace_back(part);
}

void TutorialText::hideIfCoveredEnough(Node* piece, const Rect& picture) {
    const Rect reach = drawnReach(piece);
    const Rect under = reach.intersection(picture);
    // Only the height is weighed against the share; across, any overlap will do. With a share of
    // 0.5, a piece 40 high stays with 15 covered and goes with 20, unless the picture covers it
    // entirely.
    if (under.size.width <= 0 || under.size.height < m_pieceShareToHide * reach.size.height || holds(picture, reach))
        return;
    piece->setVisible(false);
    m_hiddenTexts.emplace_back(piece);
}

void TutorialText::onEnter() {
    Node::onEnter();
    // Done on entering rather than in init, so that a screen can first move the button or scale
    // the bubble. Entering again changes nothing once the foot is in place.
    reachUnderTheButton();
}

void TutorialText::reachUnderTheButton() {
    const char* footFrame = LAYOUTS[static_cast<std::size_t>(m_variant)].footFrame;
    // A button that its screen has moved, into the body or off the picture, needs no foot under it.
    if (m_footReach > 0 || !footFrame || !m_button || m_button->getParent() != m_image.get() ||
        m_button->getBoundingBox().getMinY() >= BODY_FOOT)
        return;
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(footFrame);
    const Size box = m_image->getContentSize();
    // A picture 150 high needs a foot frame of 150 + 2 * 36 = 222 and the same width; any other
    // size leaves the plain picture.
    if (!frame || frame->getRect().size.width != box.width ||
        frame->getRect().size.height != box.height + 2 * FOOT_REACH)
        return;
    m_image->setTexture(frame->getTexture());
    // Passing the old box as the size keeps the picture's content size, so the text and the button
    // stay where they are.
    m_image->setTextureRect(frame->getRect(), false, box);
    m_footReach = FOOT_REACH;
}

Rect TutorialText::pictureOnScreen() const {
    // The box grows downwards by the foot, if there is one, so whatever the foot covers is
    // measured as well. The transform takes in the picture's scale.
    return m_image->getNodeToWorldTransform().apply(
        Rect(0, -m_footReach, m_image->getContentSize().width, m_image->getContentSize().height + m_footReach));
}

void TutorialText::onExit() {
    unschedule(&TutorialText::followTheShade);
    // The targets are forgotten along with the schedule, so a bubble that enters again hides
    // nothing until it is told to once more.
    m_partsToClear.clear();
    m_textRoot = nullptr;
    showHiddenTexts();
    Node::onExit();
}

void TutorialText::unlockButton() {
    if (m_button)
        m_button->setIgnoringTouches(false);
    // Clearing the flag lets the next press run the callback again.
    m_pressed = false;
}
