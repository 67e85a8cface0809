#pragma once

#include "engine/scene/Node.h"
#include "engine/scenefile/SceneProperty.h"

#include <initializer_list>

namespace engine {

/// How one named property is applied to a node of kind T.
template <class T>
struct PropertySetter {
    std::string_view name;
    void (*set)(T& node, const SceneProperty& property);
};

/// Runs the setter of the property's name; false when there is none or the node is no T.
template <class T>
bool applyFromTable(Node& node, const SceneProperty& property, std::initializer_list<PropertySetter<T>> table) {
    for (const PropertySetter<T>& setter : table) {
        if (setter.name == property.baseName()) {
            T* typed = dynamic_cast<T*>(&node);
            if (typed) {
                setter.set(*typed, property);
            }
            return typed != nullptr;
        }
    }
    return false;
}

} // namespace engine
