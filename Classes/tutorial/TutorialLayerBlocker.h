#pragma once

#include "shell/popups/SelectiveLayerBlocker.h"

class ZVSpriteHole;

/// The tutorial's touch filter, with its spotlight.
class TutorialLayerBlocker : public SelectiveLayerBlocker {
public:
    enum ValidationFlags { VALIDATE_NONE = 0, VALIDATE_TEXTURE = 1, VALIDATE_HOLE = 2 };

    ZVSpriteHole* getSpriteHole() const;
    void setValidationFlags(ValidationFlags flags);
};
