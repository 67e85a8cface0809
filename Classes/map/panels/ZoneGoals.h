#pragma once

#include "map/panels/StarsContent.h"
#include "map/panels/ZonePanel.h"

/// The panel that judges a completed zone's star goals, and stamps a star on each that was met just now.
class ZoneGoals : public ZonePanel {
public:
    static ZoneGoals* create() { return engine::createObject<ZoneGoals>(); }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    /// Evaluates and records the goals.
    void start();
    /// Shows the outcome. The callback runs once, at the first press of the button.
    void setEnabledWithCallback(const std::function<void()>& callback);
    void enableButton();

protected:
    void doClose() override;
    void doOpenCompleted() override;

private:
    void showNoStarMessage();
    static void stampStar(const StarsContent::DataClump& goal, float delay);

    std::vector<StarsContent::DataClump> m_metNow;
    std::function<void()> m_continueCallback;
    bool m_continued = false;
    engine::Label* m_noStarMessage = nullptr;

    StarsContent::Layout m_goals{this, "m_zoneNameLabelBM"};
    GenericCCBData<ZVControlButton> m_button{this, "m_button"};
    GenericCCBData<engine::Node> m_noStarPlace{this, "noStarLabel"};
};
