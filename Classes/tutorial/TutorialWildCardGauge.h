#pragma once

#include "battleui/WildCardGauge.h"

/// A wild-card gauge that starts full.
class TutorialWildCardGauge : public WildCardGauge {
public:
    TutorialWildCardGauge(Source owner, SidebarUI* bar);
};
