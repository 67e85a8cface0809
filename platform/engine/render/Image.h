#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory: RGBA bytes, top row first. A plain value that any thread may make.
class Image {
public:
    static constexpr int BYTES_PER_PIXEL = 4;

    Image() = default;
    /// Empty when the byte count does not fit the size.
    Image(int width, int height, std::vector<std::uint8_t> rgba, bool premultiplied);

    /// Decodes PNG or JPEG bytes and premultiplies them. Bad bytes give an empty image and a warning naming `name`.
    static Image decode(std::string_view bytes, std::string_view name);
    /// The same for a file on the search paths.
    static Image load(const std::string& file);
    struct Dimensions {
        int width = 0;
        int height = 0;
    };
    /// The size that `decode` will give these bytes, read without decoding them; none unless they are a whole PNG.
    static std::optional<Dimensions> measurePng(std::string_view bytes);

    bool isEmpty() const { return m_pixels.empty(); }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    bool hasPremultipliedAlpha() const { return m_premultiplied; }
    std::span<const std::uint8_t> getPixels() const { return m_pixels; }
    std::span<std::uint8_t> getPixels() { return m_pixels; }

    bool savePNG(const std::string& path) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
    bool m_premultiplied = false;
};

} // namespace engine
