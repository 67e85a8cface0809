/*
 * Lays out the shaders, timed actions and special nodes side by side on one captioned grid, each
 * applied to a small sample. The helpers each build one sample, and showEffects places them in a
 * scene of its own and runs it. The spotlight exhibit reuses that scene and puts a darkening layer
 * with a hole on top. The timings hang together: the pictures are taken after SETTLE_SECONDS, when
 * the samples' actions are half done, so changing one constant alone would alter what is seen.
 */
#include "drive/Gallery.h"
#include "engine/Engine.h"
#include "engine/text/Label.h"
#include "shell/effects/ZVActions.h"
#include "shell/effects/ZVParticleNode.h"
#include "shell/effects/ZVShaderSprite.h"
#include "shell/effects/ZVShaders.h"
#include "shell/widgets/SparkleAnimation.h"
#include "shell/widgets/ZVLineNode.h"
#include "shell/widgets/ZVSpriteHole.h"
#include "shell/widgets/ZVSpriteHoleResizeTo.h"

using namespace engine;

namespace drive {
namespace {

constexpr int COLUMNS = 4;
// The side of a square cell, in the scene's units; the spotlight's rectangles are multiples of it
// too.
constexpr float CELL = 160;
constexpr float CAPTION_SIZE = 22;
constexpr Color4B BACKDROP(0x2f, 0x6a, 0x5a, OPAQUE);
/// The picture is taken half way through the actions.
constexpr float SETTLE_SECONDS = 0.4f;
constexpr float ACTION_SECONDS = 2 * SETTLE_SECONDS;
constexpr const char* FRAME = "icon_gift.png";

Label* label(const std::string& text) {
    return Label::createWithTTF(text, "fonts/Zerudar-Bold.ttf", CAPTION_SIZE);
}

// Hands back the node in its own type, so that calls can be nested or chained, as glow does with a
// sprite.
template <class T>
T* running(T* node, Action* action) {
    node->runAction(action);
    return node;
}

Sprite* plain() {
    return Sprite::createWithSpriteFrameName(FRAME);
}

Sprite* shaded(ZVShaders::Type type) {
    auto* sprite = ZVShaderSprite::createWithSpriteFrameName(FRAME);
    sprite->setGLProgram(ZVShaders::makeShader(type));
    sprite->setBlendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
    return sprite;
}

// Both rectangles share origin and height and differ only in width, which grows from nothing to
// the whole.
Node* rectResizer() {
    const Rect whole = plain()->getTextureRect();
    return running(plain(),
                   ZVSpriteTextureRectResizer::create(ACTION_SECONDS, {whole.origin, {0, whole.size.height}}, whole));
}

// The target has no picture of its own, only the size of the sample, which is handed to the action
// as the thing to cut.
Node* scissorCut() {
    const Size size = plain()->getContentSize();
    Sprite* target = Sprite::create();
    target->setTextureRect({Vec2::ZERO, size});
    return running(target, ZVCrappyScissorCutTo::create(ACTION_SECONDS, size, {size.width, 0}, size, {plain()}));
}

Node* lines() {
    auto* node = ZVLineNode::create();
    node->addRect({-40, -30, 80, 60}, true, 1);
    node->addPoint(Vec2::ZERO, Color3B::YELLOW, 10);
    return node;
}

Node* sparkle() {
    auto* node = SparkleAnimation::create();
    node->start();
    return node;
}

// Both actions run at once on one sprite, whose shader takes blur and colour intensity together.
Node* glow() {
    Sprite* sprite =
        running(shaded(ZVShaders::BLURRED_COLORINTENSITY), ZVBlur::create(ACTION_SECONDS, 0, 0, 0.003f, 0));
    return running(sprite, ZVColorIntensifier::create(ACTION_SECONDS, Color3B::YELLOW, 0, 1));
}

Node* showEffects() {
    // Has to come before the cells are built, because the samples look their frame up by name in
    // this cache.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_common.plist");
    const std::pair<const char*, Node*> cells[] = {
        {"plain", plain()},
        {"grayscale", shaded(ZVShaders::GRAYSCALE)},
        {"inverted", shaded(ZVShaders::INVERTED)},
        {"silhouette", shaded(ZVShaders::VERTEX_COLOR)},
        {"blurred", ZVShaders::createBlurredSprite(plain())},
        {"intensity",
         running(shaded(ZVShaders::COLORINTENSITY), ZVColorIntensifier::create(ACTION_SECONDS, Color3B::BLUE, 0, 1))},
        {"glow", glow()},
        {"rect resize", rectResizer()},
        {"scissor cut", scissorCut()},
        {"counter", running(label(""), ZVLabelUpdater::create(ACTION_SECONDS, 0, 12345))},
        {"typewriter", running(label(""), ZVLabelTypewriter::create(ACTION_SECONDS, "Half of this is shown"))},
        {"tinter", running(label("To red"), ZVLabelTinter::create(ACTION_SECONDS, Color3B::RED))},
        {"lines", lines()},
        {"sparkle", sparkle()},
        {"particles", ZVParticleNode::createWithEffect(0, "preset_flames")},
    };
    auto* stage = Scene::create();
    stage->addChild(LayerColor::create(BACKDROP));
    for (int index = 0; const auto& [caption, node] : cells) {
        // Rows fill from the top. Index 0 gives cell (0, 4) and a middle at (80, 720); index 14,
        // the last, gives (2, 1) and (400, 240).
        const Vec2 cell(static_cast<float>(index % COLUMNS), static_cast<float>(COLUMNS - index / COLUMNS));
        node->setPosition((cell + Vec2::ANCHOR_MIDDLE) * CELL);
        stage->addChild(node);
        Label* text = label(caption);
        // Puts the caption 80 - 22 = 58 below the middle, still inside the cell.
        text->setPosition(node->getPosition() - Vec2(0, CELL / 2 - CAPTION_SIZE));
        stage->addChild(text);
        ++index;
    }
    Director::getInstance()->runWithScene(stage);
    return stage;
}

void showSpotlight(Session&) {
    Node* stage = showEffects();
    auto* spotlight = ZVSpriteHole::create(stage->getContentSize(), {0, 0, 0, 0.7f}, {0, 0, CELL, CELL}, true);
    spotlight->setSpotlightMaskEnabled(true);
    // The hole moves from the bottom left corner to x 160 to 480 and y 480 to 640, which frames
    // the intensity and glow cells. It takes SETTLE_SECONDS, not twice that, so it has arrived
    // when the picture is taken.
    stage->addChild(
        running(spotlight, ZVSpriteHoleResizeTo::create(SETTLE_SECONDS, Rect(CELL, 3 * CELL, 2 * CELL, CELL))));
}

const Registered<Exhibit> exhibits[] = {
    Exhibit{"shell/effects", [](Session&) { showEffects(); }, Profile::None, SETTLE_SECONDS, false},
    Exhibit{"shell/spotlight", showSpotlight, Profile::None, SETTLE_SECONDS, false},
};

} // namespace
} // namespace drive
