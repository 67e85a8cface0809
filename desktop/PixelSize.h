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
};

} // namespace desktop
