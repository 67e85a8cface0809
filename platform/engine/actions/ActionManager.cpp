/*
 * Keeps a list of actions for each node that has some and steps those whose node is active in the
 * given stage. Callbacks may add, remove or restart actions in the middle of a step, so removal
 * merely empties an entry, and the vectors are compacted in `update` after a list has been
 * stepped. An action's target tells whether an entry still counts, and its run serial tells
 * whether a callback has stopped or restarted it.
 */
#include "engine/actions/ActionManager.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

/// An action that has since been started on another node no longer counts for this one.
bool runsOn(const ActionList::Entry& entry, const Node* node) {
    return entry.action && entry.action->getTarget() == node;
}

/// Empties the entry. Callers keep plain pointers to actions, so the action lives to the end of the frame.
Action* take(ActionList::Entry& entry) {
    Action* action = entry.action;
    // Retained before the entry lets go, as the entry may hold the last reference.
    action->retain();
    action->autorelease();
    entry.action.reset();
    return action;
}

} // namespace

// Removing first ends an earlier run on this node, so an action has at most one entry here. The
// entry records the current update count, which keeps an action that is added during an update
// from being stepped before the next one.
void ActionManager::add(Action* action, Node* node) {
    remove(action, node);
    if (!node->m_actionList) {
        node->m_actionList = m_lists.emplace_back(std::make_unique<ActionList>()).get();
        node->m_actionList->node = node;
    }
    node->m_actionList->entries.push_back({action, m_updates});
    action->startWithTarget(node);
}

void ActionManager::remove(Action* action, Node* node) {
    if (!action || !node->m_actionList) {
        return;
    }
    auto& entries = node->m_actionList->entries;
    const auto found = std::ranges::find_if(entries, [action](const auto& entry) { return entry.action == action; });
    // The entry is emptied either way, but an action that now runs on another node must not be
    // stopped there.
    if (found != entries.end() && take(*found)->getTarget() == node) {
        action->stop();
    }
}

void ActionManager::removeAll(Node* node) {
    removeEntries(node, nullptr);
}

void ActionManager::removeAllForCleanup(Node* node) {
    removeEntries(node, m_stepping);
}

void ActionManager::removeEntries(Node* node, const Action* spared) {
    ActionList* list = node->m_actionList;
    // The count is taken beforehand, so actions added by a `stop` callback survive. The spared
    // action loses its entry here and is stopped by `stepList` when its step returns.
    const std::size_t count = list ? list->entries.size() : 0;
    for (std::size_t index = 0; index < count; ++index) {
        if (runsOn(list->entries[index], node)) {
            if (Action* action = take(list->entries[index]); action != spared) {
                action->stop();
            }
        }
    }
}

void ActionManager::forget(Node* node) {
    ActionList* list = std::exchange(node->m_actionList, nullptr);
    if (!list) {
        return;
    }
    // Without a node the list is passed over and then dropped by `update`.
    list->node = nullptr;
    for (auto& entry : list->entries) {
        if (runsOn(entry, node)) {
            // Only the base part: an override would reach into the half-destroyed node.
            entry.action->Action::stop();
        }
        if (entry.action) {
            take(entry);
        }
    }
}

Action* ActionManager::findByTag(int tag, const Node* node) const {
    if (!node->m_actionList || tag == Action::INVALID_TAG) {
        return nullptr;
    }
    for (const auto& entry : node->m_actionList->entries) {
        if (runsOn(entry, node) && entry.action->getTag() == tag) {
            return entry.action;
        }
    }
    return nullptr;
}

std::size_t ActionManager::count(const Node* node) const {
    if (!node->m_actionList) {
        return 0;
    }
    return std::ranges::count_if(node->m_actionList->entries,
                                 [node](const auto& entry) { return runsOn(entry, node); });
}

void ActionManager::update(float seconds, Stage stage) {
    ++m_updates;
    // By index, since callbacks can append lists. The list itself stays put, being held by
    // pointer.
    for (std::size_t index = 0; index < m_lists.size(); ++index) {
        ActionList& list = *m_lists[index];
        if (list.node && list.node->activeStage() == stage) {
            stepList(list, seconds, stage);
        }
        std::erase_if(list.entries, [](const auto& entry) { return !entry.action; });
        if (list.entries.empty() && list.node) {
            std::exchange(list.node, nullptr)->m_actionList = nullptr;
        }
    }
    std::erase_if(m_lists, [](const auto& list) { return !list->node; });
}

void ActionManager::stepList(ActionList& list, float seconds, Stage stage) {
    // Keeps the node alive should a callback release it.
    const Handle<Node> node = list.node;
    // Callbacks append to the entries and empty them, but none is moved or erased meanwhile.
    for (std::size_t index = 0; index < list.entries.size() && node->activeStage() == stage; ++index) {
        Action* action = list.entries[index].action;
        if (!action || list.entries[index].startedAt == m_updates) {
            continue;
        }
        if (action->getTarget() != node) {
            take(list.entries[index]);
            continue;
        }
        const unsigned serial = action->getRunSerial();
        m_stepping = action;
        action->step(seconds);
        m_stepping = nullptr;

        // The action was stopped or restarted during its step, so whether it is done no longer
        // concerns this run.
        if (action->getRunSerial() != serial) {
            continue;
        }
        // An emptied entry with an unchanged serial means that `removeAllForCleanup` spared the
        // action.
        if (!list.entries[index].action) {
            action->stop();
        } else if (action->isDone()) {
            // Taken out before it is stopped, so that a callback from `stop` can run it again.
            take(list.entries[index])->stop();
        }
    }
}

} // namespace engine
