#pragma once

#include <functional>
#include <utility>

namespace engine {

/// Constructs a counted object and hands it to the autorelease pool.
template <class T, class... Arguments>
T* autoreleased(Arguments&&... arguments) {
    T* object = new T(std::forward<Arguments>(arguments)...);
    object->autorelease();
    return object;
}

/// The usual `create()`: constructs with the arguments and runs `init()`; null when that fails.
///     static Card* create() { return engine::createObject<Card>(); }
template <class T, class... Arguments>
T* createObject(Arguments&&... arguments) {
    T* object = autoreleased<T>(std::forward<Arguments>(arguments)...);
    return object->init() ? object : nullptr;
}

/// Default-constructs and runs `init(arguments...)`; null when that fails.
template <class T, class... Arguments>
T* createInit(Arguments&&... arguments) {
    T* object = autoreleased<T>();
    return object->init(std::forward<Arguments>(arguments)...) ? object : nullptr;
}

/// Default-constructs and runs another initialiser (a member function, or a callable taking `T&`):
///     return engine::createWith<Bar>(&Bar::initWithSize, size);
template <class T, class Initializer, class... Arguments>
T* createWith(Initializer&& initializer, Arguments&&... arguments) {
    T* object = autoreleased<T>();
    return std::invoke(initializer, *object, std::forward<Arguments>(arguments)...) ? object : nullptr;
}

} // namespace engine
