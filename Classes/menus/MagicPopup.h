#pragma once

#include "shell/popups/ScrollableContentViewer.h"

/// The list of magic spells.
class MagicPopup : public ScrollableContentViewer {
public:
    /// Loads the scene and fills it.
    static MagicPopup* createCCB();
};
