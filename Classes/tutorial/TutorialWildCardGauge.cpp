/*
 * Fills the gauge during construction, then refreshes its picture and usability.
 */
#include "tutorial/TutorialWildCardGauge.h"

TutorialWildCardGauge::TutorialWildCardGauge(Source owner, SidebarUI* bar) : WildCardGauge(owner, bar) {
    m_gauge.set(1);
    redrawGauge();
    updateUsability();
}
