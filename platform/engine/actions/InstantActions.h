#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

#include <functional>

namespace engine {

/// Calls a function. It is also a value: it can be held, cloned and executed without ever running on a node.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function) { return autoreleased<CallFunc>(std::move(function)); }
    /// Calls `(object->*method)(arguments...)`, unless the counted object is gone by then.
    template <class T, class Method, class... Arguments>
    requires std::is_member_function_pointer_v<Method>
    static CallFunc* create(T* object, Method method, Arguments... arguments) {
        return create(guarded(object, [=] { (object->*method)(arguments...); }));
    }
    explicit CallFunc(std::function<void()> function) : m_function(std::move(function)) {}

    /// An empty function does nothing.
    virtual void execute();
    void update(float) override { execute(); }
    CallFunc* clone() const override { return withSameTag(create(m_function)); }
    CallFunc* reverse() const override { return clone(); }

private:
    std::function<void()> m_function;
};

/// Calls a function with the node it runs on (null when executed directly).
class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(std::function<void(Node*)> function) {
        return autoreleased<CallFuncN>(std::move(function));
    }
    explicit CallFuncN(std::function<void(Node*)> function) : CallFunc(nullptr), m_nodeFunction(std::move(function)) {}

    void execute() override;
    CallFuncN* clone() const override { return withSameTag(create(m_nodeFunction)); }

private:
    std::function<void(Node*)> m_nodeFunction;
};

class Show : public ActionInstant {
public:
    static Show* create() { return autoreleased<Show>(); }

    void update(float) override;
    Show* clone() const override { return withSameTag(create()); }
    ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create() { return autoreleased<Hide>(); }

    void update(float) override;
    Hide* clone() const override { return withSameTag(create()); }
    ActionInstant* reverse() const override { return Show::create(); }
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position) { return autoreleased<Place>(position); }
    explicit Place(const Vec2& position) : m_position(position) {}

    void update(float) override;
    Place* clone() const override { return withSameTag(create(m_position)); }
    Place* reverse() const override { return clone(); }

private:
    Vec2 m_position;
};

/// Takes the node from its parent. Instant actions right after it in a sequence still run.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true) { return autoreleased<RemoveSelf>(cleanup); }
    explicit RemoveSelf(bool cleanup) : m_cleanup(cleanup) {}

    void update(float) override;
    RemoveSelf* clone() const override { return withSameTag(create(m_cleanup)); }
    RemoveSelf* reverse() const override { return clone(); }

private:
    bool m_cleanup;
};

} // namespace engine
