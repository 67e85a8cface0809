/*
 * Finds out which pixels of a node really cover what is under them, where its rectangle would
 * count clear corners too. of() draws the node into an off-screen canvas, reads back the area
 * asked for and reduces each pixel's alpha to a yes or no. The constructor derives the tight
 * bounds from that grid, and contains() looks points up in it. Positions are in screen units, one
 * to a pixel, with the bottom row first. No result means that nothing could be drawn or read,
 * while an empty part means that the area has no pixel on the screen.
 */
#include "drive/OpaquePart.h"

#include "engine/Engine.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace drive {
namespace {

/// Half covered, a pixel lets the letter under it show through as much as it hides it.
constexpr std::uint8_t LEAST_OPAQUE = 128;

/// A transparent picture as large as the screen, one pixel a design unit, that a node is drawn into alone.
struct Canvas {
    // Must stay ahead of the framebuffer: members are initialized in this order, and the
    // framebuffer is made from the texture.
    Handle<Texture> texture;
    unsigned framebuffer = Framebuffer::WINDOW;

    explicit Canvas(Size size)
        : texture(
              autoreleased<Texture>(static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height)))),
          framebuffer(Framebuffer::create(*texture)) {}

    static Canvas& forScreen() {
        // The session's context outlives every check, and so may this.
        static Canvas* canvas = nullptr;
        const Size screen = Director::getInstance()->getWinSize();
        // Compared with the rounded size, because the constructor rounds up: a screen 1136.5 wide
        // has a texture of 1137.
        if (!canvas || canvas->texture->getContentSize() != Size(std::ceil(screen.width), std::ceil(screen.height)))
            canvas = new Canvas(screen);
        return *canvas;
    }
};

} // namespace

std::optional<OpaquePart> OpaquePart::of(const Node& node, const Rect& area) {
    if (!Renderer::hasContext())
        return std::nullopt;
    Canvas& canvas = Canvas::forScreen();
    const Size size = canvas.texture->getContentSize();
    // Rounds outwards, so that pixels covered in part are included: x from 10.3 to 20.2 gives left
    // 10, right 21 and width 11. Right and top are clamped from left and bottom, so an area off
    // the screen comes out with size 0, never negative.
    const int left = std::clamp(static_cast<int>(std::floor(area.getMinX())), 0, static_cast<int>(size.width));
    const int bottom = std::clamp(static_cast<int>(std::floor(area.getMinY())), 0, static_cast<int>(size.height));
    const int right = std::clamp(static_cast<int>(std::ceil(area.getMaxX())), left, static_cast<int>(size.width));
    const int top = std::clamp(static_cast<int>(std::ceil(area.getMaxY())), bottom, static_cast<int>(size.height));
    const int width = right - left;
    const int height = top - bottom;
    if (width == 0 || height == 0)
        return OpaquePart(left, bottom, 0, 0, {});

    Renderer& renderer = *Director::getInstance()->getRenderer();
    // Cleared to full transparency, so that the alpha read back comes from this node and not from
    // an earlier check.
    renderer.beginPass({size, {Vec2::ZERO, size}, canvas.framebuffer}, Color4F(0, 0, 0, 0));
    // Drawing has no lasting effect on the node: it only hands the renderer its quads.
    const_cast<Node&>(node).draw(renderer, node.getNodeToWorldTransform(), Node::FLAG_TRANSFORM_CHANGED);
    renderer.endPass();
    const Image pixels = Framebuffer::read(canvas.framebuffer, {static_cast<float>(left), static_cast<float>(bottom),
                                                                static_cast<float>(width), static_cast<float>(height)});
    if (pixels.isEmpty())
        return std::nullopt;

    std::vector<bool> opaque(static_cast<std::size_t>(width) * height);
    const std::span<const std::uint8_t> bytes = pixels.getPixels();
    for (int row = 0; row < height; ++row) {
        // The image's top row first.
        const std::size_t from = static_cast<std::size_t>(height - 1 - row) * width;
        // The fourth byte of each pixel is its alpha. With a height of 3, grid row 0 reads image
        // row 2, the lowest.
        for (int column = 0; column < width; ++column)
            opaque[static_cast<std::size_t>(row) * width + column] =
                bytes[(from + column) * Image::BYTES_PER_PIXEL + 3] >= LEAST_OPAQUE;
    }
    return OpaquePart(left, bottom, width, height, std::move(opaque));
}

OpaquePart::OpaquePart(int left, int bottom, int width, int height, std::vector<bool> opaque)
    : m_left(left), m_bottom(bottom), m_width(width), m_height(height), m_opaque(std::move(opaque)) {
    // Start out inside out, so that the first opaque pixel sets all four limits.
    int least[2] = {width, height};
    int most[2] = {-1, -1};
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            if (!m_opaque[static_cast<std::size_t>(row) * width + column])
                continue;
            least[0] = std::min(least[0], column);
            least[1] = std::min(least[1], row);
            most[0] = std::max(most[0], column);
            most[1] = std::max(most[1], row);
        }
    }
    // A limit still at -1 means that no pixel was opaque, and m_bounds keeps its default. Both
    // limits are inclusive, hence the + 1: columns 2 to 5 are 4 wide.
    if (most[0] >= 0)
        m_bounds = Rect(static_cast<float>(left + least[0]), static_cast<float>(bottom + least[1]),
                        static_cast<float>(most[0] - least[0] + 1), static_cast<float>(most[1] - least[1] + 1));
}

bool OpaquePart::contains(Vec2 point) const {
    // Rounded down before the subtraction: with left at 10, x = 9.6 gives column -1 and is
    // outside, whereas cutting -0.4 to an integer would give column 0.
    const auto column = static_cast<int>(std::floor(point.x)) - m_left;
    const auto row = static_cast<int>(std::floor(point.y)) - m_bottom;
    return column >= 0 && row >= 0 && column < m_width && row < m_height &&
           m_opaque[static_cast<std::size_t>(row) * m_width + column];
}

} // namespace drive
