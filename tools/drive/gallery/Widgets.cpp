/*
 * Fills one page with text, button, field and scrolling widgets and registers it as a gallery
 * exhibit. showWidgets lays a coloured page on the host's overlay, lets four add functions fill it
 * from the top down, and then runs the game for a moment. All of them place their widgets through
 * one helper at fixed coordinates, with y growing upwards, so a moved or resized widget must be
 * checked by hand against its neighbours.
 */
#include "drive/Gallery.h"
#include "engine/Host.h"
#include "engine/scene/LayerColor.h"
#include "shell/widgets/ContentCutout.h"
#include "shell/widgets/ScrollBar.h"
#include "shell/widgets/ScrollTexture.h"
#include "shell/widgets/VirtualScrollView.h"
#include "shell/widgets/ZVControlButton.h"
#include "shell/widgets/ZVEditBox.h"
#include "shell/widgets/ZVGradientBM.h"

namespace drive {
namespace {

using namespace engine;

constexpr const char* TTF = "Zerudar-Bold.ttf";
constexpr const char* BITMAP_FONT = "textures/font_zerudar_30_stroke.fnt";
constexpr const char* FILL_FONT = "textures/font_zerudar_80_2xStroke_fill.fnt";

// Hands the node back in its own type, so that a caller can go on to configure it in the same
// expression, as addTexts does with setFitSize.
template <class T>
T* place(Node& parent, T* node, float x, float y) {
    node->setPosition(x, y);
    parent.addChild(node);
    return node;
}

void addTexts(Node& page) {
    auto* title = ZVGradientBM::create("Full House", FILL_FONT, "textures/font_zerudar_80_2xStroke_outline_bl.fnt",
                                       "textures/font_zerudar_80_2xStroke_outline_wh.fnt");
    title->setUniformColors(Color3B::WHITE, Color3B::YELLOW, Color3B::ORANGE, Color3B::RED);
    place(page, title, 320, 780);

    Label* outlined = Label::createWithTTF("An outlined text that wraps, centred in its box", TTF, 28, {280, 0},
                                           TextHAlignment::Center);
    outlined->enableOutline(Color4B::BLACK, 2);
    outlined->setAdditionalKerning(-4);
    place(page, outlined, 160, 670);
    place(page, ZVLabelBM::create("A bitmap text shrunk to fit", BITMAP_FONT), 480, 690)->setFitSize({240, 0});
    place(page, ZVLabelBM::create("Silhouette", BITMAP_FONT), 480, 645)->setSeparateBackgroundRender(true);
}

void addButtons(Node& page) {
    // The buttons are 145 wide and their centres 155 apart, which leaves gaps of 10: the first
    // ends at 160.5 and the second starts at 170.5.
    const auto add = [&](const char* title, float x) {
        auto* button = ZVControlButton::create(Scale9Sprite::createWithSpriteFrameName("btn_gold.png"));
        button->setPreferredSize({145, 72});
        button->setTTFPropertiesForState(TTF, 24, title, ControlState::Normal);
        button->finalize();
        return place(page, button, x, 560);
    };
    add("Normal", 88);
    add("Pressed", 243)->setHighlighted(true);
    add("Disabled", 398)->setEnabled(false);
    add("Grey", 553)->setGrayscale(true);
}

void addFields(Node& page) {
    const auto add = [&](float x) {
        // The white backing is placed by its lower left corner but the box by its centre, hence
        // half of 280 and half of 50 less: for x = 165 both cover 25 to 305 across and 445 to 495
        // up.
        place(page, LayerColor::create(Color4B::WHITE, 280, 50), x - 140, 445);
        ZVEditBox* box = place(page, ZVEditBox::create({280, 50}), x, 470);
        box->setFont(TTF, 30);
        box->setPlaceHolder("Username");
        return box;
    };
    add(165);
    ZVEditBox* password = add(475);
    password->setInputFlag(EditBox::InputFlag::Password);
    password->setText("secret");
    password->openKeyboard();
}

void addScrollers(Node& page) {
    auto* list = place(page, VirtualScrollView::create({280, 300}), 25, 100);
    list->setContentSize({280, 800});
    list->addChild(LayerColor::create({230, 205, 156, OPAQUE}, 280, 800));
    // Ten rows of 80 fill the content's height of 800, each label at the middle of its row: row 0
    // at 760, row 9 at 40.
    for (int row = 0; row < 10; ++row) {
        place(*list, ZVLabelBM::create("Row " + std::to_string(row), BITMAP_FONT), 140, 760 - 80 * row);
    }
    // Scrolls to a place between the ends: the content moves down by 360, so the view of 300 shows
    // its heights from 360 to 660, with rows cut at the edges.
    list->setContentOffset({0, -360});
    // Ends the actions that the bar may have started on creation, so that none of them alters it
    // while the page is shown.
    ScrollBar::create(list, ScrollType::VerticalInside)->stopAllActions();

    ContentCutout* cutout = place(page, ContentCutout::create(), 335, 100);
    cutout->setContentSize({280, 300});
    place(*cutout, ScrollTexture::create("textures/font_zerudar_80_2xStroke_fill.png"), 140, 150);
}

void showWidgets(Session& game) {
    Node& page = *place(host::overlay(), LayerColor::create({58, 42, 88, OPAQUE}), 0, 0);
    addTexts(page);
    addButtons(page);
    addFields(page);
    addScrollers(page);
    game.wait(0.75);
}

const Registered<Exhibit> exhibits[] = {Exhibit{"shell/controls", showWidgets, Profile::None}};

} // namespace
} // namespace drive
