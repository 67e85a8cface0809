#pragma once

#include "engine/actions/InstantActions.h"
#include "engine/scene/Node.h"

#include <string>

/// A run of frames "NAME_1.png" to "NAME_count.png" from the sheet "textures/NAME.plist".
struct FlipBook {
    std::string name;
    int count = 0;
    float duration = 0;
    int tag = engine::Action::INVALID_TAG;

    /// A batch node that shows the first frame at its origin and, after the delay, plays the run once and calls `done`.
    engine::Node* play(float delay, engine::CallFunc* done = nullptr) const;
};
