#pragma once

#include "engine/actions/InstantActions.h"

#include <string>

/// Plays or stops a sound when it is reached.
class ZVAudioInstant : public engine::ActionInstant {
public:
    static ZVAudioInstant* create(const std::string& label);
};
