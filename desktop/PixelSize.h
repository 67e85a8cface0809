#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace desktop {

struct PixelSize {
    int width = 0;
    int height = 0;

    /// Reads "640x960". Nothing for other text, or for a size that no display has.
    static std::optional<PixelSize> parse(std::string_view text);
    std::string toString() const;
    bool operator==(const PixelSize&) const = default;

    /// The largest size of that aspect which fits into this one.
    PixelSize largestOfShape(PixelSize shape) const;
    /// This size when it fits into the room, else the largest of its shape that does; but never below the smallest.
    PixelSize fittedInto(PixelSize room, PixelSize smallest) const;
    /// The part of a window of this size that the game lays itself out for: all of it when it has the shape of a
    /// phone, else a part that has.
    PixelSize portraitPart() const;
};

/// The screens that the game is laid out for.
inline constexpr PixelSize DESIGN_SIZE{640, 960};
inline constexpr PixelSize TALLEST_SIZE{640, 1136};
inline constexpr PixelSize SHORTEST_SIZE{640, 853};
/// Below this the game's text cannot be read.
inline constexpr PixelSize SMALLEST_WINDOW_SIZE{320, 480};

} // namespace desktop
