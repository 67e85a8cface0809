/*
 * Makes, deletes and reads back GL framebuffers. Creating and reading must bind the framebuffer
 * they work on, so both do it through a ScopedBinding, which puts the former one back when the
 * function returns.
 */
#include "engine/render/Framebuffer.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine::Framebuffer {
namespace {

class ScopedBinding {
public:
    explicit ScopedBinding(GLuint framebuffer) {
        // The former binding must be queried before the next line replaces it.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_previous);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
    ~ScopedBinding() { glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_previous)); }

private:
    GLint m_previous = 0;
};

} // namespace

unsigned create(Texture& texture) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    const ScopedBinding binding(framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.bind(), 0);
    return framebuffer;
}

void destroy(unsigned framebuffer) {
    // Name 0 is the window's own framebuffer, which is not ours to delete.
    if (framebuffer != WINDOW && Renderer::hasContext()) {
        glDeleteFramebuffers(1, &framebuffer);
    }
}

Image read(unsigned framebuffer, const Rect& area) {
    if (!Renderer::hasContext()) {
        return {};
    }
    const int width = static_cast<int>(area.size.width);
    const int height = static_cast<int>(area.size.height);
    const std::ptrdiff_t rowBytes = width * Image::BYTES_PER_PIXEL;
    std::vector<std::uint8_t> pixels(rowBytes * height);
    const ScopedBinding binding(framebuffer);
    // RGBA rows are a multiple of four bytes, so GL's default pack alignment adds no padding
    // between them.
    glReadPixels(static_cast<int>(area.origin.x), static_cast<int>(area.origin.y), width, height, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.data());
    // GL gives the bottom row first.
    for (int row = 0; row < height / 2; ++row) {
        const auto upper = pixels.begin() + row * rowBytes;
        // Swaps rows from the outside in. With a height of 5, rows 0 and 4 and rows 1 and 3 change
        // places, and row 2 stays.
        std::swap_ranges(upper, upper + rowBytes, pixels.end() - (row + 1) * rowBytes);
    }
    return {width, height, std::move(pixels), true};
}

} // namespace engine::Framebuffer
