#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

#include <cstddef>
#include <future>

namespace engine {

/// A picture for the GPU, one pixel to a design unit. It is uploaded when first drawn, so it needs no GL context
/// before.
class Texture : public Ref {
public:
    enum class Filter { Nearest, Linear };
    enum class Wrap { Clamp, Repeat };

    /// Null for an empty image.
    static Texture* create(Image image);
    explicit Texture(Image image);
    /// Blank and premultiplied, for drawing into.
    Texture(int width, int height);
    /// Of a size known beforehand, with pixels that another thread is still decoding. Pixels that turn out not to
    /// fit the size leave it blank.
    Texture(int width, int height, std::future<Image> decoding);
    ~Texture() override;

    /// What the engine thread has done with pictures since it started, for benchmarks and tests.
    struct Work {
        /// Pictures decoded on the engine thread itself.
        int decoded = 0;
        /// Times it had to wait for another thread to finish decoding a picture that it was about to use.
        int awaited = 0;
        int uploads = 0;
        std::size_t uploadedBytes = 0;
    };
    static Work& work();

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    Size getContentSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    bool hasPremultipliedAlpha() const { return m_premultiplied; }
    /// The texture coordinates of a rectangle of pixels measured from the top left.
    Rect texCoordsOf(const Rect& pixels) const;

    void setFilter(Filter filter);
    void setWrap(Wrap wrap);
    /// Overwrites the pixels under `patch`, whose top left goes to (x, y). A patch that does not fit is ignored.
    void update(int x, int y, const Image& patch);

    /// Binds to texture unit 0 and gives the GL name.
    unsigned bind();
    bool isUploaded() const { return m_name != 0; }
    /// False while another thread decodes its pixels.
    bool isDecoded() const;
    std::size_t byteCount() const { return static_cast<std::size_t>(m_width) * m_height * Image::BYTES_PER_PIXEL; }
    /// Gives the pixels to the GPU now rather than when first drawn, for a frame with time to spare. Needs a context.
    void upload();

private:
    /// Takes the decoded pixels, waiting for them if they are not there yet.
    void receiveDecoded();

    int m_width;
    int m_height;
    bool m_premultiplied;
    Image m_pending;
    std::future<Image> m_decoding;
    unsigned m_name = 0;
    Filter m_filter = Filter::Linear;
    Wrap m_wrap = Wrap::Clamp;
    bool m_samplingChanged = true;
};

} // namespace engine
