/*
 * Declares the push notification popup as a small state machine over one window. The state decides
 * which texts, buttons and background are on view, and the members bound by name to the layout are
 * what it switches.
 */
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/popups/PopupBase.h"
#include "shell/widgets/ZVControlButton.h"

/// Asks the player to allow push notifications, and rewards that once for each profile.
class PushEnable : public PopupBase {
public:
    // The popup's texts spell this number out, so they must change with it.
    static constexpr int REWARD_GEMS = 5;

    static PushEnable* createCCB() { return loadPopup<PushEnable>("PushEnable.ccbi"); }
    /// Does nothing for a profile that has had its reward.
    static void awardGems();

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool setupPopup() override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void timerDone(float);

private:
    // Loading starts in StateOffer or StateClaim. An offer leads to StateRewarded or StateDisabled
    // once the answer is in; a claim pays out and closes without a further state.
    enum State { StateOffer = 0, StateClaim = 1, StateRewarded = 2, StateDisabled = 3 };

    // Call it after each change of m_state; it also enables the buttons again.
    void configureState();
    void setWindowStyle(bool large);
    void enablePushNotifications();
    // Takes one answer for each call of enablePushNotifications().
    void updateResult(bool ok);

    State m_state = StateOffer;

    GenericCCBData<engine::Sprite> m_bgWindow{this, "m_bgWindow"};
    GenericCCBData<engine::Node> m_buttonLayer{this, "buttonLayer"};
    GenericCCBData<ZVControlButton> m_button{this, "button"};
    GenericCCBData<engine::Label> m_buttonLabel{this, "buttonLabel"};
    GenericCCBData<ZVControlButton> m_closeButton{this, "closeBtn"};
    GenericCCBData<engine::Node> m_gemLayer{this, "gemLayer"};
    GenericCCBData<engine::Node> m_smallHeader{this, "smallWindowHeader"};
    // The text of the small window, for claim and rewarded.
    GenericCCBData<engine::Label> m_smallMessage{this, "smallWindowMessage"};
    GenericCCBData<engine::Node> m_largeHeader{this, "largeWindowHeader"};
    GenericCCBData<engine::Label> m_headerLabel{this, "headerLabel"};
    GenericCCBData<engine::Node> m_largeText{this, "largeWindowText"};
    GenericCCBData<engine::Label> m_topText{this, "largeTopText"};
    GenericCCBData<engine::Label> m_bottomText{this, "largeBottomText"};
    // The three instruction lines show only in StateDisabled, where they take the place of
    // m_topText and the gems.
    GenericCCBData<engine::Label> m_instructionsTop{this, "instructionsTop"};
    GenericCCBData<engine::Label> m_instructionsMiddle{this, "instructionsMiddle"};
    GenericCCBData<engine::Label> m_instructionsBottom{this, "instructionsBottom"};
};
