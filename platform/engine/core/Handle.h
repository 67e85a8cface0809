#pragma once

#include "engine/core/Ref.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

/// Keeps a counted object alive, and converts to and from a plain pointer.
/// `T` need only be complete where a pointer is assigned, so a forward declaration does for a member.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : Handle(object, object) {}
    Handle(const Handle& other) : Handle(other.m_object, other.m_counted) {}
    Handle(Handle&& other) noexcept { swap(other); }
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Handle(const Handle<U>& other)
        : Handle(other.get()) {}

    ~Handle() {
        if (m_counted) {
            m_counted->release();
        }
    }

    Handle& operator=(Handle other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }
    void reset() { *this = nullptr; }

private:
    Handle(T* object, const Ref* counted) : m_object(object), m_counted(counted) {
        if (m_counted) {
            m_counted->retain();
        }
    }

    void swap(Handle& other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
    }

    T* m_object = nullptr;
    const Ref* m_counted = nullptr;
};

/// Refers to a counted object without keeping it; reads as null once it is gone.
/// May be copied on any thread, but is made and read on the engine thread.
template <class T>
class WeakHandle {
public:
    WeakHandle() = default;
    WeakHandle(std::nullptr_t) {}
    WeakHandle(T* object) : m_object(object) {
        if (object) {
            m_life = object->lifeToken();
        }
    }
    WeakHandle(const Handle<T>& handle) : WeakHandle(handle.get()) {}

    T* get() const { return m_life.expired() ? nullptr : m_object; }
    Handle<T> lock() const { return get(); }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }
    void reset() { *this = WeakHandle(); }

private:
    T* m_object = nullptr;
    std::weak_ptr<const void> m_life;
};

/// A callback that does nothing once `object` is gone, and keeps it alive while it runs:
///     guarded(this, &Shop::onPrices)            a member function, given the call's arguments
///     guarded(this, [this](int n) { ... })      any other callable
template <class T, class Function>
auto guarded(T* object, Function function) {
    return [weak = WeakHandle<T>(object), function = std::move(function)](auto&&... arguments) {
        const Handle<T> alive = weak.lock();
        if (!alive) {
            return;
        }
        if constexpr (std::is_member_function_pointer_v<Function>) {
            std::invoke(function, alive.get(), std::forward<decltype(arguments)>(arguments)...);
        } else {
            function(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

} // namespace engine
