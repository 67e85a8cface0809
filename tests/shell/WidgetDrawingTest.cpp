/*
 * Renders small scenes through a driven session and checks the picture's bright pixels or the
 * renderer's draw call count. The fixture runs an empty scene, a test adds its nodes to that
 * scene, and a fresh picture is then measured in the engine's coordinates, with the origin at the
 * bottom left.
 */
#include "drive/Session.h"
#include "engine/Engine.h"
#include "shell/widgets/ContentCutout.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class WidgetDrawing : public testing::Test {
protected:
    WidgetDrawing() { Director::getInstance()->runWithScene(m_scene); }

    /// The bounds of the bright pixels on the screen.
    Rect litArea() {
        const Image picture = m_game.picture();
        std::optional<Rect> area;
        for (int y = 0; y < picture.getHeight(); ++y) {
            for (int x = 0; x < picture.getWidth(); ++x) {
                // The first channel of a pixel decides, so black counts as dark.
                if (picture.getPixels()[(y * picture.getWidth() + x) * Image::BYTES_PER_PIXEL] > 128) {
                    // Picture rows run downwards while the engine's y runs upwards: row 0 of a
                    // picture 900 high becomes y 899.
                    const Rect pixel(x, picture.getHeight() - 1 - y, 1, 1);
                    area = area ? area->unionWithRect(pixel) : pixel;
                }
            }
        }
        return area.value_or(Rect::ZERO);
    }

    // Declared before the scene, so the session is constructed first and destroyed last.
    drive::Session m_game;
    Handle<Scene> m_scene = Scene::create();
};

} // namespace

TEST_F(WidgetDrawing, ACutoutClipsWithinItsOuterClipOrLeavesItToThat) {
    ScrollView* outer = ScrollView::create({200, 200});
    ContentCutout* inner = ContentCutout::create();
    LayerColor* flood = LayerColor::create(Color4B::WHITE, 4000, 4000);
    outer->setPosition(100, 100);
    inner->setContentSize({100, 100});
    flood->setPosition(-2000, -2000);
    m_scene->addChild(outer);
    outer->addChild(inner);
    inner->addChild(flood);

    inner->setPosition(150, -20);
    // The inner box covers x 250 to 350 and y 80 to 180 on the screen, the outer one 100 to 300
    // both ways. They share x 250 to 300 and y 100 to 180.
    EXPECT_EQ(litArea(), Rect(250, 100, 50, 80));
    inner->setPosition(300, 300);
    // The inner box now lies wholly outside the outer one, and the flood is cut by the outer clip
    // alone.
    EXPECT_EQ(litArea(), Rect(100, 100, 200, 200));
}

TEST_F(WidgetDrawing, TrueTypeTextsStayInTheirBoxAndShareOneDrawCall) {
    Label* label =
        Label::createWithTTF("HH", "Zerudar-Bold.ttf", 40, {300, 200}, TextHAlignment::Right, TextVAlignment::Bottom);
    label->setPosition(300, 300);
    m_scene->addChild(label);
    const Rect ink = litArea();
    // The box of 300 by 200 about its centre ends at x 450 and begins at y 200, and the ink comes
    // close to both edges.
    EXPECT_NEAR(ink.getMaxX(), 446, 4);
    EXPECT_NEAR(ink.getMinY(), 210, 5);

    Label* outlined = Label::createWithTTF("Other", "fonts/Zerudar-Bold.ttf", 22);
    outlined->enableOutline(Color4B::BLACK, 2);
    outlined->setTextColor({255, 0, 0, 255});
    m_scene->addChild(outlined);
    // The draw calls counted below are those of a frame that holds both labels.
    m_game.picture();
    EXPECT_EQ(Director::getInstance()->getRenderer()->getDrawCalls(), 1);
}
