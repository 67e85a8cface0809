#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace CCBUtils {

/// Stores `node` in `slot` when the scene offers the wanted member to its owner. A node that is not a T stores null
/// and gives false. Unless `weak`, the slot holds a reference. Most classes use `GenericCCBData` instead.
template <class T>
bool glueVariable(const engine::Ref* target, const std::string& memberName, engine::Node* node,
                  const engine::Ref* owner, const std::string& wantedName, T** slot, bool weak = true) {
    if (memberName.empty() || memberName != wantedName || target != owner) {
        return false;
    }
    T* const previous = std::exchange(*slot, dynamic_cast<T*>(node));
    if (!weak && *slot) {
        (*slot)->retain();
    }
    if (!weak && previous) {
        previous->release();
    }
    return *slot != nullptr;
}

} // namespace CCBUtils
