/*
 * Prints a sync state as readable text for streams, falling back to its number when it has no name
 * here.
 */
#include "server/assets/ZVAsset.h"

#include <ostream>

namespace ZVAsset {

namespace {

const char* nameOf(State state) {
    switch (state) {
    case State::Idle:
        return "Idle";
    case State::Initialization:
        return "Initialization";
    case State::Downloading:
        return "Downloading";
    case State::Paused:
        return "Paused";
    case State::Cancelled:
        return "Cancelled";
    case State::Validating:
        return "Validating";
    case State::Complete:
        return "Complete";
    default:
        return nullptr;
    }
}

} // namespace

std::ostream& operator<<(std::ostream& stream, State state) {
    if (const char* name = nameOf(state)) {
        return stream << "ZVAsset::State::" << name;
    }
    return stream << "?? (" << static_cast<int>(state) << ")";
}

} // namespace ZVAsset
