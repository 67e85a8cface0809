/*
 * Reads, prints and fits sizes in whole numbers. Both fittedInto and portraitPart rest on
 * largestOfShape. Shapes are compared by cross-multiplying, so only the final division rounds, and
 * it rounds down.
 */
#include "desktop/PixelSize.h"

#include <algorithm>
#include <charconv>

namespace desktop {
namespace {

constexpr int SHORTEST_SIDE = 64;
constexpr int LONGEST_SIDE = 8192;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // The number must reach the end of the text: "640x960x2" fails because its second half,
    // "960x2", stops at the x.
    if (error != std::errc() || end != text.data() + text.size() || side < SHORTEST_SIDE || side > LONGEST_SIDE)
        return std::nullopt;
    return side;
}

} // namespace

std::optional<PixelSize> PixelSize::parse(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    if (!width || !height)
        return std::nullopt;
    return PixelSize{*width, *height};
}

std::string PixelSize::toString() const {
    return std::to_string(width) + 'x' + std::to_string(height);
}

PixelSize PixelSize::largestOfShape(PixelSize shape) const {
    // For 1920x1080 and the shape 640x960, 1920 * 960 exceeds 1080 * 640, so the height limits and
    // the result is 720x1080.
    if (width * shape.height > height * shape.width)
        return {height * shape.width / shape.height, height};
    return {width, width * shape.height / shape.width};
}

PixelSize PixelSize::fittedInto(PixelSize room, PixelSize smallest) const {
    const PixelSize fitted = width <= room.width && height <= room.height ? *this : room.largestOfShape(*this);
    // Each side is raised by itself, so the smallest size can override both the room and the
    // shape.
    return {std::max(fitted.width, smallest.width), std::max(fitted.height, smallest.height)};
}

PixelSize PixelSize::portraitPart() const {
    if (height * TALLEST_SIZE.width > width * TALLEST_SIZE.height)
        return largestOfShape(TALLEST_SIZE);
    // Too wide a window gets the design's shape, not the shortest one: 1000x1000 gives 666x1000.
    if (height * SHORTEST_SIZE.width < width * SHORTEST_SIZE.height)
        return largestOfShape(DESIGN_SIZE);
    return *this;
}

} // namespace desktop
