#pragma once

#include "engine/core/Create.h"
#include "engine/core/Handle.h"

namespace engine {

class Node;

/// Something that happens to a node over time. Running an action again restarts it.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    /// A fresh action with the same parameters and tag.
    virtual Action* clone() const = 0;
    /// Null when the action has no opposite.
    virtual Action* reverse() const { return nullptr; }

    /// Overrides call this first.
    virtual void startWithTarget(Node* target);
    /// Runs on finish and on cancel. Overrides call this last.
    virtual void stop();
    virtual void step(float seconds) = 0;
    /// Applies the state at fraction `t`; an ease may give values outside 0 to 1.
    virtual void update(float /*t*/) {}
    virtual bool isDone() const = 0;

    Node* getTarget() const { return m_target; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// Changes at every start and stop, which tells a caller that a callback has interfered.
    unsigned getRunSerial() const { return m_runSerial; }

protected:
    /// For `clone`: gives the copy this action's tag.
    template <class T>
    T* withSameTag(T* copy) const {
        if (copy) {
            copy->setTag(m_tag);
        }
        return copy;
    }

    Node* m_target = nullptr;
    int m_tag = INVALID_TAG;

private:
    unsigned m_runSerial = 0;
};

/// `node->runAction(tagged(Sequence::create(...), FADE_TAG))`. Passes null through.
template <class T>
T* tagged(T* action, int tag) {
    if (action) {
        action->setTag(tag);
    }
    return action;
}

/// An action with a duration, which can be a member of a sequence or a spawn.
class FiniteTimeAction : public Action {
public:
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

    float getDuration() const { return m_duration; }
    /// Negative and non-finite durations count as 0.
    void setDuration(float seconds);

protected:
    float m_duration = 0;
};

/// An action whose `update` runs once, when it is reached.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override { return nullptr; }

    void step(float) override { update(1); }
    bool isDone() const override { return true; }
};

/// An action whose `update` runs every frame, the last time with exactly 1.
class ActionInterval : public FiniteTimeAction {
public:
    ActionInterval() = default;
    explicit ActionInterval(float duration) { setDuration(duration); }
    bool initWithDuration(float duration);

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

    void startWithTarget(Node* target) override;
    void step(float seconds) override;
    bool isDone() const override { return m_done; }
    float getElapsed() const { return static_cast<float>(m_elapsed); }

private:
    double m_elapsed = 0;
    bool m_done = false;
};

} // namespace engine
