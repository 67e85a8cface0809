#pragma once

#include "shell/popups/PopupCallable.h"

#include <functional>
#include <string>

/// Runs the sequences of promotional popups.
class TriggeredPopupManager : public PopupCallable {
public:
    enum class Placement : int { ResumeWorldMap = 67, ResumeZoneMap = 68 };

    /// Loads the active account's cached configuration and show history.
    void init();
    void startTriggeredPopupSequence(Placement placement, const std::function<void(const bool&)>& done);
    void terminateFlow();

    bool getIsInTriggeredPopupFlow() const { return m_isInTriggeredPopupFlow; }
    bool getOnAppLaunch() const { return m_onAppLaunch; }
    void setOnAppLaunch(bool onLaunch) { m_onAppLaunch = onLaunch; }
    bool getIgnoreResume() const { return m_ignoreResume; }
    void setIgnoreResume(bool ignore) { m_ignoreResume = ignore; }
    bool getIgnoreOnLoad() const { return m_ignoreOnLoad; }
    void setIgnoreOnLoad(bool ignore) { m_ignoreOnLoad = ignore; }
    void setCurrentPlayHavenDeeplink(std::string link);

private:
    bool m_isInTriggeredPopupFlow = false;
    bool m_onAppLaunch = false;
    bool m_ignoreResume = false;
    bool m_ignoreOnLoad = false;
};
