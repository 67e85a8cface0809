/*
 * Checks path finding and movement on a small graph of eight nodes, where blocked nodes stand for
 * enemies. ring builds the graph anew for each case, which matters because a Path remembers how an
 * enemy's node was reached.
 */
#include "map/zone/Path.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using Ids = std::vector<int>;

//  0 - 1 - 2 - 3 - 4
//      |       |
//      5 - 6 - 7
engine::Handle<Path> ring(const Ids& blocked) {
    // Each entry's place is its id, and every link is listed from both ends. Node 3 also names 99,
    // which does not exist, so the searches must cope with a link that leads nowhere.
    const std::vector<std::pair<Vec2, Ids>> layout = {
        {{0, 0}, {1}},   {{100, 0}, {0, 2, 5}}, {{200, 0}, {1, 3}},    {{300, 0}, {2, 4, 7, 99}},
        {{400, 0}, {3}}, {{100, -100}, {1, 6}}, {{200, -100}, {5, 7}}, {{300, -100}, {6, 3}}};
    std::vector<ZVPathNode> nodes;
    for (const auto& [position, connections] : layout) {
        nodes.push_back({.id = static_cast<int>(nodes.size()), .position = position, .connections = connections});
    }
    for (const int id : blocked) {
        nodes[id].blocked = true;
    }
    Path* path = Path::create();
    path->setNodes(nodes);
    return path;
}

TEST(Path, FindsTheWalk) {
    const struct {
        const char* what;
        Ids blocked;
        int from;
        int to;
        Ids walk;
    } cases[] = {
        {"the short way", {}, 0, 4, {0, 1, 2, 3, 4}},
        {"around an enemy", {2}, 0, 4, {0, 1, 5, 6, 7, 3, 4}},
        {"onto an enemy", {2}, 1, 2, {1, 2}},
        {"to the enemy nearest a goal that is cut off", {2, 7}, 0, 4, {0, 1, 5, 6, 7}},
        {"off an enemy only the way it is reached from the origin", {2}, 2, 3, {2, 1, 5, 6, 7, 3}},
        {"back to the node it is reached from", {2}, 2, 1, {2, 1}},
        {"from a blocked origin", {0}, 0, 4, {}},
        {"from an enemy while the origin is blocked", {0, 2}, 2, 4, {}},
        {"to where it stands", {}, 1, 1, {}},
        {"to an unknown node", {}, 0, 99, {}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(ring(test.blocked)->getShortestPath(test.from, test.to), test.walk) << test.what;
    }
}

TEST(Path, RemembersTheWayOntoAnEnemyThroughSearchesThatLeadNowhere) {
    const auto path = ring({2, 6});
    ASSERT_EQ(path->getShortestPath(4, 2), (Ids{4, 3, 2}));
    // Node 2 was entered from 3, so it may be left only that way. From 3, enemy 6 closes the lower
    // road to 0, and both calls must fail without wiping that memory.
    EXPECT_FALSE(path->setPath(2, 2));
    EXPECT_FALSE(path->setPath(2, 0));
    EXPECT_EQ(path->getShortestPath(2, 4), (Ids{2, 3, 4}));
}

TEST(Path, ListsTheEnemiesWithinReach) {
    // From 0 the walk reaches 1 and 5 and meets enemies 2 and 6; enemy 4 lies behind them and is
    // not listed.
    EXPECT_EQ(ring({2, 4, 6})->getValidAdjacentNodes(0), (Ids{2, 6}));
    EXPECT_EQ(ring({2, 4})->getValidAdjacentNodes(-1), (Ids{2, 4}));
    EXPECT_EQ(ring({2, 4})->getValidAdjacentNodes(2), Ids{2});
    EXPECT_EQ(ring({2})->getValidAdjacentNodes(8), Ids{});
}

TEST(Path, WalksAtConstantSpeed) {
    const auto path = ring({});
    EXPECT_EQ(path->getPointOnPath(0.5f), Vec2::ZERO);
    // The legs are now 100 and 300 long, 400 in all. At 0.625 the walk has covered 250, which is
    // 150 down the second leg. Shares outside 0 to 1 stop at the ends.
    path->getPathNode(5).position = {100, -300};
    ASSERT_TRUE(path->setPath(0, 5));
    EXPECT_EQ(path->getPointOnPath(-1), Vec2(0, 0));
    EXPECT_EQ(path->getPointOnPath(0.25f), Vec2(100, 0));
    EXPECT_EQ(path->getPointOnPath(0.625f), Vec2(100, -150));
    EXPECT_EQ(path->getPointOnPath(2), Vec2(100, -300));
}

} // namespace
