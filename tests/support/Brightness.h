#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

#include <algorithm>
#include <cstddef>

/// Hands each pixel of the picture within the area, as the mean of its channels, to `take`. The area is in the
/// picture's pixels from its bottom left, as the game places things.
template <typename Take>
void eachPixelBrightness(const engine::Image& picture, const engine::Rect& area, Take&& take) {
    const auto pixels = picture.getPixels();
    for (int y = static_cast<int>(area.getMinY()); y < static_cast<int>(area.getMaxY()); ++y) {
        const int row = picture.getHeight() - 1 - y;
        for (int x = static_cast<int>(area.getMinX()); x < static_cast<int>(area.getMaxX()); ++x) {
            const std::size_t at =
                (static_cast<std::size_t>(row) * picture.getWidth() + x) * engine::Image::BYTES_PER_PIXEL;
            take((pixels[at] + pixels[at + 1] + pixels[at + 2]) / 3.0);
        }
    }
}

/// The mean of the channels of the picture's pixels within the area (as for `eachPixelBrightness`).
inline double brightness(const engine::Image& picture, const engine::Rect& area) {
    double sum = 0;
    int counted = 0;
    eachPixelBrightness(picture, area, [&](double pixel) {
        sum += pixel;
        ++counted;
    });
    return counted ? sum / counted : 0;
}

/// The brightest pixel within the area, as the mean of its channels.
inline double peakBrightness(const engine::Image& picture, const engine::Rect& area) {
    double peak = 0;
    eachPixelBrightness(picture, area, [&](double pixel) { peak = std::max(peak, pixel); });
    return peak;
}
