#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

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
    ~Texture() override;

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

private:
    void upload();

    int m_width;
    int m_height;
    bool m_premultiplied;
    Image m_pending;
    unsigned m_name = 0;
    Filter m_filter = Filter::Linear;
    Wrap m_wrap = Wrap::Clamp;
    bool m_samplingChanged = true;
};

} // namespace engine
