#pragma once

#include "engine/render/RenderTypes.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// Work that a node wants done at its place in the drawing order. The node owns it.
struct CustomCommand {
    float globalZ = 0;
    std::function<void()> function;
};

/// What a sprite batch imposes on the sprites below it while it is visited.
struct BatchStyle {
    GLProgramState* programState = nullptr;
    std::optional<BlendFunc> blend;
    float globalZ = 0;
};

/// Collects what the nodes draw during a pass, orders it by global z, and draws it in as few calls as it can.
class Renderer {
public:
    /// Where a pass draws.
    struct Target {
        /// The design area shown, from (0, 0).
        Size area;
        /// The pixels it fills.
        Rect viewport;
        /// 0 is the window.
        unsigned framebuffer = 0;
    };

    Renderer();
    ~Renderer();

    /// False until the host has given the engine a GL context; passes then draw nothing.
    static bool hasContext();
    static void setHasContext(bool available);

    // While nodes are visited.

    /// The quads are copied, already transformed.
    void addQuads(const Material& material, std::span<const Quad> quads, const AffineTransform& transform,
                  float globalZ);
    void addQuad(const Material& material, const Quad& quad, const AffineTransform& transform, float globalZ) {
        addQuads(material, {&quad, 1}, transform, globalZ);
    }
    void addCommand(const CustomCommand& command);
    /// Clips what is added until `popClip` to a world rectangle, within any outer clipping.
    void pushClip(const Rect& worldRect, float globalZ);
    void popClip(float globalZ);
    /// Whether any of the rectangle (0, 0, size) under the transform can be seen.
    bool checkVisibility(const AffineTransform& transform, Size size) const;
    const BatchStyle* getBatchStyle() const { return m_batchStyle; }
    void setBatchStyle(const BatchStyle* style) { m_batchStyle = style; }

    // Inside a custom command.

    /// Draws at once, as one draw call.
    void drawMesh(const Material& material, const Mesh& mesh, const AffineTransform& transform);
    /// Draws world-space quads at once.
    void drawQuads(const Material& material, std::span<const Quad> quads);
    bool isScissorEnabled() const;
    void setScissorEnabled(bool enabled);
    /// In design units.
    Rect getScissorRect() const;
    void setScissorRect(const Rect& rect);

    // Passes. One may be begun inside another, as render textures do.

    void beginPass(const Target& target, std::optional<Color4F> clearColor);
    void endPass();

    /// Counted since `resetStatistics`, which the director calls before each frame.
    int getDrawCalls() const { return m_drawCalls; }
    void resetStatistics() { m_drawCalls = 0; }

private:
    struct Item;
    struct Pass;

    Pass& pass() const { return *m_passes[m_depth]; }
    void bindTarget();
    void applyScissor();
    void execute(const Item& item);
    bool applyMaterial(const Material& material, const AffineTransform& transform);

    /// Entry 0 stands for "outside any pass". Deeper ones are kept so that their buffers are reused.
    std::vector<std::unique_ptr<Pass>> m_passes;
    std::size_t m_depth = 0;
    const BatchStyle* m_batchStyle = nullptr;
    std::vector<std::uint16_t> m_meshIndices;
    unsigned m_quadIndexBuffer = 0;
    int m_drawCalls = 0;
};

} // namespace engine
