/*
 * Steps four timed effects on a sprite from a progress value t: a changing texture rectangle, a
 * clipped composite of other sprites, and two that feed uniforms to a shader program. Start values
 * are kept apart from end values, and update computes the state afresh from t, so no step builds
 * on the one before. The composite needs startWithTarget before update, since that is where its
 * canvas is made.
 */
#include "shell/effects/ZVSpriteActions.h"

#include "engine/core/Director.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

#include <limits>

using namespace engine;

namespace {

// Gives null for a null node as well as for one that is not a sprite, so callers need just one
// test.
GLProgramState* programStateOf(Node* node) {
    return dynamic_cast<Sprite*>(node) ? node->getGLProgramState() : nullptr;
}

/// Draws the sprite at the origin and leaves it hidden where it was.
void stamp(Sprite& sprite) {
    // The sprites are borrowed from their scene, so their placing is put back after drawing.
    const Vec2 position = sprite.getPosition();
    const Vec2 anchor = sprite.getAnchorPoint();
    // The previous stamp left the sprite hidden, so it must be shown again before it can be drawn.
    sprite.setVisible(true);
    sprite.setAnchorPoint(Vec2::ZERO);
    sprite.setPosition(Vec2::ZERO);
    sprite.visitAlone();
    sprite.setPosition(position);
    sprite.setAnchorPoint(anchor);
    // Hidden, the sprite is not drawn a second time by its own scene. Nothing in this action shows
    // it again at the end.
    sprite.setVisible(false);
}

} // namespace

void ZVSpriteTextureRectResizer::update(float t) {
    if (auto* sprite = dynamic_cast<Sprite*>(m_target)) {
        // Origin and size move together in a straight line: a width going from 0 to 200 is 50 at t
        // = 0.25.
        sprite->setTextureRect(
            {m_from.origin + (m_to.origin - m_from.origin) * t, m_from.size + (m_to.size - m_from.size) * t});
    }
}

ZVCrappyScissorCutTo::ZVCrappyScissorCutTo(float duration, const Size& canvasSize, const Size& from, const Size& to,
                                           const std::vector<Sprite*>& sprites)
    : ActionInterval(duration), m_canvasSize(canvasSize), m_from(from), m_to(to),
      m_sprites(sprites.begin(), sprites.end()) {
    // update dereferences the entries unchecked, so null ones must go here.
    std::erase(m_sprites, nullptr);
}

ZVCrappyScissorCutTo* ZVCrappyScissorCutTo::clone() const {
    // The copy shares the sprites but not the canvas; it gets its own when it is started.
    return withSameTag(create(m_duration, m_canvasSize, m_from, m_to, {m_sprites.begin(), m_sprites.end()}));
}

void ZVCrappyScissorCutTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (auto* sprite = dynamic_cast<Sprite*>(target)) {
        m_canvas = RenderTexture::create(m_canvasSize.width, m_canvasSize.height);
        // A render texture's rows run bottom to top, so the picture would stand on its head
        // without the flip.
        sprite->setFlippedY(true);
    }
}

void ZVCrappyScissorCutTo::update(float t) {
    auto* target = dynamic_cast<Sprite*>(m_target);
    if (!target) {
        return;
    }
    const Size cut = m_from + (m_to - m_from) * t;
    Renderer* renderer = Director::getInstance()->getRenderer();
    // Clearing to transparent keeps the last step's picture from showing through where the new cut
    // is smaller.
    m_canvas->beginWithClear(0, 0, 0, 0);
    // The cut is in whole units: 33.7 becomes 33. The lowest float here and the greatest in
    // popClip set the clip's two ends outside whatever order values the stamps carry.
    renderer->pushClip({0, 0, std::trunc(cut.width), std::trunc(cut.height)}, std::numeric_limits<float>::lowest());
    for (const auto& sprite : m_sprites) {
        stamp(*sprite);
    }
    renderer->popClip(std::numeric_limits<float>::max());
    m_canvas->end();
    target->setTexture(m_canvas->getTexture());
}

ZVColorIntensifier* ZVColorIntensifier::clone() const {
    // Built directly rather than through create, so that a missing colour is passed on as missing.
    return withSameTag(autoreleased<ZVColorIntensifier>(m_duration, m_color, m_from, m_to));
}

void ZVColorIntensifier::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The colour is constant, so it is set once here; without one, the program's u_color stays as
    // it is.
    if (GLProgramState* state = programStateOf(target); state && m_color) {
        const Color4F color(*m_color);
        state->setUniformVec3("u_color", {color.r, color.g, color.b});
    }
    // Puts the starting strength in place at once instead of leaving an older value until the
    // first step.
    update(0);
}

void ZVColorIntensifier::update(float t) {
    if (GLProgramState* state = programStateOf(m_target)) {
        state->setUniformFloat("u_strength", std::lerp(m_from, m_to, t));
    }
}

void ZVBlur::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    update(0);
}

void ZVBlur::update(float t) {
    if (GLProgramState* state = programStateOf(m_target)) {
        // One t drives both offsets: from (0, 0) to (4, 2), t = 0.5 gives 2 and 1.
        const Vec2 offsets = m_from.lerp(m_to, t);
        state->setUniformFloat("u_texelWidthOffset", offsets.x);
        state->setUniformFloat("u_texelHeightOffset", offsets.y);
    }
}
