/*
 * Runs the shell's custom actions and shader programs on bare nodes and checks the text, position,
 * opacity or pixels they leave. Some actions are started and updated by hand at a chosen fraction,
 * which needs no clock; others run in the scene while the session steps through frames. Both
 * suites share one fixture, so each test begins with a fresh session and an empty scene.
 */
#include "engine/text/Label.h"
#include "shell/effects/ZVActions.h"
#include "shell/effects/ZVShaderSprite.h"
#include "shell/effects/ZVShaders.h"
#include "shell/util/Utils.h"
#include "tests/shell/EffectStage.h"

using namespace engine;

namespace {

using CustomActions = EffectStage;
using Shaders = EffectStage;
using Fade = ZVActions::FadeActionType;

// The cache key is the same whatever the colour, so two colours asked for in one test would
// compete for one entry.
Texture* plainTexture(Color3B color) {
    Utils::addColoredPixel(20, 20, Color4B(color), "plain");
    return TextureCache::getInstance()->getTextureForKey("plain");
}

TEST_F(CustomActions, WriteLabels) {
    struct Case {
        ActionInterval* action;
        float t;
        const char* text;
    };
    // Halves fall towards the starting number: 6172.5 on the way up from 0 shows as 6,172, and 7.5
    // on the way down from 10 shows as 8. The typewriter shows whole letters only, so half of five
    // gives two, and a time beyond 1 gives the full text.
    const Case cases[] = {
        {ZVLabelUpdater::create(1, 0, 12345, "-"), 0.5f, "-6,172"},
        {ZVLabelUpdater::create(1, 10, 0), 0.25f, "8"},
        {ZVLabelUpdater::create(1, 0, 123456789), 1, "123,456,789"},
        {ZVLabelTypewriter::create(1, "abcde"), 0.5f, "ab"},
        {ZVLabelTypewriter::create(1, "abcde", 1, 0), 0.8f, "abcd"},
        {ZVLabelTypewriter::create(1, "abcde", -1, 2), 0, ""},
        {ZVLabelTypewriter::create(1, "abcde", -1, 2), 1.2f, "abcde"},
    };
    Label* label = Label::create();
    for (const auto& [action, t, text] : cases) {
        // The plain node has no text to write, and the action must get through it unharmed.
        // Cloning for each target also shows that a copy keeps its settings.
        for (Node* target : {Node::create(), static_cast<Node*>(label)}) {
            Action* copy = action->clone();
            copy->startWithTarget(target);
            copy->update(t);
        }
        EXPECT_EQ(label->getString(), text);
    }
}

TEST_F(CustomActions, TheTinterColoursTextOrNodeByTheKindOfLabel) {
    Label* outline = add(Label::createWithTTF("a", "fonts/Zerudar-Bold.ttf", 20));
    Label* bitmap = add(Label::createWithBMFont("textures/font_zerudar_20.fnt", "a"));
    outline->runAction(ZVLabelTinter::create(0.1f, Color3B::RED));
    bitmap->runAction(ZVLabelTinter::create(0.1f, Color3B::RED));
    m_session.wait(0.2);
    // A TrueType label takes the tint in its text colour and its node stays white, while a bitmap
    // label takes it as node colour.
    EXPECT_EQ(outline->getTextColor().rgb(), Color3B::RED);
    EXPECT_EQ(outline->getColor(), Color3B::WHITE);
    EXPECT_EQ(bitmap->getColor(), Color3B::RED);
}

TEST_F(CustomActions, ACustomEaseUsesItsOvershootAndItsReverseTheStandardOne) {
    // The node starts at 0 and the move is one unit long, so the position reached is the eased
    // fraction itself.
    const auto halfWay = [](Action* action) {
        Node* node = Node::create();
        action->startWithTarget(node);
        action->update(0.5f);
        return node->getPositionX();
    };
    auto* ease = ZVCustomEaseBackIn::create(MoveBy::create(1, {1, 0}), 5);
    // The back ease is t * t * ((s + 1) * t - s). With s = 5 and t = 0.5 that is 0.25 * (3 - 5) =
    // -0.5.
    EXPECT_FLOAT_EQ(halfWay(ease->clone()), -0.5f);
    // The reverse eases out with the usual overshoot of 1.70158, not with 5: 0.25 * (2.70158 *
    // -0.5 + 1.70158) + 1 = 1.0877, negative because the move runs backwards.
    EXPECT_NEAR(halfWay(ease->reverse()), -1.0877f, 1e-4f);
}

TEST_F(CustomActions, TheCreeperFollowsUntilStopped) {
    Node* watched = add(Node::create());
    Node* follower = add(Node::create());
    watched->runAction(Sequence::create(MoveTo::create(0.1f, {30, 40}), RemoveSelf::create()));
    follower->runAction(ZVCreeper::create(watched, {5, 5}));
    m_session.wait(1);
    // By now the watched node has reached (30, 40) and left the scene. Moving the follower away
    // shows that the action is still running, since a single frame brings it back.
    follower->setPosition(0, 0);
    m_session.step();
    EXPECT_EQ(follower->getPosition(), Vec2(30, 40));
    EXPECT_FALSE(ZVCreeper::create(nullptr));
}

TEST_F(CustomActions, TheScissorCutRevealsFromTheBottomAndPutsItsSpritesBack) {
    Sprite* source = add(Sprite::createWithTexture(plainTexture(Color3B::RED)), {300, 300});
    Sprite* target = add(Sprite::create(), {10, 10});
    // The target has no texture of its own, so it is given a 20 x 20 area around (10, 10). Halfway
    // through, the cut has uncovered y from 0 to 10, which makes y = 5 red and leaves y = 15
    // black.
    target->setTextureRect({0, 0, 20, 20});
    target->runAction(ZVCrappyScissorCutTo::create(1, {20, 20}, {20, 0}, {20, 20}, {source}));
    m_session.wait(0.5);
    EXPECT_EQ(colorAt(10, 5), Color3B::RED);
    EXPECT_EQ(colorAt(10, 15), Color3B::BLACK);
    EXPECT_EQ(source->getPosition(), Vec2(300, 300));
    EXPECT_FALSE(source->isVisible());
}

TEST_F(CustomActions, AnInterruptedFadeTurnsBackInProportion) {
    constexpr int IN_TAG = 1;
    constexpr int OUT_TAG = 2;
    Node* node = add(Node::create());
    const auto fade = [node](Fade type) {
        return ZVActions::runProportionalFadeVisibilityAction(node, type, 0.4f, 0, 255, IN_TAG, OUT_TAG);
    };
    EXPECT_TRUE(fade(Fade::FadeOut));
    // No frame has passed, so the node is still fully opaque and there is nothing to fade in. The
    // call starts no action but does stop the fade out.
    EXPECT_FALSE(fade(Fade::FadeIn));
    EXPECT_FALSE(node->getActionByTag(OUT_TAG));

    // A hidden node counts as already faded, whatever its opacity says, so one frame is enough to
    // bring the opacity to 0.
    node->setVisible(false);
    EXPECT_TRUE(fade(Fade::FadeOut));
    m_session.step();
    EXPECT_EQ(node->getOpacity(), 0);

    EXPECT_TRUE(fade(Fade::FadeIn));
    EXPECT_FALSE(fade(Fade::FadeIn));
    // Twelve frames of fading in leave about twelve to fade back: the node is still visible after
    // 11 and hidden two later.
    m_session.step(12);
    EXPECT_TRUE(fade(Fade::FadeOutAndHide));
    m_session.step(11);
    EXPECT_TRUE(node->isVisible());
    m_session.step(2);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(CustomActions, ScalingsAndMovesLastByTheWayLeft) {
    Node* node = add(Node::create(), {50, 0});
    // The scale is 1 and the range runs from 0.5 to 2.5, so 1.5 of 2 is left and a full second
    // shrinks to 0.75. When the node already stands at the end it is sent to, the action is an
    // instant one.
    EXPECT_FLOAT_EQ(ZVActions::generateProportionalScalingAction(node, true, 1, 0.5f, 2.5f)->getDuration(), 0.75f);
    EXPECT_TRUE(dynamic_cast<ZVScaleInstant*>(ZVActions::generateProportionalScalingAction(node, false, 1, 1, 2)));
    EXPECT_TRUE(ZVActions::runProportionalScalingAction(node, true, 1, 0, 2, 1, 2));
    EXPECT_TRUE(ZVActions::runProportionalScalingAction(node, false, 1, 0, 2, 1, 2));
    // The second scaling replaces the first, though they have different tags; otherwise two would
    // pull at the same scale.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    FiniteTimeAction* move = ZVActions::generateProportionalMoveAction(node, {100, 0}, {100, 0}, 1, 9);
    EXPECT_FLOAT_EQ(move->getDuration(), 0.25f);
    // The action comes back untagged, so a caller who wants to stop it by tag has to set one.
    EXPECT_EQ(move->getTag(), Action::INVALID_TAG);
    EXPECT_FALSE(ZVActions::generateProportionalMoveAction(node, {100, 0}, {100, 0}, 1, 2));
}

TEST_F(Shaders, EachProgramColoursAsItShould) {
    const std::pair<ZVShaders::Type, Color3B> cases[] = {
        {ZVShaders::GRAYSCALE, {76, 76, 76}},
        {ZVShaders::GRAYSCALE_BATCH, {76, 76, 76}},
        {ZVShaders::INVERTED, {0, 255, 255}},
        {ZVShaders::INVERTED_BATCH, {0, 255, 255}},
        {ZVShaders::GRADIENT, Color3B::GREEN},
        {ZVShaders::VERTEX_COLOR, Color3B::BLUE},
        {ZVShaders::BLUR, Color3B::RED},
        {ZVShaders::COLORINTENSITY, {204, 0, 51}},
        {ZVShaders::BLURRED_COLORINTENSITY, {204, 0, 51}},
    };
    // Both sprites show the same frame and share one program state, so uniforms set through one
    // reach the other as well.
    Sprite* batched = add(Sprite::createWithTexture(plainTexture(Color3B::RED)), {100, 100});
    Sprite* alone = add(ZVShaderSprite::createWithSpriteFrame(batched->getSpriteFrame()), {200, 100});
    for (const auto& [type, expected] : cases) {
        GLProgramState* state = ZVShaders::getGLProgramState(type);
        ASSERT_TRUE(state) << type;
        state->setUniformVec3("u_color4", {0, 1, 0});
        state->setUniformFloat("u_maxCharUVHeight", 1);
        // The samples at y = 95 lie three quarters of the way down sprites that span 90 to 110.
        // That is past the last step of 0.4, so the gradient shows its fourth colour, green.
        for (int step = 1; step <= 4; ++step) {
            state->setUniformFloat("u_step" + std::to_string(step), 0.1f * static_cast<float>(step));
        }
        batched->setGLProgramState(state);
        alone->setGLProgramState(state);
        // A strength of 0.2 mixes red with blue: 255 * 0.8 = 204 and 255 * 0.2 = 51. The duration
        // is 0, so one frame applies it.
        alone->runAction(ZVColorIntensifier::create(0, Color3B::BLUE, 0, 0.2f));
        m_session.step();
        EXPECT_EQ(colorAt(100, 95), expected) << type;
        EXPECT_EQ(colorAt(200, 95), expected) << type;
    }
    EXPECT_FALSE(ZVShaders::getGLProgram(ZVShaders::Type{9}));
}

TEST_F(Shaders, OnlyAPartOfATextureIsCopiedBeforeItIsBlurred) {
    Texture* texture = plainTexture(Color3B::RED);
    EXPECT_EQ(ZVShaders::createBlurredSprite(Sprite::createWithTexture(texture))->getTexture(), texture);

    Sprite* blurred = add(ZVShaders::createBlurredSprite(Sprite::createWithTexture(texture, {2, 2, 10, 16})), {50, 50});
    EXPECT_NE(blurred->getTexture(), texture);
    EXPECT_TRUE(blurred->isFlippedY());
    // One texel is measured on the copied part, which is 10 wide, giving 1 / 10 rather than 1 / 20
    // for the whole texture.
    EXPECT_FLOAT_EQ(blurred->getGLProgramState()->getUniform("u_texelWidthOffset")[0], 0.1f);
    EXPECT_EQ(colorAt(50, 50), Color3B::RED);
}

} // namespace
