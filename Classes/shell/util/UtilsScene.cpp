/*
 * Helpers that arrange nodes, switch settings on whole subtrees, and make sprites from files or
 * from generated textures. Fitting a node goes through scaleToFit() and then
 * attachChildToParent(); the white pixel is created on first use and afterwards found in the
 * texture cache.
 */
#include "engine/Engine.h"
#include "shell/util/Utils.h"

#include <array>
#include <cstdlib>

using namespace engine;

namespace {

// Sets the node first, then its descendants, depth first. Children added later are not affected.
void setOnSubtree(Node* node, void (Node::*setter)(bool), bool value) {
    if (!node) {
        return;
    }
    (node->*setter)(value);
    for (Node* child : node->getChildren()) {
        setOnSubtree(child, setter, value);
    }
}

/// A node without a size fits at any scale.
float scaleToFit(float room, float size, float largest) {
    // With a largest scale of 1, a size of 200 gets 0.25 in a room of 50, and 1 rather than 1.5 in
    // a room of 300. The test also avoids a division by zero.
    return size > 0 ? std::min(room / size, largest) : largest;
}

} // namespace

namespace Utils {

Rect stringToRect(const std::string& text, char separator) {
    std::array<std::string, 4> pieces;
    stripComponents(text, separator, {&pieces[0], &pieces[1], &pieces[2], &pieces[3]});
    // strtof() gives 0 for an empty piece, so "5,6" split at commas becomes {5, 6, 0, 0}.
    const auto number = [&](std::size_t index) { return std::strtof(pieces[index].c_str(), nullptr); };
    return {number(0), number(1), number(2), number(3)};
}

void attachChildToParent(Node* child, Node* parent) {
    // A child that is already in place is left alone, so its actions and timers go on.
    if (!child || !parent || child->getParent() == parent) {
        return;
    }
    child->removeFromParent();
    parent->addChild(child);
}

Node* attachToContentSizeBounds(Node* bounds, Node* node, bool keepAspect, float maxScaleX, float maxScaleY) {
    if (!bounds || !node) {
        return nullptr;
    }
    const Size room = bounds->getContentSize();
    const Size size = node->getContentSize();
    const float scaleX = scaleToFit(room.width, size.width, maxScaleX);
    if (keepAspect) {
        // The horizontal scale caps the vertical one, so the smaller wins and maxScaleY plays no
        // part. A 200 by 100 node in a 100 by 80 room gets min(0.8, 0.5) = 0.5 on both axes.
        node->setScale(scaleToFit(room.height, size.height, scaleX));
    } else {
        node->setScale(scaleX, scaleToFit(room.height, size.height, maxScaleY));
    }
    // This is in the coordinates of `bounds`, which becomes the parent on the next line.
    node->setPosition(room / 2);
    attachChildToParent(node, bounds);
    return node;
}

void recursiveSetCascadeOpacity(Node* node, bool enabled) {
    setOnSubtree(node, &Node::setCascadeOpacityEnabled, enabled);
}

void recursiveSetCascadeColor(Node* node, bool enabled) {
    setOnSubtree(node, &Node::setCascadeColorEnabled, enabled);
}

void recursiveSetOpacityModifyRGB(Node* node, bool enabled) {
    setOnSubtree(node, &Node::setOpacityModifyRGB, enabled);
}

Sprite* loadSpriteSafely(const std::string& path) {
    // An empty path skips the lookup, and an empty result stops before Sprite::create().
    const std::string fullPath = path.empty() ? path : FileUtils::getInstance()->fullPathForFilename(path);
    return fullPath.empty() ? nullptr : Sprite::create(fullPath);
}

Vec2 lerp(const Vec2& a, const Vec2& b, float t) {
    return a.lerp(b, std::clamp(t, 0.0f, 1.0f));
}

void addSearchPath(std::string path, bool /*unused*/) {
    // The slash is added before the comparison, so that "skins" and "skins/" count as one folder.
    if (!path.ends_with('/')) {
        path += '/';
    }
    FileUtils* files = FileUtils::getInstance();
    if (std::ranges::count(files->getSearchPaths(), path) == 0) {
        files->addSearchPath(path);
    }
}

bool addColoredPixel(int width, int height, const Color4B& color, const std::string& key) {
    TextureCache* textures = TextureCache::getInstance();
    // A taken key keeps its texture, even if another size or colour is asked for.
    if (textures->getTextureForKey(key)) {
        return false;
    }
    std::vector<std::uint8_t> bytes;
    // Four bytes per pixel, so 2 by 3 pixels make 24 bytes.
    for (int pixel = 0; pixel < width * height; ++pixel) {
        bytes.insert(bytes.end(), {color.r, color.g, color.b, color.a});
    }
    return textures->addImage(Image(width, height, std::move(bytes), false), key) != nullptr;
}

bool addWhitePixelTexture() {
    return addColoredPixel(1, 1, Color4B::WHITE, WHITE_PIXEL_KEY);
}

Sprite* createWhitePixel() {
    // False is expected on later calls: the key is taken, and the lookup below finds that texture.
    addWhitePixelTexture();
    return Sprite::createWithTexture(TextureCache::getInstance()->getTextureForKey(WHITE_PIXEL_KEY));
}

void stretchAsShade(Sprite* sprite, const Color4B& color, const Size& size) {
    sprite->setGLProgram(GLProgram::stock(GLProgram::Stock::PositionColorNoMVP));
    sprite->setColor(color.rgb());
    sprite->setOpacity(color.a);
    // The scale is relative to the unscaled content, so a 1 by 1 sprite needs 300 and 200 to cover
    // 300 by 200. The sprite's content size must not be zero.
    sprite->setScale(size.width / sprite->getContentSize().width, size.height / sprite->getContentSize().height);
    sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
}

void enableTightOutline(Label* label, const Color4B& color, int size) {
    label->enableOutline(color, size);
    // The outline widens every letter; taking that back keeps the words as tight as the rest of the game's text.
    label->setAdditionalKerning(static_cast<float>(-2 * size));
}

} // namespace Utils
