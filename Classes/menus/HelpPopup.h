#pragma once

#include "shell/popups/ScrollableContentViewer.h"

/// The help browser.
class HelpPopup : public ScrollableContentViewer {
public:
    /// Loads the scene and fills it.
    static HelpPopup* createCCB();
};
