/*
 * Converts between design units and window pixels through a centred viewport. `open` sets the
 * frame size from which a fixed-width design takes its height, so it has to come before
 * `setDesignResolutionSize`. The viewport is worked out anew on each call, so a resize takes
 * effect at once.
 */
#include "engine/core/View.h"

#include <algorithm>

namespace engine {

void View::open(Size frameSize) {
    m_frameSize = m_windowSize = m_designSize = frameSize;
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (policy == ResolutionPolicy::FixedWidth) {
        // For a 750 x 1334 frame and width 640, 1138.35 is rounded up to 1139.
        height = std::ceil(m_frameSize.height * width / m_frameSize.width);
    }
    m_designSize = {width, height};
}

float View::getScale() const {
    return getViewport().size.width / m_designSize.width;
}

Rect View::getViewport() const {
    // Fitted by the frame's aspect: the design height is rounded, which must not put a border on an unresized window.
    const bool followsFrame =
        std::abs(m_designSize.height - m_frameSize.height * m_designSize.width / m_frameSize.width) < 1;
    const Size shape = followsFrame ? m_frameSize : m_designSize;
    // The tighter axis decides: a 640 x 960 shape in a 1280 x 960 window gets scale 1 and side
    // margins of 320.
    const float scale = std::min(m_windowSize.width / shape.width, m_windowSize.height / shape.height);
    // At least one pixel each way, since `windowToDesign` divides by this size.
    const Size size(std::max(std::round(shape.width * scale), 1.f), std::max(std::round(shape.height * scale), 1.f));
    const Size margin = (m_windowSize - size) / 2;
    return {{std::floor(margin.width), std::floor(margin.height)}, size};
}

Vec2 View::windowToDesign(Vec2 pixel) const {
    const Rect viewport = getViewport();
    return {(pixel.x - viewport.origin.x) * m_designSize.width / viewport.size.width,
            (m_windowSize.height - pixel.y - viewport.origin.y) * m_designSize.height / viewport.size.height};
}

Vec2 View::designToWindow(Vec2 point) const {
    const Rect viewport = getViewport();
    return {viewport.origin.x + point.x * viewport.size.width / m_designSize.width,
            m_windowSize.height - viewport.origin.y - point.y * viewport.size.height / m_designSize.height};
}

} // namespace engine
