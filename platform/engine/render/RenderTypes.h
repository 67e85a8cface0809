#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

class GLProgramState;
class Texture;

/// The values are OpenGL's, as scene files store them.
enum class BlendFactor : std::uint32_t {
    Zero = 0,
    One = 1,
    SrcColor = 0x300,
    OneMinusSrcColor = 0x301,
    SrcAlpha = 0x302,
    OneMinusSrcAlpha = 0x303,
    DstAlpha = 0x304,
    OneMinusDstAlpha = 0x305,
    DstColor = 0x306,
    OneMinusDstColor = 0x307,
};

struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;

    static const BlendFunc DISABLE, ALPHA_PREMULTIPLIED, ALPHA_NON_PREMULTIPLIED, ADDITIVE;
};

inline constexpr BlendFunc BlendFunc::DISABLE{BlendFactor::One, BlendFactor::Zero};
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc BlendFunc::ADDITIVE{BlendFactor::SrcAlpha, BlendFactor::One};

/// Texture coordinates start at the picture's top left.
struct Vertex {
    Vec3 position;
    Color4B color;
    Vec2 texCoord;
};

/// In triangle-strip order.
struct Quad {
    Vertex topLeft;
    Vertex bottomLeft;
    Vertex topRight;
    Vertex bottomRight;

    /// `texCoords.origin` is the top-left texture coordinate.
    static Quad make(const Rect& area, const Rect& texCoords, Color4B color);
    void setColor(Color4B color) { topLeft.color = bottomLeft.color = topRight.color = bottomRight.color = color; }
};

/// Neighbouring quads of equal material are drawn in one call.
struct Material {
    /// Null is the stock textured program.
    GLProgramState* programState = nullptr;
    /// Null draws as plain white.
    Texture* texture = nullptr;
    BlendFunc blend;

    bool operator==(const Material&) const = default;
};

enum class Primitive { Points, Lines, Triangles, TriangleStrip };

/// Where the attributes lie in an interleaved vertex, in bytes. The position is floats at offset 0.
struct VertexLayout {
    static constexpr int ABSENT = -1;

    int stride = sizeof(Vertex);
    int positionFloats = 3;
    int colorOffset = offsetof(Vertex, color);
    /// Four floats instead of four bytes.
    bool floatColor = false;
    int texCoordOffset = offsetof(Vertex, texCoord);
};

/// Geometry for `Renderer::drawMesh`; the default layout is that of `Vertex`.
struct Mesh {
    Primitive primitive = Primitive::Triangles;
    const void* vertices = nullptr;
    std::size_t vertexCount = 0;
    VertexLayout layout{};
    /// Empty draws the vertices in order. Each is below 65,536.
    std::span<const std::uint32_t> indices{};
};

} // namespace engine
