/*
 * Records what is drawn in a pass as a list of items and carries them out when the pass ends.
 * Adding quads, commands or clips appends to the current pass; `endPass` then binds the target,
 * clears, sorts and hands each item to `execute`. Passes nest: `m_depth` picks the entry of
 * `m_passes` that the methods work on, and ending a pass binds the target of the one around it
 * again. Without a GL context, items are still recorded and commands still run, but the drawing
 * methods return early.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Attributes.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t VERTICES_PER_QUAD = 4;
// Corners count as in `Quad`: top left, bottom left, top right, bottom right. The triangles share
// the edge between 1 and 2, and this order gives both the same winding.
constexpr std::array<std::uint16_t, 6> QUAD_INDICES{0, 1, 2, 3, 2, 1};
/// As many as 16-bit indices can address.
constexpr std::size_t QUADS_PER_DRAW = 65536 / VERTICES_PER_QUAD;

// Shared by every renderer in the process.
bool contextAvailable = false;

struct Scissor {
    bool enabled = false;
    Rect rect;
};

// Made on first use and deliberately kept, so no destructor runs for it at exit.
Texture& whiteTexture() {
    static auto& white = *new Texture(Image(1, 1, {OPAQUE, OPAQUE, OPAQUE, OPAQUE}, true));
    return white;
}

GLuint makeQuadIndexBuffer() {
    std::vector<std::uint16_t> indices;
    for (std::size_t quad = 0; quad < QUADS_PER_DRAW; ++quad) {
        for (const std::uint16_t corner : QUAD_INDICES) {
            // Quad 1 gets 4, 5, 6, 7, 6, 5. The last one, 16,383, ends at vertex 65,535, the
            // largest a 16-bit index can hold.
            indices.push_back(static_cast<std::uint16_t>(quad * VERTICES_PER_QUAD + corner));
        }
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
    return buffer;
}

void applyBlend(BlendFunc blend) {
    if (blend == BlendFunc::DISABLE) {
        glDisable(GL_BLEND);
        return;
    }
    // Alpha is never multiplied by itself, so that a render texture always ends up premultiplied.
    const auto source = static_cast<GLenum>(blend.source);
    const auto destination = static_cast<GLenum>(blend.destination);
    glEnable(GL_BLEND);
    // Drawing alpha 0.5 onto a clear target stores 0.5 this way; a source factor of GL_SRC_ALPHA
    // for alpha would store 0.25.
    glBlendFuncSeparate(source, destination, source == GL_SRC_ALPHA ? GL_ONE : source, destination);
}

// The pointers refer to the caller's memory, so the vertices must stay alive until the draw call,
// and no GL_ARRAY_BUFFER may be bound, or GL would take them for offsets.
void pointAttributesAt(const void* vertices, const VertexLayout& layout) {
    const auto point = [&](GLuint attribute, int offset, int components, GLenum type) {
        if (offset == VertexLayout::ABSENT) {
            glDisableVertexAttribArray(attribute);
            // A disabled attribute has this constant value for every vertex, so a mesh without
            // colours is drawn as if coloured white.
            glVertexAttrib4f(attribute, 1, 1, 1, 1);
            return;
        }
        glEnableVertexAttribArray(attribute);
        // Byte colours are normalized, so 255 reaches the shader as 1.0; floats pass unchanged.
        glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, layout.stride,
                              static_cast<const char*>(vertices) + offset);
    };
    point(POSITION_ATTRIBUTE, 0, layout.positionFloats, GL_FLOAT);
    point(COLOR_ATTRIBUTE, layout.colorOffset, 4, layout.floatColor ? GL_FLOAT : GL_UNSIGNED_BYTE);
    point(TEX_COORD_ATTRIBUTE, layout.texCoordOffset, 2, GL_FLOAT);
}

GLenum toGL(Primitive primitive) {
    switch (primitive) {
    case Primitive::Points:
        return GL_POINTS;
    case Primitive::Lines:
        return GL_LINES;
    case Primitive::TriangleStrip:
        return GL_TRIANGLE_STRIP;
    case Primitive::Triangles:
        break;
    }
    return GL_TRIANGLES;
}

void transformVertex(Vertex& vertex, const AffineTransform& transform) {
    const Vec2 world = transform.apply(Vec2(vertex.position.x, vertex.position.y));
    vertex.position.x = world.x;
    vertex.position.y = world.y;
}

} // namespace

// One step of a pass; `kind` decides which of the later fields count. Quads are named by index,
// because the pass's quad vector may move its storage as it grows.
struct Renderer::Item {
    enum class Kind { Quads, Command, PushClip, PopClip };

    Kind kind;
    float globalZ;
    std::size_t arrival;
    Material material{};
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
    const CustomCommand* command = nullptr;
    Rect clip{};
};

// `scissor` is the one in force, and `outerScissors` is the stack of those that open clips have
// replaced.
struct Renderer::Pass {
    Target target;
    std::optional<Color4F> clearColor;
    std::vector<Item> items;
    std::vector<Quad> quads;
    Scissor scissor;
    std::vector<Scissor> outerScissors;
};

Renderer::Renderer() {
    // Entry 0 has to exist from the start, since `pass` dereferences it whenever no pass is open.
    m_passes.push_back(std::make_unique<Pass>());
}

Renderer::~Renderer() = default;

bool Renderer::hasContext() {
    return contextAvailable;
}

void Renderer::setHasContext(bool available) {
    contextAvailable = available;
}

// Quads join the last item when z and material match. Looking no further back keeps the order with
// whatever was added between: 3 and then 2 alike quads make one item of 5, but with a command
// between them they make two. The material's pointers are kept as they are, so what they point to
// must last until `endPass`.
void Renderer::addQuads(const Material& material, std::span<const Quad> quads, const AffineTransform& transform,
                        float globalZ) {
    if (m_depth == 0 || quads.empty()) {
        return;
    }
    Pass& current = pass();
    const Item* last = current.items.empty() ? nullptr : &current.items.back();
    if (!last || last->kind != Item::Kind::Quads || last->globalZ != globalZ || last->material != material) {
        // The quad count is taken before the new quads go in, so it is the index of the first of
        // them.
        current.items.push_back({Item::Kind::Quads, globalZ, current.items.size(), material, current.quads.size()});
    }
    current.items.back().quadCount += quads.size();
    for (const Quad& local : quads) {
        Quad& quad = current.quads.emplace_back(local);
        transformVertex(quad.topLeft, transform);
        transformVertex(quad.bottomLeft, transform);
        transformVertex(quad.topRight, transform);
        transformVertex(quad.bottomRight, transform);
    }
}

void Renderer::addCommand(const CustomCommand& command) {
    if (m_depth > 0) {
        // The address is kept, not a copy, so the command must stay alive and in place until the
        // pass ends.
        pass().items.push_back({.kind = Item::Kind::Command,
                                .globalZ = command.globalZ,
                                .arrival = pass().items.size(),
                                .command = &command});
    }
}

void Renderer::pushClip(const Rect& worldRect, float globalZ) {
    if (m_depth > 0) {
        pass().items.push_back(
            {.kind = Item::Kind::PushClip, .globalZ = globalZ, .arrival = pass().items.size(), .clip = worldRect});
    }
}

void Renderer::popClip(float globalZ) {
    if (m_depth > 0) {
        pass().items.push_back({Item::Kind::PopClip, globalZ, pass().items.size()});
    }
}

// Tests against the whole target area; clips are not considered.
bool Renderer::checkVisibility(const AffineTransform& transform, Size size) const {
    return transform.apply(Rect(Vec2::ZERO, size)).intersectsRect({Vec2::ZERO, pass().target.area});
}

// Touches no GL state: binding and clearing wait for `endPass`, so a pass can be begun while
// another is still being recorded.
void Renderer::beginPass(const Target& target, std::optional<Color4F> clearColor) {
    if (++m_depth == m_passes.size()) {
        m_passes.push_back(std::make_unique<Pass>());
    }
    pass().target = target;
    pass().clearColor = clearColor;
}

void Renderer::endPass() {
    if (m_depth == 0) {
        return;
    }
    // Stays valid if a command begins a deeper pass and `m_passes` grows, because the entries are
    // held by pointer.
    Pass& current = pass();
    bindTarget();
    if (const auto& color = current.clearColor; color && contextAvailable) {
        // A clear ignores the viewport: what the window shows beside it is the host's.
        const Rect& viewport = current.target.viewport;
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<int>(viewport.origin.x), static_cast<int>(viewport.origin.y),
                  static_cast<int>(viewport.size.width), static_cast<int>(viewport.size.height));
        glClearColor(color->r, color->g, color->b, color->a);
        glClear(GL_COLOR_BUFFER_BIT);
        // Puts back the pass's own scissor state after the one forced on for the clear.
        applyScissor();
    }
    // The sort is not stable, so arrival breaks ties: z values 1, 0, 0 run as the second, third
    // and first added. Clips are sorted too, so a push and its pop need the z of what they
    // enclose.
    std::ranges::sort(current.items, {}, [](const Item& item) { return std::pair(item.globalZ, item.arrival); });
    for (std::size_t index = 0; index < current.items.size(); ++index) {
        // Copied because a command may add items to this pass and move the vector's storage. The
        // size is read again each time, so such items also run, after the sorted ones.
        execute(Item(current.items[index]));
    }
    current.items.clear();
    current.quads.clear();
    // Keeps a push without a pop from clipping the next pass at this depth.
    current.outerScissors.clear();
    current.scissor = {};
    // Goes down before binding, so that `bindTarget` sees the outer pass.
    --m_depth;
    bindTarget();
}

void Renderer::execute(const Item& item) {
    Pass& current = pass();
    switch (item.kind) {
    case Item::Kind::Quads:
        drawQuads(item.material, std::span(current.quads).subspan(item.firstQuad, item.quadCount));
        break;
    case Item::Kind::Command:
        if (item.command->function) {
            item.command->function();
        }
        break;
    case Item::Kind::PushClip:
        current.outerScissors.push_back(current.scissor);
        // Intersecting means an inner clip can't widen the outer one: 50 to 150 inside 0 to 100
        // leaves 50 to 100.
        current.scissor = {true, current.scissor.enabled ? current.scissor.rect.intersection(item.clip) : item.clip};
        applyScissor();
        break;
    case Item::Kind::PopClip:
        // A pop without a push changes nothing.
        if (!current.outerScissors.empty()) {
            current.scissor = current.outerScissors.back();
            current.outerScissors.pop_back();
            applyScissor();
        }
        break;
    }
}

void Renderer::bindTarget() {
    if (!contextAvailable) {
        return;
    }
    const Rect& viewport = pass().target.viewport;
    glBindFramebuffer(GL_FRAMEBUFFER, pass().target.framebuffer);
    glViewport(static_cast<int>(viewport.origin.x), static_cast<int>(viewport.origin.y),
               static_cast<int>(viewport.size.width), static_cast<int>(viewport.size.height));
    applyScissor();
}

bool Renderer::isScissorEnabled() const {
    return pass().scissor.enabled;
}

// Lasts until a clip item replaces it or the pass ends.
void Renderer::setScissorEnabled(bool enabled) {
    pass().scissor.enabled = enabled;
    applyScissor();
}

Rect Renderer::getScissorRect() const {
    return pass().scissor.rect;
}

void Renderer::setScissorRect(const Rect& rect) {
    pass().scissor.rect = rect;
    applyScissor();
}

void Renderer::applyScissor() {
    if (!contextAvailable) {
        return;
    }
    if (m_depth == 0 || !pass().scissor.enabled) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Size area = pass().target.area;
    const Rect& viewport = pass().target.viewport;
    // Scales design units to the viewport and shifts by its origin: with a 480 wide area in 960
    // pixels starting at 100, x = 10 becomes 120.
    const AffineTransform toPixels{viewport.size.width / area.width,
                                   0,
                                   0,
                                   viewport.size.height / area.height,
                                   viewport.origin.x,
                                   viewport.origin.y};
    const Rect pixels = toPixels.apply(pass().scissor.rect.intersection({Vec2::ZERO, area}));
    // Edges are rounded, not sizes, so neighbours meet exactly: 0 to 10.4 and 10.4 to 20.8 become
    // 0 to 10 and 10 to 21.
    const auto whole = [](float edge) { return static_cast<int>(std::lround(edge)); };
    const int left = whole(pixels.getMinX());
    const int bottom = whole(pixels.getMinY());
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, whole(pixels.getMaxX()) - left, whole(pixels.getMaxY()) - bottom);
}

bool Renderer::applyMaterial(const Material& material, const AffineTransform& transform) {
    if (!contextAvailable || m_depth == 0) {
        return false;
    }
    const Size area = pass().target.area;
    // Maps the area to GL's range of -1 to 1: in a width of 480, x = 0 gives -1 and 240 gives 0.
    const AffineTransform projection{2 / area.width, 0, 0, 2 / area.height, -1, -1};
    GLProgramState* state =
        material.programState ? material.programState : GLProgramState::stock(GLProgram::Stock::PositionTextureColor);
    if (!state->apply(projection, transform)) {
        return false;
    }
    (material.texture ? *material.texture : whiteTexture()).bind();
    applyBlend(material.blend);
    return true;
}

void Renderer::drawQuads(const Material& material, std::span<const Quad> quads) {
    if (quads.empty() || !applyMaterial(material, {})) {
        return;
    }
    // Made at the first draw, once `applyMaterial` has confirmed that there is a context.
    if (m_quadIndexBuffer == 0) {
        m_quadIndexBuffer = makeQuadIndexBuffer();
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_quadIndexBuffer);
    // 20,000 quads take two draws, of 16,384 and 3,616. Moving the vertex pointer to `first` lets
    // each draw use the same indices from 0.
    for (std::size_t first = 0; first < quads.size(); first += QUADS_PER_DRAW) {
        const std::size_t count = std::min(QUADS_PER_DRAW, quads.size() - first);
        pointAttributesAt(&quads[first], {});
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * QUAD_INDICES.size()), GL_UNSIGNED_SHORT, nullptr);
        ++m_drawCalls;
    }
}

void Renderer::drawMesh(const Material& material, const Mesh& mesh, const AffineTransform& transform) {
    if (mesh.vertexCount == 0 || !applyMaterial(material, transform)) {
        return;
    }
    pointAttributesAt(mesh.vertices, mesh.layout);
    if (mesh.indices.empty()) {
        glDrawArrays(toGL(mesh.primitive), 0, static_cast<GLsizei>(mesh.vertexCount));
    } else {
        // Narrowed to 16 bits for GL_UNSIGNED_SHORT, in a member whose storage is reused between
        // meshes.
        m_meshIndices.assign(mesh.indices.begin(), mesh.indices.end());
        // With the quad index buffer still bound, GL would read the pointer below as an offset
        // into it.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        glDrawElements(toGL(mesh.primitive), static_cast<GLsizei>(m_meshIndices.size()), GL_UNSIGNED_SHORT,
                       m_meshIndices.data());
    }
    ++m_drawCalls;
}

} // namespace engine
