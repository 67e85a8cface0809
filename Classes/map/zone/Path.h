#pragma once

#include "engine/scene/Node.h"
#include "map/zone/PathFinding.h"

#include <set>

/// A zone's graph of paths, and the walk along it that the player's icon follows. It draws nothing in play.
class Path : public engine::Node {
public:
    static Path* create() { return engine::createObject<Path>(); }
    static engine::Vec2 getCardinalSplineAt(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3,
                                            float tension, float t);

    void setNodes(std::vector<ZVPathNode> nodes);
    std::vector<ZVPathNode>& getPathNodes() { return m_nodes; }
    /// An unknown id gives a default node whose changes are not kept.
    ZVPathNode& getPathNode(int id);
    /// Walks are straight between nodes, whatever is set.
    void setCurveSmoothness(float smoothness);
    float getTension() const { return m_tension; }

    /// The blocked nodes that can be reached from a node, in the order they are found.
    std::vector<int> getValidAdjacentNodes(int index) const;
    std::vector<int> getShortestPath(int fromId, int toId) { return m_search.findPath(m_nodes, fromId, toId); }

    /// Makes the search's result the current walk. False, and no walk, when it leads nowhere.
    bool setPath(int fromId, int toId);
    ZVPathNode getLastNodeOfCurrentPath() const { return m_walk.empty() ? ZVPathNode() : m_walk.back(); }
    /// The point at that fraction of the walk's length.
    engine::Vec2 getPointOnPath(float t);
    engine::Vec2 getPointOnPathSegment(std::size_t index, float t) const;

    void debugDrawConnections();
    void DEBUG_setTestPointOnPath(float t) { m_testPoint = getPointOnPath(t); }

private:
    void getAdjacentNodesFromIndex(std::vector<int>& result, std::set<int>& visited, int index) const;
    void setTotalDistanceData();
    void calculateCurrentNodeIndex(float t);

    engine::Vec2 m_testPoint;
    PathFinding m_search;
    float m_tension = 1;
    std::vector<ZVPathNode> m_nodes;
    ZVPathNode m_unknownNode;

    std::vector<ZVPathNode> m_walk;
    float m_totalLength = 0;
    std::vector<float> m_segmentLengths;
    std::size_t m_segment = 0;
    float m_segmentFraction = 0;
};
