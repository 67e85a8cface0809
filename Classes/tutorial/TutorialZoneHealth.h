#pragma once

#include "map/hud/ZoneHealth.h"

/// The health gauge of the tutorial's village, with its lesson about the refill chip.
class TutorialZoneHealth : public ZoneHealth {
public:
    static inline bool m_tutStep16TrackingEnabled = false;
    static inline bool m_tutStep17TrackingEnabled = false;
    static inline bool m_tutStep18TrackingEnabled = false;
    static inline bool m_tutStep18aTrackingEnabled = false;

    static TutorialZoneHealth* createCCB(engine::Node* unused = nullptr);
};
