/*
 * Keeps the zone's nodes, asks PathFinding for a way between two of them and turns it into points
 * for a moving icon. setPath copies the found nodes into m_walk and measures the segments;
 * getPointOnPath then maps a fraction of the whole length to a segment and a place on it. A walk
 * must be set first, or the point is zero.
 */
#include "map/zone/Path.h"

#include "shell/widgets/ZVLineNode.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

constexpr int DEBUG_LINE_WIDTH = 2;
constexpr int DEBUG_WALK_WIDTH = 4;
constexpr int DEBUG_POINT_SIZE = 12;

} // namespace

// Runs from p1 at t = 0 to p2 at t = 1, while p0 and p3 only bend it. Tension 1 makes s zero,
// which leaves a straight line from p1 to p2 with a soft start and end.
Vec2 Path::getCardinalSplineAt(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float tension, float t) {
    const float s = (1 - tension) / 2;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return p0 * (s * (-t3 + 2 * t2 - t)) + p1 * (s * (-t3 + t2) + (2 * t3 - 3 * t2 + 1)) +
           p2 * (s * (t3 - 2 * t2 + t) + (-2 * t3 + 3 * t2)) + p3 * (s * (t3 - t2));
}

void Path::setNodes(std::vector<ZVPathNode> nodes) {
    // The search holds pointers into m_nodes and resets the nodes through them, so this must come
    // before the list is replaced.
    m_search.clearNodes();
    m_nodes = std::move(nodes);
    for (ZVPathNode& node : m_nodes) {
        // findPath reads a parent as the way a blocked node was entered, so one brought in from
        // elsewhere must not survive.
        node.parent = nullptr;
    }
}

ZVPathNode& Path::getPathNode(int id) {
    const auto found = std::ranges::find(m_nodes, id, &ZVPathNode::id);
    if (found != m_nodes.end()) {
        return *found;
    }
    // All unknown ids share this node, so it is reset to wipe changes made through an earlier
    // reference.
    m_unknownNode = {};
    return m_unknownNode;
}

void Path::setCurveSmoothness(float smoothness) {
    m_tension = 1 - std::clamp(smoothness, 0.0f, 1.0f);
}

std::vector<int> Path::getValidAdjacentNodes(int index) const {
    std::vector<int> result;
    std::set<int> visited;
    getAdjacentNodesFromIndex(result, visited, std::max(index, 0));
    return result;
}

void Path::getAdjacentNodesFromIndex(std::vector<int>& result, std::set<int>& visited, int index) const {
    // The visited set ends loops and keeps a node from being listed twice. Connections are used as
    // indexes here, so a node's id has to equal its place in m_nodes.
    if (index < 0 || std::cmp_greater_equal(index, m_nodes.size()) || !visited.insert(index).second) {
        return;
    }
    const ZVPathNode& node = m_nodes[index];
    // A blocked node ends its branch, and a blocked starting node gives just its own id.
    if (node.blocked) {
        result.push_back(node.id);
        return;
    }
    for (const int id : node.connections) {
        getAdjacentNodesFromIndex(result, visited, id);
    }
}

bool Path::setPath(int fromId, int toId) {
    // Cleared first so that a failed search leaves no walk. Old segment lengths may remain, but
    // getPointOnPath tests m_walk before using them.
    m_walk.clear();
    const std::vector<int> ids = getShortestPath(fromId, toId);
    if (ids.size() < 2) {
        return false;
    }
    for (const int id : ids) {
        m_walk.push_back(getPathNode(id));
    }
    setTotalDistanceData();
    return true;
}

void Path::setTotalDistanceData() {
    m_segmentLengths.clear();
    m_totalLength = 0;
    for (std::size_t index = 1; index < m_walk.size(); ++index) {
        m_segmentLengths.push_back(m_walk[index - 1].position.distance(m_walk[index].position));
        m_totalLength += m_segmentLengths.back();
    }
}

// With segments of 30 and 10, t = 0.9 is a distance of 36: the first is passed, and 6 of 10 gives
// segment 1 at 0.6. At t = 1 no segment matches and the last one stays at fraction 1. The strict
// comparison skips segments of zero length, so the division never meets one.
void Path::calculateCurrentNodeIndex(float t) {
    m_segment = 0;
    m_segmentFraction = 0;
    const float distance = t * m_totalLength;
    float covered = 0;
    for (std::size_t index = 0; index < m_segmentLengths.size(); ++index) {
        const float length = m_segmentLengths[index];
        m_segment = index;
        if (distance < covered + length) {
            m_segmentFraction = (distance - covered) / length;
            return;
        }
        m_segmentFraction = 1;
        covered += length;
    }
}

Vec2 Path::getPointOnPath(float t) {
    if (m_walk.size() < 2) {
        return Vec2::ZERO;
    }
    calculateCurrentNodeIndex(std::clamp(t, 0.0f, 1.0f));
    return getPointOnPathSegment(m_segment, m_segmentFraction);
}

Vec2 Path::getPointOnPathSegment(std::size_t index, float t) const {
    const Vec2 from = m_walk.at(index).position;
    // The last node has no next one to move towards, so its own position is the answer for any t.
    return index + 1 == m_walk.size() ? from : from + (m_walk[index + 1].position - from) * t;
}

void Path::debugDrawConnections() {
    removeAllChildren();
    ZVLineNode* lines = ZVLineNode::create();
    for (const ZVPathNode& node : m_nodes) {
        for (const int id : node.connections) {
            lines->addLine(node.position, getPathNode(id).position, Color3B::WHITE, DEBUG_LINE_WIDTH);
        }
        lines->addPoint(node.position, node.blocked ? Color3B::RED : Color3B::GREEN, DEBUG_POINT_SIZE);
    }
    for (std::size_t index = 1; index < m_walk.size(); ++index) {
        lines->addLine(m_walk[index - 1].position, m_walk[index].position, DEBUG_WALK_WIDTH);
    }
    lines->addPoint(m_testPoint, DEBUG_POINT_SIZE);
    addChild(lines);
}
