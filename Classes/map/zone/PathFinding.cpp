/*
 * Searches a graph for a walk, and keeps the nodes' parents afterwards because the next search may
 * need them. findPath prepares the lists and search closes the cheapest open node in turn, adding
 * its neighbours. A node connected to the goal ends the search at once; blocked nodes only become
 * candidates, from which getBestPath chooses when the open list runs out. Costs, flags and parents
 * live in the caller's nodes, so one list cannot serve two searches at a time.
 */
#include "map/zone/PathFinding.h"

#include <algorithm>

namespace {

/// Where the zone's start stands.
constexpr int ORIGIN_ID = 0;

} // namespace

std::vector<int> PathFinding::findPath(std::vector<ZVPathNode>& nodes, int fromId, int toId) {
    m_nodes = &nodes;
    ZVPathNode* start = getNodeById(fromId);
    ZVPathNode* goal = getNodeById(toId);
    if (!start || !goal || start == goal) {
        return {};
    }

    // Read before clearNodes, which may wipe it. For a blocked start it is the node that an
    // earlier search came from.
    ZVPathNode* entry = start->parent;
    if (start->blocked && !entry) {
        entry = findEntry(*start);
        if (!entry) {
            return {};
        }
    }

    clearNodes();
    if (start->blocked) {
        // search never expands a blocked node, so the entry is linked by hand and becomes the only
        // way out.
        entry->parent = start;
        m_openList.push_back(entry);
    }
    // The chain in addPath has to end here. A former goal can still have a parent, because search
    // sets it without putting the goal in the open list that clearNodes goes through.
    start->parent = nullptr;
    m_openList.push_back(start);

    // search looks for the goal among a node's connections and would not recognise the entry
    // itself as the goal.
    if (start->blocked && entry == goal) {
        return {fromId, toId};
    }
    std::vector<int> walk = search(*goal);
    if (walk.size() < 2) {
        // Puts the way in back after a failure, so that another try from the same node still finds
        // it.
        start->parent = entry;
    }
    return walk;
}

ZVPathNode* PathFinding::findEntry(const ZVPathNode& start) {
    // For the origin itself this gives no walk.
    const std::vector<int> wayThere = findPath(*m_nodes, ORIGIN_ID, start.id);
    // For a way of 0, 3, 5 to node 5, the entry is 3.
    return wayThere.size() < 2 ? nullptr : getNodeById(wayThere[wayThere.size() - 2]);
}

std::vector<int> PathFinding::search(ZVPathNode& goal) {
    // Each pass closes a node and none is reopened, so the loop ends even in a graph with cycles.
    while (ZVPathNode* node = getBestNodeInList()) {
        node->closed = true;
        // Tested before the goal, so a walk cannot pass through a blocked neighbour of the goal.
        // The goal itself may be blocked.
        if (node->blocked) {
            addPath(*node);
        } else if (checkConnectionsForEndNode(*node, goal.id)) {
            goal.parent = node;
            addPath(goal);
            return idsOf(m_paths.back());
        } else {
            addNodeConnectionsToList(*node, goal);
        }
    }
    return getBestPath(goal);
}

void PathFinding::clearNodes() {
    // Only listed nodes are given costs or closed, so resetting these is enough for both.
    for (ZVPathNode* node : m_openList) {
        node->closed = false;
        node->fCost = 0;
        node->gCost = 0;
        node->hCost = 0;
        node->parent = nullptr;
    }
    m_openList.clear();
    m_paths.clear();
}

ZVPathNode* PathFinding::getBestNodeInList() const {
    ZVPathNode* best = nullptr;
    for (ZVPathNode* node : m_openList) {
        if (!node->closed && (!best || node->fCost < best->fCost)) {
            best = node;
        }
    }
    return best;
}

void PathFinding::addNodeConnectionsToList(ZVPathNode& node, const ZVPathNode& goal) {
    for (const int id : node.connections) {
        ZVPathNode* neighbour = getNodeById(id);
        if (!neighbour || neighbour->closed) {
            continue;
        }
        // From a node at cost 30, a neighbour 10 away costs 40. That replaces a listed cost of 50,
        // but an equal 40 keeps its earlier parent.
        const float cost = node.gCost + node.position.distance(neighbour->position);
        if (!doesNodeListContainNode(id)) {
            neighbour->hCost = neighbour->position.distance(goal.position);
            m_openList.push_back(neighbour);
        } else if (cost >= neighbour->gCost) {
            continue;
        }
        neighbour->gCost = cost;
        neighbour->fCost = cost + neighbour->hCost;
        neighbour->parent = &node;
    }
}

void PathFinding::addPath(ZVPathNode& node) {
    Chain& chain = m_paths.emplace_back();
    for (ZVPathNode* link = &node; link; link = link->parent) {
        chain.push_back(link);
    }
}

std::vector<int> PathFinding::getBestPath(const ZVPathNode& goal) const {
    // The squared distance makes nearness to the goal count for far more than the length of the way.
    const auto best = std::ranges::min_element(m_paths, {}, [&](const Chain& chain) {
        // A candidate 10 from the goal after a way of 200 scores 300, and beats one 20 away after
        // a way of 50, which scores 450.
        return chain.front()->gCost + (chain.front()->position - goal.position).lengthSquared();
    });
    return best == m_paths.end() ? std::vector<int>() : idsOf(*best);
}

std::vector<int> PathFinding::idsOf(const Chain& chain) {
    std::vector<int> ids;
    for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
        ids.push_back((*link)->id);
    }
    return ids;
}

ZVPathNode* PathFinding::getNodeById(int id) const {
    if (!m_nodes) {
        return nullptr;
    }
    const auto found = std::ranges::find(*m_nodes, id, &ZVPathNode::id);
    return found == m_nodes->end() ? nullptr : &*found;
}

bool PathFinding::checkConnectionsForEndNode(const ZVPathNode& node, int id) {
    return std::ranges::find(node.connections, id) != node.connections.end();
}

bool PathFinding::doesNodeListContainNode(int id) const {
    return std::ranges::find(m_openList, id, &ZVPathNode::id) != m_openList.end();
}
