/*
 * Helpers that several parts of the shop use: one group puts labels, titles and name lines where a
 * layout has placeholders, the other works out sizes for the screen at hand. Nothing is cached, so
 * each sizing call reads the dimensions from ZVApp again. menuRowStep is the base of the menu
 * layout: button scale, tile height and row drop all derive from it, so a change to its constants
 * moves all of them together.
 */
#include "shopui/ShopLook.h"

#include "shell/ZVApp.h"
#include "shell/util/Utils.h"
#include "shell/widgets/ZVGradientBM.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace ShopLook {
namespace {

constexpr float GOLD_TITLE_SCALE = 0.5f;
const std::vector<Color3B> GOLD_COLORS = {{255, 252, 244}, {255, 255, 255}, {254, 230, 165}, {255, 222, 135}};
const std::vector<float> GOLD_STEPS = {0.28f, 0.45f, 0.5f, 0.7f};
constexpr float NAME_SIZE = 20;
constexpr Vec2 ONE_LINE_OFFSET(-3, 0);

constexpr float DRAWN_MENU_STEP = 174;
constexpr float DRAWN_MENU_BUTTON = 168;
constexpr float MENU_TILE_GAP = 10;
/// How far beyond the bag's button the lesson lights its row, and the room left between that light and the next row.
constexpr float BAG_LIGHT_REACH = 27;
constexpr float LIGHT_CLEARANCE = 2;
constexpr float MENU_ROWS = 4;
// The top bar, the title over the first row and a margin under the last.
constexpr float MENU_ROOM_TAKEN = 160;

} // namespace

void setVisible(std::initializer_list<Node*> nodes, bool visible) {
    for (Node* node : nodes) {
        node->setVisible(visible);
    }
}

Sprite* addPicture(Node* anchor, const std::string& path) {
    Sprite* picture = Utils::loadSpriteSafely(path);
    Utils::attachToContentSizeBounds(anchor, picture, true, std::numeric_limits<float>::max());
    return picture;
}

Label* createLabel(const std::string& text, float size, const Color3B& fill) {
    Label* label = Label::createWithTTF(text, "fonts/Zerudar-Bold.ttf", size, Size::ZERO, TextHAlignment::Center);
    // The empty label stands in when the font can't be used, so callers such as createStrokedLabel
    // and replaceByName can go on without a null check. It carries neither the text nor the
    // colour.
    if (!label) {
        return Label::create();
    }
    label->setLetterColor(fill);
    return label;
}

Label* createStrokedLabel(const std::string& text, float size, const Color3B& fill, const Color3B& stroke,
                          int strokeWidth) {
    Label* label = createLabel(text, size, fill);
    label->enableOutline(Color4B(stroke), strokeWidth);
    // The outline widens a glyph on both sides, so twice its width is taken out of the spacing: a
    // stroke of 2 gives a kerning of -4.
    label->setAdditionalKerning(static_cast<float>(-2 * strokeWidth));
    return label;
}

void replaceByGoldTitle(Label* placeholder, const std::string& text, Node* parent) {
    placeholder->setVisible(false);
    ZVGradientBM* title = ZVGradientBM::create(text, "textures/font_zerudar_80_2xStroke_fill.fnt",
                                               "textures/font_zerudar_80_2xStroke_outline_bl.fnt");
    if (!title) {
        return;
    }
    title->setScale(GOLD_TITLE_SCALE);
    title->setAlignment(TextHAlignment::Center);
    title->setUniformColors(GOLD_COLORS);
    title->setUniformSteps(GOLD_STEPS);
    // The position is copied as it stands, so parent must share the coordinate space in which the
    // placeholder was placed.
    title->setPosition(placeholder->getPosition());
    parent->addChild(title);
}

void replaceByName(Label* placeholder, const std::string& name, Node* parent, const Vec2& upperOffset,
                   const Vec2& lowerOffset) {
    placeholder->setVisible(false);
    const auto addLine = [&](const std::string& text, const Vec2& offset) {
        Label* line = createLabel(text, NAME_SIZE, Color3B::BLACK);
        line->setPosition(placeholder->getPosition() + offset);
        parent->addChild(line);
    };
    // Only the first space splits the name: "A B C" becomes "A" above "B C", and further words
    // stay on the lower line.
    const std::size_t space = name.find(' ');
    if (space == std::string::npos) {
        addLine(name, ONE_LINE_OFFSET);
    } else {
        addLine(name.substr(0, space), upperOffset);
        addLine(name.substr(space + 1), lowerOffset);
    }
}

Size stretchToScreen(Node* anchor) {
    // Must be read before setScaleY, since the bounding box includes the node's scale. What the
    // design leaves outside the anchor keeps its size: 800 drawn of a design height of 960, on a
    // screen 1136 high, gives 1136 - 160 = 976.
    const float drawnHeight = anchor->getBoundingBox().size.height;
    anchor->setScaleY(ZVApp::heightScalar());
    return {anchor->getBoundingBox().size.width,
            ZVApp::screenSize().height - (ZVApp::designResolution().height - drawnHeight)};
}

float menuRowStep() {
    // A screen 1136 high gives (1136 - 160) / 4 = 244. At 856 or less the drawn step of 174 holds,
    // so the rows never move closer than drawn.
    return std::max(DRAWN_MENU_STEP, (ZVApp::screenSize().height - MENU_ROOM_TAKEN) / MENU_ROWS);
}

float menuButtonScale() {
    // At the smallest step, 174, this is 145 / 168, about 0.86; from a step of 197 upwards the
    // buttons keep their drawn size.
    return std::min(1.0f, (menuRowStep() - BAG_LIGHT_REACH - LIGHT_CLEARANCE) / DRAWN_MENU_BUTTON);
}

float menuTileHeight() {
    // Clear of the light on the next row, and inside the light on its own.
    const float button = DRAWN_MENU_BUTTON * menuButtonScale();
    // The neighbour's light reaches half a button plus BAG_LIGHT_REACH from its row's middle. What
    // is left of the step, less the clearance, is doubled because the tile extends equally up and
    // down from its own middle.
    const float besideLight = 2 * (menuRowStep() - button / 2 - BAG_LIGHT_REACH - LIGHT_CLEARANCE);
    const float insideLight = button + 2 * (BAG_LIGHT_REACH - LIGHT_CLEARANCE);
    // Which limit wins depends on the step: at 174 the three are 164, 145 and 195, so the tile is
    // 145 high; at 244 they are 234, 262 and 218, so it is 218.
    return std::min({menuRowStep() - MENU_TILE_GAP, besideLight, insideLight});
}

float menuRowDrop(int row) {
    const float growth = menuRowStep() - DRAWN_MENU_STEP;
    // Each row gains the growth of the rows above it plus half of its own: with a step of 244 the
    // growth is 70, so row 0 drops by 35 and row 3 by 245.
    return growth / 2 + growth * static_cast<float>(row);
}

} // namespace ShopLook
