/*
 * Declares the rewarded video popup, which has one pane for each status and shows one at a time.
 * The offer's name comes in as the attribute, the reward is worked out from it, and the private
 * steps then read both from the members.
 */
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/popups/PopupBase.h"
#include "shell/widgets/ZVControlButton.h"

/// Offers a rewarded video, plays it and credits the reward. Its attribute is the offer's name; it closes with 1.
class VideoADsPopup : public PopupBase {
public:
    // A popup starts in Offer or NoVideo. The end of a video leads from Offer to AfterVideo, or to
    // NoVideo if it did not finish.
    enum class Status { Offer = 0, NoVideo = 1, AfterVideo = 2 };

    static VideoADsPopup* createCCB() { return loadScene<VideoADsPopup>("VideoADsPopup.ccbi"); }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void initializeAttributes(const engine::Value& attribute) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    // Gives the word the player sees, which can differ from the raw kind in m_rewardKind.
    static std::string toDispString(const std::string& kind);

private:
    void initUI(const std::string& offerName);
    /// Blocks. True when the offer is open.
    static bool getInfoFromServer(const std::string& offerName);
    // Fills m_offerId, m_rewardKind and m_rewardAmount together.
    void setReward(const std::string& offerName);
    void statusChanged(Status status);
    /// An offer that cannot be switched off has no box to tick: its buttons come up into the box's room.
    void closeUpOverTheCheckbox();
    void showOffer();
    void showNoVideo();
    // Also pays the reward, through getReward().
    void showAfterVideo();
    // Needs m_offerId, so setReward() must have run.
    void playVideo();
    void getReward();
    void addGems() const;
    /// Only offers of coins and energy have events.
    void report(const std::string& step, int value = 1) const;
    std::string rewardText() const;

    // Decides whether the checkbox is shown; it is set before the first statusChanged().
    std::string m_offerName;
    int m_offerId = 0;
    // The raw kind from the reward's text. It may be none of the known ones, and then counts as
    // energy.
    std::string m_rewardKind;
    int m_rewardAmount = 0;

    GenericCCBData<engine::Node> m_offerPane{this, "video_node"};
    // The panel inside m_offerPane that shrinks when the checkbox is left out; the pane is the
    // whole view.
    GenericCCBData<engine::Node> m_offerPanel{this, "video_panel"};
    GenericCCBData<engine::Label> m_offerTitle{this, "video_title_label"};
    GenericCCBData<engine::Label> m_offerFirstLine{this, "video_body_label1"};
    GenericCCBData<engine::Label> m_offerSecondLine{this, "video_body_label2"};
    GenericCCBData<engine::Node> m_coinIcon{this, "sc_icon_layer"};
    GenericCCBData<engine::Node> m_gemIcon{this, "hc_icon_layer"};
    GenericCCBData<engine::Node> m_energyIcon{this, "energy_icon_layer"};
    GenericCCBData<ZVControlButton> m_yesButton{this, "m_yesButton"};
    GenericCCBData<ZVControlButton> m_noButton{this, "m_noButton"};
    GenericCCBData<engine::Node> m_checkbox{this, "checkbox_node"};
    GenericCCBData<ZVControlButton> m_checkboxButton{this, "checkbox_button"};
    GenericCCBData<engine::Label> m_checkboxLabel{this, "checkbox_label"};
    GenericCCBData<engine::Sprite> m_tick{this, "checkbox_sprite"};

    GenericCCBData<engine::Node> m_noVideoPane{this, "no_video_node"};
    GenericCCBData<engine::Label> m_noVideoHeader{this, "no_video_header_label"};
    GenericCCBData<engine::Label> m_noVideoFooter{this, "no_video_footer_label"};
    GenericCCBData<ZVControlButton> m_noVideoCloseButton{this, "no_video_close_button"};

    GenericCCBData<engine::Node> m_afterVideoPane{this, "after_video_node"};
    GenericCCBData<engine::Label> m_afterVideoHeader{this, "after_video_header_label"};
    GenericCCBData<engine::Label> m_afterVideoBody{this, "after_video_body_label"};
    // An empty holder: getReward() adds the sprite that fits the reward.
    GenericCCBData<engine::Node> m_rewardIcon{this, "icon_reward"};
    GenericCCBData<ZVControlButton> m_afterVideoCloseButton{this, "after_video_close_button"};
};
