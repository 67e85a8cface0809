#pragma once

#include "shell/ZVLayer.h"

/// The screen of one zone.
class ZoneMapLayer : public ZVLayer {
public:
    /// True while the screen runs the popups that it shows on entering.
    bool getIsInEntryFlow() const;
};
