#pragma once

#include "engine/text/Label.h"
#include "shell/popups/PopupBase.h"
#include "shell/widgets/ZVControlButton.h"

/// Asks the player to rate the game, send feedback or decide later. It reports the type of an alert.
class RatingPopup : public PopupBase {
public:
    static RatingPopup* createCCB() { return loadPopup<RatingPopup>("RatingPopup.ccbi"); }

    bool init() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void timerDone(float);

private:
    GenericCCBData<ZVControlButton> m_rateButton{this, "rateButton"};
    GenericCCBData<ZVControlButton> m_delayButton{this, "delayButton"};
    GenericCCBData<ZVControlButton> m_feedbackButton{this, "feedbackButton"};
    std::vector<GenericCCBData<engine::Label>> m_labels = numberedMembers<engine::Label>("label", 1, 2);
};
