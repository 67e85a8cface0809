#pragma once

#include "map/hud/ZoneHealth.h"

class TutorialText;

/// The health gauge of the tutorial's village. Its refill chip is locked until the lesson about it, on the way to the
/// third battle.
class TutorialZoneHealth : public ZoneHealth {
public:
    // Funnel steps that the bubble and the blocker report.
    static inline bool m_tutStep16TrackingEnabled = false;
    static inline bool m_tutStep17TrackingEnabled = false;
    static inline bool m_tutStep18TrackingEnabled = false;
    static inline bool m_tutStep18aTrackingEnabled = false;

    static TutorialZoneHealth* create() { return engine::createObject<TutorialZoneHealth>(); }
    static TutorialZoneHealth* createCCB(engine::Node* unused = nullptr);
    /// The lesson ends with the zone's free refill, which the zone keeps over a restart. A gauge built after one does
    /// not give the lesson again, which would point at a chip that is no longer free.
    static bool isLessonOver();

    void setBlocked(bool blocked, bool movePanels) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void tutorialButtonPressed(TutorialText* bubble);

protected:
    void doOpen() override;
    void doOpenCompleted() override;

private:
    enum class Step { NotStarted, HealthWarning, RefillHint, Done };

    void lockChipBeforeLesson();
    void warnOfHealth();
    void pointAtChip();

    Step m_step = Step::NotStarted;
    engine::Handle<TutorialText> m_bubble;
};
