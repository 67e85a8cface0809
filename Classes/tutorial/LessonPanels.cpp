/*
 * Builds the illustrated panels of three card lessons and fits a finished one onto a tutorial
 * page. A builder returns its panel with a position that is only an offset, which putOnPage()
 * turns into the final place. Where the spacing depends on a picture's size, that picture is added
 * first and measured.
 */
#include "tutorial/LessonPanels.h"

#include "shell/util/Utils.h"
#include "shell/widgets/ZVLabelBM.h"
#include "tutorial/TutorialText.h"

using namespace engine;

namespace LessonPanels {

namespace {

constexpr const char* SMALL_FONT = "textures/font_zerudar_24.fnt";
constexpr const char* MEDIUM_FONT = "textures/font_zerudar_30.fnt";
constexpr const char* LARGE_FONT = "textures/font_zerudar_35.fnt";
constexpr Color3B BROWN{52, 42, 37};

constexpr Vec2 PICTURE_ROW_OFFSET{-32, -152};
constexpr Vec2 JOKER_PANEL_OFFSET{-276, -285};
constexpr float PICTURE_OVERLAP = 10;

// Returns the element in its own type, so a caller can measure it or build on it in the same
// expression.
template <class T>
T* add(Node* panel, T* element, Vec2 position, Vec2 anchor = Vec2::ANCHOR_MIDDLE) {
    element->setAnchorPoint(anchor);
    element->setPosition(position);
    panel->addChild(element);
    return element;
}

Sprite* picture(const char* frame) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    // The empty sprite spares the builders a null check: a lesson without its frame still shows
    // its texts.
    return sprite ? sprite : Sprite::create();
}

Label* bitmapLabel(const char* text, const char* font, Color3B color = Color3B::BLACK) {
    Label* label = ZVLabelBM::create(text, font, 0, TextHAlignment::Center);
    label->setColor(color);
    return label;
}

Label* trueTypeLabel(const char* text, int size, Color3B color) {
    Label* label = Label::createWithTTF(text, "Zerudar-Bold.ttf", size);
    label->setAlignment(TextHAlignment::Center);
    label->setColor(color);
    return label;
}

Node* createPanel(Vec2 offset) {
    Node* panel = Node::create();
    panel->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    panel->setPosition(offset);
    return panel;
}

/// As large as three such pictures side by side.
void sizeToRowOf(Node* panel, const Sprite* sample) {
    // Neighbors overlap by 10 at two seams, so pictures 100 wide make 3 * 100 - 2 * 10 = 280. As
    // the panel is anchored at its middle, its size also shifts the origin from which its children
    // are placed.
    const Size size = sample->getBoundingBox().size;
    panel->setContentSize({3 * size.width - 2 * PICTURE_OVERLAP, size.height});
}

Vec2 above(const Node* node, float gap) {
    // Half the height leads to the upper edge only if the node is anchored at mid-height. For a
    // node at y 0 that is 100 high, a gap of 18 gives 68; the next element is centered there, so
    // the gap reaches to its middle, not to its edge.
    return node->getPosition() + Vec2(0, node->getContentSize().height / 2 + gap);
}

Vec2 below(const Node* node, float gap) {
    return node->getPosition() - Vec2(0, node->getContentSize().height / 2 + gap);
}

} // namespace

Node* handForms() {
    Node* panel = createPanel(PICTURE_ROW_OFFSET);
    const Sprite* middle = add(panel, picture("center9_2.png"), Vec2::ZERO);
    // Pictures 100 wide stand 90 apart, which gives the overlap that sizeToRowOf() counts on.
    const float pitch = middle->getBoundingBox().size.width - PICTURE_OVERLAP;
    const Sprite* left = add(panel, picture("center9_1.png"), {-pitch, 0});
    const Sprite* right = add(panel, picture("center9_3.png"), {pitch, 0});

    constexpr float captionGap = 18;
    add(panel, bitmapLabel("Vertical", LARGE_FONT), above(left, captionGap));
    // Kept because the heading is placed from this caption and moves along with it.
    const Label* caption = add(panel, bitmapLabel("Horizontal", LARGE_FONT), above(middle, captionGap));
    add(panel, bitmapLabel("Diagonal", LARGE_FONT), above(right, captionGap));
    add(panel, bitmapLabel("Ways that you can form a hand:", MEDIUM_FONT), above(caption, 23));
    add(panel, bitmapLabel("Try it out!", MEDIUM_FONT), below(middle, 14));
    sizeToRowOf(panel, middle);
    return panel;
}

