/*
 * Carries a picture from memory to a GL texture. Pixels start in `m_pending` or are still to come
 * through `m_decoding`; the first `bind`, or an earlier `upload`, collects them, creates the GL
 * name and drops the copy in memory. A non-zero `m_name` therefore marks the point after which
 * changes must go through GL. Filter and wrap are only noted when set, and reach GL at the next
 * `bind`.
 */
#include "engine/render/Texture.h"

#include "engine/core/Create.h"
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>

namespace engine {

Texture* Texture::create(Image image) {
    return image.isEmpty() ? nullptr : autoreleased<Texture>(std::move(image));
}

// The size and alpha flag are read before the image is moved from, which relies on `m_pending`
// being declared after them.
Texture::Texture(Image image)
    : m_width(image.getWidth()), m_height(image.getHeight()), m_premultiplied(image.hasPremultipliedAlpha()),
      m_pending(std::move(image)) {}

Texture::Texture(int width, int height)
    : Texture(Image(width, height,
                    std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * Image::BYTES_PER_PIXEL),
                    true)) {}

Texture::Texture(int width, int height, std::future<Image> decoding)
    : m_width(width), m_height(height), m_premultiplied(true), m_decoding(std::move(decoding)) {}

Texture::Work& Texture::work() {
    static Work counts;
    return counts;
}

Texture::~Texture() {
    if (m_name != 0 && Renderer::hasContext()) {
        glDeleteTextures(1, &m_name);
    }
}

// In a 64 by 32 texture, the pixels at (16, 8) of size 32 by 16 give origin (0.25, 0.25) and size
// (0.5, 0.5).
Rect Texture::texCoordsOf(const Rect& pixels) const {
    const Size size = getContentSize();
    return {pixels.origin.x / size.width, pixels.origin.y / size.height, pixels.size.width / size.width,
            pixels.size.height / size.height};
}

void Texture::setFilter(Filter filter) {
    m_filter = filter;
    m_samplingChanged = true;
}

void Texture::setWrap(Wrap wrap) {
    m_wrap = wrap;
    m_samplingChanged = true;
}

void Texture::update(int x, int y, const Image& patch) {
    if (patch.isEmpty() || x < 0 || y < 0 || x + patch.getWidth() > m_width || y + patch.getHeight() > m_height) {
        return;
    }
    if (m_name != 0) {
        bind();
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.getWidth(), patch.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                        patch.getPixels().data());
        return;
    }
    // The copy below writes into `m_pending`, which holds no pixels until a decode in progress has
    // been collected.
    receiveDecoded();
    const int rowBytes = patch.getWidth() * Image::BYTES_PER_PIXEL;
    for (int row = 0; row < patch.getHeight(); ++row) {
        // Rows are copied singly because the patch may be narrower than the texture. At (2, 1) in
        // a texture 8 wide, the first row starts at pixel 1 * 8 + 2 = 10.
        std::copy_n(patch.getPixels().begin() + row * rowBytes, rowBytes,
                    m_pending.getPixels().begin() + ((y + row) * m_width + x) * Image::BYTES_PER_PIXEL);
    }
}

unsigned Texture::bind() {
    if (m_name == 0) {
        upload();
    }
    glBindTexture(GL_TEXTURE_2D, m_name);
    // Set at the first bind too, as the flag starts true. GL's default minifying filter expects
    // mipmaps, which are not made here, so without this the texture would be incomplete.
    if (m_samplingChanged) {
        const GLint filter = m_filter == Filter::Linear ? GL_LINEAR : GL_NEAREST;
        const GLint wrap = m_wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        m_samplingChanged = false;
    }
    return m_name;
}

bool Texture::isDecoded() const {
    using namespace std::chrono_literals;
    return !m_decoding.valid() || m_decoding.wait_for(0s) == std::future_status::ready;
}

void Texture::receiveDecoded() {
    if (!m_decoding.valid()) {
        return;
    }
    if (!isDecoded()) {
        ++work().awaited;
    }
    Image decoded = m_decoding.get();
    m_decoding = {};
    // The size was given out before decoding ended, and `upload` has GL read `byteCount()` bytes,
    // so the pixels must match it exactly.
    if (decoded.getWidth() == m_width && decoded.getHeight() == m_height) {
        m_pending = std::move(decoded);
    } else {
        m_pending = Image(m_width, m_height, std::vector<std::uint8_t>(byteCount()), true);
    }
}

void Texture::upload() {
    if (m_name != 0) {
        return;
    }
    receiveDecoded();
    ++work().uploads;
    work().uploadedBytes += byteCount();
    glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 m_pending.getPixels().data());
    // The GPU has its own copy now, so the memory is given back; `update` no longer touches
    // `m_pending` once `m_name` is set.
    m_pending = {};
}

} // namespace engine
