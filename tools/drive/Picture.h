#pragma once

#include "desktop/PixelSize.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace drive {

/// A drawn frame.
class Picture {
public:
    using Colour = std::array<std::uint8_t, 3>;

    /// Reads the GL framebuffer that is bound.
    static Picture capture(desktop::PixelSize size);

    desktop::PixelSize size() const { return m_size; }
    /// Counted from the bottom left, like the game's own positions.
    Colour at(int x, int y) const;
    /// As PNG. Throws Failure.
    void save(const std::string& path) const;
    bool operator==(const Picture&) const = default;

private:
    desktop::PixelSize m_size;
    /// RGBA, bottom row first.
    std::vector<std::uint8_t> m_pixels;
};

} // namespace drive
