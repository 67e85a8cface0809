#pragma once

#include "map/zone/ZVPathNode.h"

/// An A* search in which blocked nodes are walls that a walk can end on, but not pass.
class PathFinding {
public:
    /// The ids from the start to the goal or, when that is cut off, to the most promising blocked node. A blocked start
    /// is left only the way it was entered. Fewer than two ids mean that there is no walk.
    /// The list must stay in place until the next search or `clearNodes`.
    std::vector<int> findPath(std::vector<ZVPathNode>& nodes, int fromId, int toId);

    void clearNodes();
    /// The open node of the lowest cost, the earliest of equals; null when all are closed.
    ZVPathNode* getBestNodeInList() const;
    void addNodeConnectionsToList(ZVPathNode& node, const ZVPathNode& goal);
    /// Makes the way from the start to the node a candidate.
    void addPath(ZVPathNode& node);
    std::vector<int> getBestPath(const ZVPathNode& goal) const;

    ZVPathNode* getNodeById(int id) const;
    static bool checkConnectionsForEndNode(const ZVPathNode& node, int id);
    /// Whether the node is in the open list.
    bool doesNodeListContainNode(int id) const;

private:
    /// From its last node back to the start.
    using Chain = std::vector<ZVPathNode*>;

    static std::vector<int> idsOf(const Chain& chain);
    ZVPathNode* findEntry(const ZVPathNode& start);
    std::vector<int> search(ZVPathNode& goal);

    std::vector<ZVPathNode>* m_nodes = nullptr;
    /// Nodes stay in it once closed.
    std::vector<ZVPathNode*> m_openList;
    std::vector<Chain> m_paths;
};
