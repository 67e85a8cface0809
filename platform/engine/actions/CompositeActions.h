/*
 * Builds larger actions out of smaller ones: in turn, side by side, a set number of times or
 * without end, plus a plain pause to put between them. All but the endless one are intervals
 * themselves, so they can be nested in one another. Inner actions are held by handle, because the
 * factories return autoreleased objects that nothing else may be keeping. Progress is stored in
 * the combined object, so a second run at the same time needs a clone.
 */
#pragma once

#include "engine/actions/Action.h"

#include <vector>

namespace engine {

using ActionVector = std::vector<FiniteTimeAction*>;

/// Runs its members one after another. Null members are skipped.
class Sequence : public ActionInterval {
public:
    template <class... More>
    static Sequence* create(FiniteTimeAction* first, const More&... more) {
        // The braces gather the arguments into one list of base pointers, which selects the
        // overload below. A trailing nullptr is accepted and becomes a skipped member.
        return create(ActionVector{first, more...});
    }
    static Sequence* create(const ActionVector& members) { return autoreleased<Sequence>(members); }
    explicit Sequence(const ActionVector& members);

    Sequence* clone() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<Handle<FiniteTimeAction>> m_members;
    std::size_t m_current = 0;
    float m_currentStart = 0;
    // Index 0 is valid both before the first member starts and while it runs, so the index alone
    // cannot tell the two apart.
    bool m_currentStarted = false;
};

/// Runs its members together, for as long as the longest. Null members are skipped.
class Spawn : public ActionInterval {
public:
    template <class... More>
    static Spawn* create(FiniteTimeAction* first, const More&... more) {
        return create(ActionVector{first, more...});
    }
    static Spawn* create(const ActionVector& members) { return autoreleased<Spawn>(members); }
    explicit Spawn(const ActionVector& members);

    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    // The flag is kept for each member because durations may differ: a short member can be over
    // while the spawn goes on for the longest.
    struct Member {
        Handle<FiniteTimeAction> action;
        bool running = false;
    };

    std::vector<Member> m_members;
};

class Repeat : public ActionInterval {
public:
    /// Null for a null action.
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    Repeat(FiniteTimeAction* action, unsigned times);

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Handle<FiniteTimeAction> m_inner;
    unsigned m_times;
    unsigned m_completed = 0;
    bool m_innerStarted = false;
};

/// Repeats until stopped. It has no duration, so it cannot be a member of a sequence: start it from a call.
class RepeatForever : public Action {
public:
    /// Null for a null action.
    static RepeatForever* create(ActionInterval* action);
    explicit RepeatForever(ActionInterval* action) : m_inner(action) {}

    ActionInterval* getInnerAction() const { return m_inner; }
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float seconds) override;
    bool isDone() const override { return false; }

private:
    Handle<ActionInterval> m_inner;
};

// Adds nothing to an interval but its length, so it leaves the node alone. Reversed it is a delay
// of the same length, though only the clone takes the tag along.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration) { return autoreleased<DelayTime>(duration); }
    using ActionInterval::ActionInterval;

    DelayTime* clone() const override { return withSameTag(create(m_duration)); }
    DelayTime* reverse() const override { return create(m_duration); }
};

} // namespace engine
