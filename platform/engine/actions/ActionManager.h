#pragma once

#include "engine/actions/Action.h"

#include <memory>
#include <vector>

namespace engine {

/// The actions of one node, oldest first. A stopped action leaves a null until the next frame.
struct ActionList {
    struct Entry {
        Handle<Action> action;
        /// The update during or after which it was started.
        unsigned startedAt = 0;
    };

    Node* node = nullptr;
    std::vector<Entry> entries;
};

/// Steps the running actions. Game code reaches it through `Node`.
class ActionManager {
public:
    void add(Action* action, Node* node);
    void remove(Action* action, Node* node);
    void removeAll(Node* node);
    /// As `removeAll`, but the action whose step removed the node may finish that step:
    /// a call placed after a removal still fires.
    void removeAllForCleanup(Node* node);
    /// For a node being destroyed.
    void forget(Node* node);

    Action* findByTag(int tag, const Node* node) const;
    std::size_t count(const Node* node) const;

    void update(float seconds, Stage stage);

private:
    void stepList(ActionList& list, float seconds, Stage stage);
    void removeEntries(Node* node, const Action* spared);

    std::vector<std::unique_ptr<ActionList>> m_lists;
    Action* m_stepping = nullptr;
    unsigned m_updates = 0;
};

} // namespace engine
