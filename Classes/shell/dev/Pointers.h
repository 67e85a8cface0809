#pragma once

/// A console experiment: constructing one prints what passing by reference, value and pointer does.
class Pointers {
public:
    struct PathNode {
        int id = 0;
    };

    Pointers();

private:
    static void test0(PathNode& node);
    static void test1(PathNode node);
    static void test2(PathNode* node);
    void testCopy();
    void testAlias();

    PathNode m_node;
    int* m_id = &m_node.id;
};
