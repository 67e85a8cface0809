/*
 * Keeps lists of coloured lines and points and draws them anew each time the node is drawn. The
 * add methods only store entries; draw() queues one command, and its callback render() later turns
 * each entry into a mesh of its own. Entries stay until they are cleared, so a caller showing
 * moving shapes has to clear before adding again.
 */
#include "shell/widgets/ZVLineNode.h"

#include "engine/core/Director.h"
#include "engine/render/GLProgram.h"
#include "shell/util/ZVPrint.h"

#include <array>

using namespace engine;

namespace {

// The stride is exactly one Vec2, so renderOne() can hand over its array of end points as it
// stands.
constexpr VertexLayout POSITIONS_ONLY{sizeof(Vec2), 2, VertexLayout::ABSENT, false, VertexLayout::ABSENT};

} // namespace

bool ZVLineNode::init() {
    // The callback holds a plain `this`, and the command is a member of the same node, so the node
    // has to outlive any queued command.
    m_renderCommand.function = [this] { render(); };
    setGLProgram(GLProgram::stock(GLProgram::Stock::PositionUniformColor));
    return true;
}

std::string ZVLineNode::getDescription() const {
    return ZVPrint::stringWithFormat("<ZVLineNode | Tag = %d, LocalZ = %d, GlobalZ = %f, Order = %d>", getTag(),
                                     m_localZOrder, m_globalZOrder, m_orderOfArrival);
}

void ZVLineNode::addLine(const Vec2& from, const Vec2& to, int size) {
    addLine(from, to, Color3B::MAGENTA, size);
}

void ZVLineNode::addLine(const Vec2& from, const Vec2& to, const AnyColor& color, int size) {
    m_lines.push_back({from, to, color, size});
}

void ZVLineNode::addRect(const Rect& rect, bool diagonals, int size) {
    addRect(rect, Color3B::MAGENTA, diagonals, size);
}

void ZVLineNode::addRect(const Rect& rect, const AnyColor& color, bool diagonals, int size) {
    const Vec2 bottomLeft(rect.getMinX(), rect.getMinY());
    const Vec2 bottomRight(rect.getMaxX(), rect.getMinY());
    const Vec2 topRight(rect.getMaxX(), rect.getMaxY());
    const Vec2 topLeft(rect.getMinX(), rect.getMaxY());
    // The edges run round the rectangle, each starting where the last one ended. A rectangle makes
    // four entries in m_lines, or six with diagonals, and nothing records that they belong
    // together.
    addLine(bottomLeft, bottomRight, color, size);
    addLine(bottomRight, topRight, color, size);
    addLine(topRight, topLeft, color, size);
    addLine(topLeft, bottomLeft, color, size);
    if (diagonals) {
        addLine(bottomLeft, topRight, color, size);
        addLine(topLeft, bottomRight, color, size);
    }
}

void ZVLineNode::addPoint(const Vec2& point, int size) {
    addPoint(point, Color3B::MAGENTA, size);
}

void ZVLineNode::addPoint(const Vec2& point, const AnyColor& color, int size) {
    // A point uses the same record as a line, with both ends equal; renderOne() then reads only
    // the first.
    m_points.push_back({point, point, color, size});
}

void ZVLineNode::overrideAllLineColors(const Color4F& color) {
    // Recolours only the lines stored so far; one added afterwards keeps the colour it was given.
    for (LineData& line : m_lines) {
        line.color = color;
    }
}

void ZVLineNode::overrideAllPointColors(const Color4F& color) {
    for (LineData& point : m_points) {
        point.color = color;
    }
}

void ZVLineNode::clearAll() {
    clearLines();
    clearPoints();
}

void ZVLineNode::draw(Renderer& renderer, const AffineTransform&, std::uint32_t) {
    if (!m_lines.empty() || !m_points.empty()) {
        // Copied on every draw so that a changed global Z order takes effect in the next frame.
        m_renderCommand.globalZ = m_globalZOrder;
        renderer.addCommand(m_renderCommand);
    }
}

void ZVLineNode::render() {
    for (const LineData& line : m_lines) {
        renderOne(line, Primitive::Lines);
    }
    for (const LineData& point : m_points) {
        renderOne(point, Primitive::Points);
    }
}

void ZVLineNode::renderOne(const LineData& data, Primitive primitive) {
    // A copy, so the fade below does not build up in the stored entry from frame to frame. An
    // alpha of 0.8 at half the full opacity is drawn as 0.4.
    Color4F color = data.color;
    color.a *= static_cast<float>(m_displayedOpacity) / OPAQUE;
    GLProgramState* state = getGLProgramState();
    state->setUniformVec4("u_color", color);
    state->setUniformFloat("u_pointSize", static_cast<float>(data.size));

    const std::array ends{data.start, data.end};
    // Lines send both ends, points a single vertex; with two, each point would be drawn twice in
    // the same place and look denser when translucent.
    const Mesh mesh{primitive, ends.data(), primitive == Primitive::Lines ? ends.size() : 1, POSITIONS_ONLY};
    Director::getInstance()->getRenderer()->drawMesh({state, nullptr, BlendFunc::ALPHA_NON_PREMULTIPLIED}, mesh,
                                                     m_modelView);
}
