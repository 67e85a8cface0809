/*
 * Turns a path into a textured ribbon mesh and makes the texture run along it. addNodes shifts the
 * path to both sides, samples each edge into points, and joins the two lists into triangles. After
 * that update changes only the texture coordinates, and draw queues a command that reads the mesh
 * when it runs. init must have loaded the texture before addNodes, because buildFaces divides by
 * its width.
 */
#include "shell/dev/FluidFlow.h"

#include "engine/Engine.h"

#include <cstddef>

using namespace engine;

namespace {

/// In texture widths a second.
constexpr float FLOW_SPEED = 0.14f;
constexpr float DEBUG_RADIUS = 4;
constexpr float LEFT_SIDE = 1;
constexpr float RIGHT_SIDE = -1;

Vec2 unitNormal(Vec2 from, Vec2 to) {
    return FluidFlow::calculateLineNormal(from, to, true);
}

/// The path moved by half its width to one side.
std::vector<BezierNode> edgeOf(const std::vector<BezierNode>& nodes, float side) {
    std::vector<BezierNode> edge;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const BezierNode& node = nodes[k];
        const bool last = k + 1 == nodes.size();
        // A quadratic curve ends along the line from its control point and starts along the line
        // towards it, so these are the normals of the two curves meeting at the node. At either
        // end of the path one is zero and the other decides alone.
        const Vec2 arriving = k == 0 ? Vec2::ZERO : unitNormal(nodes[k - 1].control, node.point);
        const Vec2 leaving = last ? Vec2::ZERO : unitNormal(node.point, node.control);
        // The control point moves along the normal of the whole segment. The last node borrows the
        // segment before it, which is why a path needs at least two nodes.
        const Vec2 controlNormal =
            last ? unitNormal(nodes[k - 1].point, node.point) : unitNormal(node.point, nodes[k + 1].point);
        const float offset = side * node.width / 2;
        edge.push_back(
            {node.point + (arriving + leaving).normalized() * offset, node.control + controlNormal * offset});
    }
    return edge;
}

} // namespace

Vec2 FluidFlow::quadraticBezier(Vec2 start, Vec2 end, Vec2 control, float t) {
    return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end;
}

Vec2 FluidFlow::calculateLineNormal(Vec2 a, Vec2 b, bool normalise) {
    // This is the direction turned a quarter clockwise with y up: from (0, 0) to (10, 0) it gives
    // (0, -10), or (0, -1) when normalised.
    const Vec2 normal(b.y - a.y, a.x - b.x);
    return normalise ? normal.normalized() : normal;
}

bool FluidFlow::init() {
    m_texture = TextureCache::getInstance()->addImage("textures/water2.png");
    if (!m_texture) {
        return false;
    }
    m_texture->setFilter(Texture::Filter::Linear);
    m_texture->setWrap(Texture::Wrap::Repeat);
    setGLProgram(GLProgram::stock(GLProgram::Stock::PositionTextureColor));
    scheduleUpdate();
    return true;
}

void FluidFlow::addNodes(const std::vector<BezierNode>& nodes, float samplesPerSegment, bool debug) {
    m_samplesPerSegment = samplesPerSegment;
    m_debug = debug;
    m_vertices.clear();
    m_indices.clear();
    if (nodes.size() >= 2) {
        buildFaces(sampleEdge(edgeOf(nodes, LEFT_SIDE)), sampleEdge(edgeOf(nodes, RIGHT_SIDE)));
    }
}

std::vector<Vec2> FluidFlow::sampleEdge(const std::vector<BezierNode>& edge) {
    std::vector<Vec2> points;
    for (std::size_t k = 0; k + 1 < edge.size(); ++k) {
        // The parameter stops short of 1 because the next segment starts at that same point, and
        // the path's last point is added after the loops. Three nodes at 6 samples give 13 points.
        // Both edges get the same count, which buildFaces relies on when it uses one index for
        // both.
        for (float sample = 0; sample < m_samplesPerSegment; ++sample) {
            points.push_back(
                quadraticBezier(edge[k].point, edge[k + 1].point, edge[k].control, sample / m_samplesPerSegment));
        }
    }
    points.push_back(edge.back().point);
    if (m_debug) {
        for (const Vec2 point : points) {
            addDebugSprite(point, DEBUG_RADIUS, 1, Color3B::BLUE);
        }
    }
    return points;
}

void FluidFlow::buildFaces(const std::vector<Vec2>& left, const std::vector<Vec2>& right) {
    float u = 0;
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (i > 0) {
            // The steps of both edges are added together: 30 and 34 on a texture 256 wide move u
            // on by 0.25. Values above 1 depend on the Repeat wrap set in init.
            u += (right[i].distance(right[i - 1]) + left[i].distance(left[i - 1])) / m_texture->getContentSize().width;
        }
        addVertex(left[i], u, 1);
        addVertex(right[i], u, 0);
    }
}

void FluidFlow::addVertex(Vec2 point, float u, float v) {
    const auto k = static_cast<std::uint32_t>(m_vertices.size());
    m_vertices.push_back({{point.x, point.y, 0}, Color4F(Color4B::WHITE), {u, v}});
    if (k < 2) {
        return;
    }
    // From the third vertex on, each closes a triangle with the two before it. The order differs
    // for odd and even so that neighbouring triangles turn the same way: vertex 2 gives 2, 1, 0
    // and vertex 3 gives 3, 1, 2.
    if (k % 2 == 1) {
        m_indices.insert(m_indices.end(), {k, k - 2, k - 1});
    } else {
        m_indices.insert(m_indices.end(), {k, k - 1, k - 2});
    }
}

void FluidFlow::addDebugSprite(Vec2 position, float radius, float opacity, Color3B color) {
    if (Sprite* sprite = Sprite::create("textures/debug_icon.png")) {
        sprite->setScale(2 * radius / sprite->getContentSize().width);
        sprite->setOpacity(static_cast<std::uint8_t>(opacity * OPAQUE));
        sprite->setColor(color);
        sprite->setPosition(position);
        addChild(sprite);
    }
}

void FluidFlow::update(float seconds) {
    for (FlowVertex& vertex : m_vertices) {
        // Lowering u moves the picture towards growing u, from the first node to the last.
        vertex.texCoord.x -= FLOW_SPEED * seconds;
    }
    m_elapsed += seconds;
}

void FluidFlow::draw(Renderer& renderer, const AffineTransform& transform, std::uint32_t /*flags*/) {
    static constexpr VertexLayout LAYOUT = {.stride = sizeof(FlowVertex),
                                            .colorOffset = offsetof(FlowVertex, color),
                                            .floatColor = true,
                                            .texCoordOffset = offsetof(FlowVertex, texCoord)};
    m_command.globalZ = getGlobalZOrder();
    // The command points at the vertices and does not copy them, so the node must still exist when
    // the renderer runs it.
    m_command.function = [this, &renderer, transform] {
        const Mesh mesh = {Primitive::Triangles, m_vertices.data(), m_vertices.size(), LAYOUT, m_indices};
        renderer.drawMesh({getGLProgramState(), m_texture, m_blendFunc}, mesh, transform);
    };
    renderer.addCommand(m_command);
}
