/*
 * Builds a quad from two rectangles, pairing the area's largest y with the smallest texture y,
 * because positions grow upwards while texture coordinates grow downwards.
 */
#include "engine/render/RenderTypes.h"

namespace engine {

Quad Quad::make(const Rect& area, const Rect& texCoords, Color4B color) {
    return {
        {{area.getMinX(), area.getMaxY(), 0}, color, {texCoords.getMinX(), texCoords.getMinY()}},
        {{area.getMinX(), area.getMinY(), 0}, color, {texCoords.getMinX(), texCoords.getMaxY()}},
        {{area.getMaxX(), area.getMaxY(), 0}, color, {texCoords.getMaxX(), texCoords.getMinY()}},
        {{area.getMaxX(), area.getMinY(), 0}, color, {texCoords.getMaxX(), texCoords.getMaxY()}},
    };
}

} // namespace engine
