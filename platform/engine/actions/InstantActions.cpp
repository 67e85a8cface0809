/*
 * Carries out actions that do all their work in one update. The function callers keep a handle to
 * themselves during the call, while the others write straight to the target and so must have been
 * started on a node.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

void CallFunc::execute() {
    // The function may drop the last handle to this action.
    const Handle<CallFunc> self = this;
    if (m_function) {
        m_function();
    }
}

void CallFuncN::execute() {
    const Handle<CallFunc> self = this;
    if (m_nodeFunction) {
        m_nodeFunction(m_target);
    }
}

void Show::update(float) {
    m_target->setVisible(true);
}

ActionInstant* Show::reverse() const {
    return Hide::create();
}

void Hide::update(float) {
    m_target->setVisible(false);
}

void Place::update(float) {
    m_target->setPosition(m_position);
}

void RemoveSelf::update(float) {
    m_target->removeFromParent(m_cleanup);
}

} // namespace engine
