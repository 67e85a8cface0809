#pragma once

#include "engine/core/Geometry.h"

namespace engine {

enum class ResolutionPolicy {
    /// The design width is kept; the height follows the frame's aspect.
    FixedWidth,
    /// Both are kept.
    ShowAll,
};

/// Relates design units to the window's pixels. The design size is settled from the first frame size;
/// a window resized later shows the same area, letterboxed.
class View {
public:
    void open(Size frameSize);
    void resize(Size windowSize) { m_windowSize = windowSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);

    /// The window's size in pixels when it was opened.
    Size getFrameSize() const { return m_frameSize; }
    Size getWindowSize() const { return m_windowSize; }
    Size getDesignResolutionSize() const { return m_designSize; }
    /// Pixels per design unit.
    float getScale() const;
    float getScaleX() const { return getScale(); }
    float getScaleY() const { return getScale(); }
    /// The pixels that show the design area, measured from the window's bottom left.
    Rect getViewport() const;

    /// Window pixels are measured from the top left.
    Vec2 windowToDesign(Vec2 pixel) const;
    Vec2 designToWindow(Vec2 point) const;

private:
    static constexpr Size UNOPENED_SIZE{640, 960};

    Size m_frameSize = UNOPENED_SIZE;
    Size m_windowSize = UNOPENED_SIZE;
    Size m_designSize = UNOPENED_SIZE;
};

} // namespace engine