Node* tapToPlace() {
    constexpr Vec2 first{-152, -15};
    constexpr Vec2 second{150, -15};
    Node* panel = createPanel(PICTURE_ROW_OFFSET);
    // Sized as a row of three although two pictures and an arrow fill it, just as in handForms(),
    // which shares the same offset.
    sizeToRowOf(panel, add(panel, picture("tapplace_1.png"), first));
    add(panel, picture("tapplace_2.png"), second);
    add(panel, picture("arrow_brn_right.png"), Vec2::ZERO);
    add(panel, trueTypeLabel("You can also tap a card to place it!", 30, Color3B::BLACK), {0, 135});
    add(panel, trueTypeLabel("(TAP)", 35, Color3B::BLACK), first + Vec2(0, 96));
    // Texts are placed from their picture's position, this one at (-252, -99), so moving a picture
    // takes its texts along.
    add(panel, trueTypeLabel("1.", 30, BROWN), first + Vec2(-100, -84));
    add(panel, trueTypeLabel("Tap to select a card.", 24, BROWN), first + Vec2(15, -85));
    add(panel, trueTypeLabel("2.", 30, BROWN), second + Vec2(-100, -128));
    add(panel, trueTypeLabel("Tap a valid spot to\nplace the card.", 24, BROWN), second + Vec2(15, -144));
    return panel;
}

Node* jokers() {
    Node* panel = createPanel(JOKER_PANEL_OFFSET);
    const auto addExample = [panel](const char* frame, const char* hand, float y) {
        // The picture ends at x 0. The stripe is added after it and starts at -25, so it lies over
        // the picture's right end, and the hand's name follows at 30.
        const Sprite* cards = add(panel, picture(frame), {0, y}, Vec2::ANCHOR_MIDDLE_RIGHT);
        add(panel, picture("joker_stripe.png"), {-25, y}, Vec2::ANCHOR_MIDDLE_LEFT);
        add(panel, bitmapLabel(hand, SMALL_FONT, BROWN), {30, y}, Vec2::ANCHOR_MIDDLE_LEFT);
        return cards;
    };
    // The middle row comes first because its height sets the distance between rows: a picture 90
    // high gives 100, and the rows stand at 100, 0 and -100.
    const float pitch = addExample("joker_straight.png", "Flush", 0)->getBoundingBox().size.height + 10;
    const Sprite* top = addExample("joker_3oak.png", "Three of a Kind", pitch);
    addExample("joker_royalflush.png", "Royal Flush", -pitch);

    add(panel, bitmapLabel("Jokers act as a wild card to automatically", MEDIUM_FONT), {-45, pitch + 108});
    add(panel, bitmapLabel("make the best possible hand.", MEDIUM_FONT), {-45, pitch + 76});
    // Begins 4 units to the left of the top picture: that picture's right edge is at x 0, so its
    // width and 4 more are taken off.
    add(panel, bitmapLabel("Examples:", SMALL_FONT, BROWN),
        above(top, 14) - Vec2(top->getBoundingBox().size.width + 4, 0), Vec2::ANCHOR_MIDDLE_LEFT);
    return panel;
}

void putOnPage(Node* panel, TutorialText* page) {
    Node* area = page->getTextContainer();
    // Adds to the offset that the builder left, so it may run only once for a panel. With an
    // offset of (-32, -152), an area at (0, 0) and a size of 400 by 300, the panel lands at (168,
    // -2).
    panel->setPosition(panel->getPosition() + area->getPosition() + area->getContentSize() / 2);
    // Done when the panel is complete, because it reaches only the parts already in it; they then
    // fade together with the panel.
    Utils::recursiveSetCascadeOpacity(panel, true);
    area->addChild(panel);
}

} // namespace LessonPanels
