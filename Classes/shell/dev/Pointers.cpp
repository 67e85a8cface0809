/*
 * Runs the whole experiment from the constructor and prints the member's id after each way of
 * passing it. The steps share m_node, so their order decides the output: the member reads 22 after
 * test0, still 22 after test1, and 66 after test2.
 */
#include "shell/dev/Pointers.h"

#include <cstdio>

namespace {

constexpr int ID_BY_REFERENCE = 22;
constexpr int ID_BY_VALUE = 44;
constexpr int ID_BY_POINTER = 66;

void printId(const char* path, int id) {
    std::printf("  %s: %d\n", path, id);
}

} // namespace

Pointers::Pointers() {
    test0(m_node);
    printId("member", m_node.id);
    test1(m_node);
    printId("member", m_node.id);
    test2(&m_node);
    printId("member", m_node.id);
    testCopy();
    testAlias();
}

void Pointers::test0(PathNode& node) {
    std::printf("test0(PathNode& node) \n");
    node.id = ID_BY_REFERENCE;
    printId("reference", node.id);
}

void Pointers::test1(PathNode node) {
    std::printf("test1(PathNode node) \n");
    node.id = ID_BY_VALUE;
    printId("value", node.id);
}

void Pointers::test2(PathNode* node) {
    std::printf("test2(PathNode* node) \n");
    node->id = ID_BY_POINTER;
    printId("pointer", node->id);
}

void Pointers::testCopy() {
    std::printf("TEST 4\n");
    // The assignment copies the struct, so the copy prints 44 and the member stays at 66.
    PathNode copy = m_node;
    copy.id = ID_BY_VALUE;
    printId("copy", copy.id);
    printId("member", m_node.id);
}

void Pointers::testAlias() {
    std::puts("Test 5");
    *m_id = ID_BY_REFERENCE;
    // m_id points into m_node, so both lines print 22.
    printId("pointer to the id", *m_id);
    printId("member", m_node.id);
}
