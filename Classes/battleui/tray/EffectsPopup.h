#pragma once

#include "shell/popups/ScrollableContentViewer.h"

/// The list of status effects.
class EffectsPopup : public ScrollableContentViewer {
public:
    /// Loads the scene and fills it.
    static EffectsPopup* createCCB();
};
