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
    /// The part of a window of this size that the game lays itself out for: all of it when it has the shape of a
    /// phone, else a part that has.
    PixelSize portraitPart() const;
};

/// The screens that the game is laid out for.
inline constexpr PixelSize DESIGN_SIZE{640, 960};
inline constexpr PixelSize TALLEST_SIZE{640, 1136};
inline constexpr PixelSize SHORTEST_SIZE{640, 853};

} // namespace desktop
