/*
 * Maps each program type to a cache key and a pair of shader sources, and builds programs from
 * them on demand. getGLProgram() looks in the engine's cache first and adds what it has to build,
 * while makeShader() bypasses the cache. createBlurredSprite() uses the cached blur program on a
 * sprite that has its texture to itself, rendering a copy first where needed.
 */
#include "shell/effects/ZVShaders.h"

#include "engine/render/Texture.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

struct Recipe {
    const char* key = "";
    const char* vertexSource = nullptr;
    const char* fragmentSource = nullptr;
};

Recipe recipeFor(ZVShaders::Type type) {
    using S = ZVShaders;
    // The vertex source must suit the caller's vertices: the projection source expects them in
    // world space, the MVP source in the node's own space. The plain and batch forms of a type
    // differ only in this and in their key. A value outside the enum falls through to the empty
    // recipe.
    switch (type) {
    case S::GRAYSCALE:
        return {S::GRAYSCALE_KEY, GLProgram::PROJECTION_VERTEX_SOURCE, S::ZV_GRAYSCALE_FRAG};
    case S::GRAYSCALE_BATCH:
        return {S::GRAYSCALE_BATCH_KEY, GLProgram::MVP_VERTEX_SOURCE, S::ZV_GRAYSCALE_FRAG};
    case S::INVERTED:
        return {S::INVERTED_KEY, GLProgram::PROJECTION_VERTEX_SOURCE, S::ZV_INVERTED_FRAG};
    case S::INVERTED_BATCH:
        return {S::INVERTED_BATCH_KEY, GLProgram::MVP_VERTEX_SOURCE, S::ZV_INVERTED_FRAG};
    case S::GRADIENT:
        return {S::GRADIENT_KEY, GLProgram::MVP_VERTEX_SOURCE, S::ZV_GRADIENT_FRAG};
    case S::VERTEX_COLOR:
        return {S::VERTEX_COLOR_KEY, S::ZV_VERTEX_COLOR_VERT, S::ZV_VERTEX_COLOR_FRAG};
    case S::BLUR:
        return {S::BLUR_KEY, S::ZV_BLUR_VERT, S::ZV_BLUR_FRAG};
    case S::COLORINTENSITY:
        return {S::COLORINTENSITY_KEY, S::ZV_COLORINTENSITY_VERT, S::ZV_COLORINTENSITY_FRAG};
    case S::BLURRED_COLORINTENSITY:
        return {S::BLURRED_COLORINTENSITY_KEY, S::ZV_BLURRED_COLORINTENSITY_VERT, S::ZV_BLURRED_COLORINTENSITY_FRAG};
    }
    return {};
}

/// Also checks the texture's size: an atlas's first frame starts at the origin too.
bool showsWholeTexture(const Sprite& sprite) {
    const Texture* texture = sprite.getTexture();
    // A 64 by 64 frame at the origin of a 1024 by 1024 atlas passes the first comparison and fails
    // the second.
    return texture && sprite.getTextureRect() == Rect(Vec2::ZERO, sprite.getContentSize()) &&
           sprite.getContentSize() == texture->getContentSize();
}

/// A copy with a texture of its own, so that a blur picks up nothing of an atlas's other frames.
Sprite* renderCopy(Sprite& sprite) {
    // The bounding box includes the sprite's scale, so the copy is made at the size shown: a 100
    // by 50 sprite at scale 2 gets a 200 by 100 canvas.
    const Size size = sprite.getBoundingBox().size;
    const Vec2 position = sprite.getPosition();
    const Vec2 anchor = sprite.getAnchorPoint();
    RenderTexture* canvas = RenderTexture::create(size.width, size.height);
    canvas->beginWithClear(0, 0, 0, 0);
    // Puts the sprite's bottom left corner on the canvas origin; at its own position it could be
    // drawn partly or wholly outside. Both values are put back below, since the sprite belongs to
    // the caller.
    sprite.setPosition(Vec2::ZERO);
    sprite.setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    sprite.visitAlone();
    canvas->end();
    sprite.setPosition(position);
    sprite.setAnchorPoint(anchor);

    Sprite* copy = Sprite::createWithTexture(canvas->getTexture());
    // OpenGL stores rendered rows from the bottom up, so the copy would otherwise appear upside
    // down.
    copy->setFlippedY(true);
    return copy;
}

} // namespace

std::string ZVShaders::getShaderKey(Type type) {
    return recipeFor(type).key;
}

const char* ZVShaders::getVertexShader(Type type) {
    return recipeFor(type).vertexSource;
}

const char* ZVShaders::getFragmentShader(Type type) {
    return recipeFor(type).fragmentSource;
}

GLProgram* ZVShaders::makeShader(Type type) {
    return makeShader(getVertexShader(type), getFragmentShader(type), ALL_ATTRIBUTES);
}

GLProgram* ZVShaders::makeShader(const char* vertexSource, const char* fragmentSource, unsigned /*attributeFlags*/) {
    return GLProgram::create(vertexSource, fragmentSource);
}

GLProgram* ZVShaders::getGLProgram(Type type) {
    const std::string key = getShaderKey(type);
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram(key);
    if (!program) {
        program = makeShader(type);
        GLProgramCache::getInstance()->addGLProgram(program, key);
    }
    return program;
}

GLProgramState* ZVShaders::getGLProgramState(Type type) {
    return GLProgramState::getOrCreate(getGLProgram(type));
}

void ZVShaders::loadDefaultCustomShaders() {
    // Fills the cache ahead of use. The blur and the two colour intensity programs are left out
    // and get built at their first request.
    for (const Type type : {GRAYSCALE, GRAYSCALE_BATCH, INVERTED, INVERTED_BATCH, GRADIENT, VERTEX_COLOR}) {
        getGLProgram(type);
    }
}

Sprite* ZVShaders::createBlurredSprite(Sprite* sprite) {
    if (!sprite) {
        return nullptr;
    }
    // Reuses the texture when no other frame shares it, which saves a render pass. The result is a
    // new sprite without the original's position, so the caller has to place it.
    Sprite* blurred =
        showsWholeTexture(*sprite) ? Sprite::createWithTexture(sprite->getTexture()) : renderCopy(*sprite);
    blurred->setGLProgramState(getGLProgramState(BLUR));
    blurred->setBlendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
    const Size size = blurred->getTextureRect().size;
    // A 200 by 100 texture gets offsets of 0.005 and 0.01. As both are set, the samples run along
    // a diagonal, not along one axis.
    blurred->getGLProgramState()->setUniformFloat("u_texelWidthOffset", 1 / size.width);
    blurred->getGLProgramState()->setUniformFloat("u_texelHeightOffset", 1 / size.height);
    return blurred;
}
