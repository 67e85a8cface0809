#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

#include <algorithm>
#include <cstddef>

/// The mean of the channels of the picture's pixels within the area. The area is in the picture's pixels from its
/// bottom left, as the game places things.
inline double brightness(const engine::Image& picture, const engine::Rect& area) {
    const auto pixels = picture.getPixels();
    double sum = 0;
    int counted = 0;
    for (int y = static_cast<int>(area.getMinY()); y < static_cast<int>(area.getMaxY()); ++y) {
        const int row = picture.getHeight() - 1 - y;
        for (int x = static_cast<int>(area.getMinX()); x < static_cast<int>(area.getMaxX()); ++x) {
            const std::size_t at =
                (static_cast<std::size_t>(row) * picture.getWidth() + x) * engine::Image::BYTES_PER_PIXEL;
            sum += pixels[at] + pixels[at + 1] + pixels[at + 2];
            counted += 3;
        }
    }
    return counted ? sum / counted : 0;
}

/// The brightest pixel within the area, as the mean of its channels; the area as for `brightness`.
inline double peakBrightness(const engine::Image& picture, const engine::Rect& area) {
    const auto pixels = picture.getPixels();
    double peak = 0;
    for (int y = static_cast<int>(area.getMinY()); y < static_cast<int>(area.getMaxY()); ++y) {
        const int row = picture.getHeight() - 1 - y;
        for (int x = static_cast<int>(area.getMinX()); x < static_cast<int>(area.getMaxX()); ++x) {
            const std::size_t at =
                (static_cast<std::size_t>(row) * picture.getWidth() + x) * engine::Image::BYTES_PER_PIXEL;
            peak = std::max(peak, (pixels[at] + pixels[at + 1] + pixels[at + 2]) / 3.0);
        }
    }
    return peak;
}
