/*
 * Holds colours as bytes, with or without alpha, and as floats. Conversions towards the richer
 * types are explicit, so a colour never gains an alpha or changes its range unnoticed, and they
 * all take a colour without alpha as opaque.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr Color3B() = default;
    constexpr Color3B(std::uint8_t red, std::uint8_t green, std::uint8_t blue) : r(red), g(green), b(blue) {}
    constexpr bool operator==(const Color3B&) const = default;

    // Only declared here, because the type is still incomplete inside its own body; the constexpr
    // definitions follow once it is complete.
    static const Color3B WHITE, BLACK, GRAY, RED, GREEN, BLUE, YELLOW, MAGENTA, ORANGE;
};

inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color3B Color3B::MAGENTA{255, 0, 255};
inline constexpr Color3B Color3B::ORANGE{255, 127, 0};

/// Full opacity, and the largest value of a colour channel.
inline constexpr std::uint8_t OPAQUE = 255;

struct Color4B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    // A default-constructed colour is therefore fully transparent and equals CLEAR, not BLACK.
    std::uint8_t a = 0;

    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr explicit Color4B(Color3B color, std::uint8_t alpha = OPAQUE)
        : r(color.r), g(color.g), b(color.b), a(alpha) {}
    constexpr bool operator==(const Color4B&) const = default;

    constexpr Color3B rgb() const { return {r, g, b}; }
    // Scales each channel by the alpha and rounds down: 200 at alpha 128 gives 100. The products
    // are computed as int, so 255 * 255 does not overflow. At alpha 0 the colour itself is lost,
    // so this cannot be undone.
    constexpr Color4B premultiplied() const {
        return {static_cast<std::uint8_t>(r * a / OPAQUE), static_cast<std::uint8_t>(g * a / OPAQUE),
                static_cast<std::uint8_t>(b * a / OPAQUE), a};
    }

    static const Color4B WHITE, BLACK, CLEAR;
};

inline constexpr Color4B Color4B::WHITE{255, 255, 255, 255};
inline constexpr Color4B Color4B::BLACK{0, 0, 0, 255};
inline constexpr Color4B Color4B::CLEAR{0, 0, 0, 0};

/// Channels from 0 to 1.
struct Color4F {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    constexpr explicit Color4F(Color4B color)
        : r(color.r / 255.f), g(color.g / 255.f), b(color.b / 255.f), a(color.a / 255.f) {}
    // Goes through the byte colour with its default alpha, so the result has an alpha of 1.
    constexpr explicit Color4F(Color3B color) : Color4F(Color4B(color)) {}
    constexpr bool operator==(const Color4F&) const = default;
};

} // namespace engine
