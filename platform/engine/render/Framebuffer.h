#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

namespace engine {
class Texture;
}

/// GL framebuffers by name. None of these changes which one is bound.
namespace engine::Framebuffer {

inline constexpr unsigned WINDOW = 0;

/// One that draws into the texture.
unsigned create(Texture& texture);
void destroy(unsigned framebuffer);
/// `area` is in pixels from the bottom left. Empty without a GL context.
Image read(unsigned framebuffer, const Rect& area);

} // namespace engine::Framebuffer
