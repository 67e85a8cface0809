/*
 * Turns PNG and JPEG bytes into premultiplied RGBA pixels, reads a PNG's size from its header, and
 * writes pixels out as PNG. Decoding first checks that the bytes look complete, then has SDL_image
 * decode them, brings them to one byte order, packs the rows and premultiplies. Measuring uses the
 * same walk over the PNG chunks, so a cut-off file gets no size either. Failures come back as an
 * empty image, an empty optional or false.
 */
#include "engine/render/Image.h"

#include "engine/core/Color.h"
#include "engine/io/FileUtils.h"
#include "system/Report.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int BITS_PER_PIXEL = Image::BYTES_PER_PIXEL * 8;

// Reads up to four bytes, highest first: 00 00 01 02 gives 258. Shorter input gives the number its
// bytes make, and none gives 0.
std::uint32_t readBigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes.substr(0, sizeof number)) {
        number = number << 8 | byte;
    }
    return number;
}

/// Whether every chunk up to the last matches its checksum. A chunk is a length, a name, data and a checksum.
bool isWholePng(std::string_view bytes) {
    constexpr std::size_t FIELD = 4;
    constexpr std::size_t SIGNATURE = 8;
    bytes.remove_prefix(std::min(SIGNATURE, bytes.size()));
    // Length, name and checksum take 12 bytes. Subtracting them from what is left, instead of
    // adding them to the stated length, keeps a huge length from overflowing: with 20 bytes left,
    // at most 8 can be data.
    while (bytes.size() >= 3 * FIELD && readBigEndian(bytes) <= bytes.size() - 3 * FIELD) {
        // The checksum covers the name and the data but not the length. With 13 data bytes this
        // view is 17 long, and dropping 4 + 17 bytes puts the stored checksum in front.
        const std::string_view checked = bytes.substr(FIELD, FIELD + readBigEndian(bytes));
        bytes.remove_prefix(FIELD + checked.size());
        if (crc32_z(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size()) != readBigEndian(bytes)) {
            return false;
        }
        // Whatever follows the end chunk is ignored.
        if (checked.starts_with("IEND")) {
            return true;
        }
        bytes.remove_prefix(FIELD);
    }
    return false;
}

/// The decoders fill in or complain aloud about a cut-off or damaged file, so it is looked over first.
bool isWholePicture(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) {
        return isWholePng(bytes);
    }
    // A JPEG gets a lighter test: its start marker, and an end marker anywhere after, so trailing
    // bytes do no harm.
    return bytes.starts_with("\xFF\xD8") && bytes.rfind("\xFF\xD9") != std::string_view::npos;
}

Surface decodeToRgba(std::string_view bytes) {
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // SDL_TRUE has the loader close the stream. The stream reads straight from `bytes`, which must
    // stay alive until this returns.
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                    SDL_FreeSurface);
    // RGBA32 means R, G, B, A in memory on either byte order. A failed conversion leaves the
    // surface null.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    return surface;
}

void premultiply(std::vector<std::uint8_t>& pixels) {
    std::uint8_t* const end = pixels.data() + pixels.size();
    for (std::uint8_t* pixel = pixels.data(); pixel != end; pixel += Image::BYTES_PER_PIXEL) {
        if (pixel[3] != OPAQUE) {
            const Color4B color = Color4B(pixel[0], pixel[1], pixel[2], pixel[3]).premultiplied();
            pixel[0] = color.r;
            pixel[1] = color.g;
            pixel[2] = color.b;
        }
    }
}

} // namespace

// The cast comes first so that the product is computed as size_t. A 2 by 3 image needs exactly 24
// bytes.
Image::Image(int width, int height, std::vector<std::uint8_t> rgba, bool premultiplied)
    : m_premultiplied(premultiplied) {
    if (width > 0 && height > 0 && rgba.size() == static_cast<std::size_t>(width) * height * BYTES_PER_PIXEL) {
        m_width = width;
        m_height = height;
        m_pixels = std::move(rgba);
    }
}

Image Image::decode(std::string_view bytes, std::string_view name) {
    const Surface surface = isWholePicture(bytes) ? decodeToRgba(bytes) : Surface(nullptr, SDL_FreeSurface);
    if (!surface) {
        sys::Report::warning("not a readable picture: " + std::string(name));
        return {};
    }
    const std::size_t rowBytes = static_cast<std::size_t>(surface->w) * BYTES_PER_PIXEL;
    std::vector<std::uint8_t> pixels(rowBytes * surface->h);
    const auto* source = static_cast<const std::uint8_t*>(surface->pixels);
    for (std::size_t row = 0; row < static_cast<std::size_t>(surface->h); ++row) {
        // Surface rows can be padded, so the source steps by pitch while the copy steps by the
        // row's own bytes.
        std::copy_n(source + row * surface->pitch, rowBytes, pixels.data() + row * rowBytes);
    }
    premultiply(pixels);
    return {surface->w, surface->h, std::move(pixels), true};
}

std::optional<Image::Dimensions> Image::measurePng(std::string_view bytes) {
    // The signature, then the header's length and name, then its width and height.
    constexpr std::size_t HEADER_NAME = 12;
    constexpr std::size_t WIDTH = 16;
    constexpr std::size_t HEIGHT = 20;
    constexpr std::uint32_t LARGEST_SIDE = 1 << 16;
    if (!bytes.starts_with("\x89PNG") || bytes.substr(HEADER_NAME, 4) != "IHDR" || !isWholePng(bytes)) {
        return std::nullopt;
    }
    const std::uint32_t width = readBigEndian(bytes.substr(WIDTH));
    const std::uint32_t height = readBigEndian(bytes.substr(HEIGHT));
    // Sides from 1 to 65,536 pass, which also keeps the casts to int in range.
    if (width == 0 || height == 0 || width > LARGEST_SIDE || height > LARGEST_SIDE) {
        return std::nullopt;
    }
    return Dimensions{static_cast<int>(width), static_cast<int>(height)};
}

Image Image::load(const std::string& file) {
    const auto bytes = FileUtils::getInstance()->readContent(file);
    return bytes ? decode(*bytes, file) : Image();
}

bool Image::savePNG(const std::string& path) const {
    if (isEmpty()) {
        return false;
    }
    // The surface borrows the pixels instead of copying them, and SDL asks for a non-const pointer
    // even though saving just reads.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(m_pixels.data()), m_width,
                                                             m_height, BITS_PER_PIXEL, m_width * BYTES_PER_PIXEL,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
