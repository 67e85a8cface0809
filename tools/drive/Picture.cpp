/*
 * Copies the bound framebuffer into memory as RGBA bytes, looks up single colours in it and writes
 * it out as PNG. Alpha stays in memory and so counts when two pictures are compared, but at() and
 * save() leave it out.
 */
#include "drive/Picture.h"

#include "drive/Failure.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace drive {
namespace {

constexpr std::size_t CHANNELS = 4;

} // namespace

Picture Picture::capture(desktop::PixelSize size) {
    Picture picture;
    picture.m_size = size;
    picture.m_pixels.resize(CHANNELS * size.width * size.height);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.m_pixels.data());
    return picture;
}

Picture::Colour Picture::at(int x, int y) const {
    // In a picture 10 wide, (3, 2) is pixel 23 and starts at byte 92.
    const std::size_t first = CHANNELS * (y * m_size.width + x);
    return {m_pixels.at(first), m_pixels.at(first + 1), m_pixels.at(first + 2)};
}

void Picture::save(const std::string& path) const {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, m_size.width, m_size.height, 0, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    if (!surface)
        throw Failure("cannot write " + path + ": " + SDL_GetError());
    for (int y = 0; y < m_size.height; ++y) {
        // The surface has its top row first, so at a height of 100 row 0 goes to row 99. Rows are
        // pitch bytes apart, which may be more than three times the width.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + (m_size.height - 1 - y) * surface->pitch;
        const std::uint8_t* source = &m_pixels[CHANNELS * y * m_size.width];
        for (int x = 0; x < m_size.width; ++x)
            std::memcpy(row + x * sizeof(Colour), source + x * CHANNELS, sizeof(Colour));
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw Failure("cannot write " + path + ": " + IMG_GetError());
}

} // namespace drive
