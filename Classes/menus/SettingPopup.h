/*
 * Declares the settings popup together with the scene members it works on. The members are bound
 * by name to nodes of the loaded scene, while the about view, its container, labels and bar are
 * built in code and start out null or empty. Private methods switch pages and lay out texts; the
 * public ones besides the overrides are mostly entry points for results that come back later, from
 * logins, closed popups and the restore process. Because the popup is also the scroll view's
 * delegate, scrolling reports come back to it.
 */
#pragma once

#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "menus/SettingSlider.h"
#include "menus/SettingSwitch.h"
#include "shell/popups/PopupBase.h"

class ScrollBar;

/// The settings, with the pages that replace them in place: account, notifications, about and credits.
class SettingPopup : public PopupBase, public engine::ScrollViewDelegate {
public:
    // The result passed to the popup's callback when the close button is pressed.
    static constexpr int CLOSED = 0;

    static SettingPopup* createCCB();

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void onEnter() override;
    void onExit() override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    // Also called directly after each new layout of the about view, not just on scrolling.
    void scrollViewDidScroll(engine::ScrollView* view) override;

    void refreshNotificationSwitches();
    /// Lays the account page out, with or without its row for the game service.
    void resetButtons(bool linked);
    void enableButtons(const bool& enabled);

    // The outcome is ignored: the buttons come back on after a failed login as well as a
    // successful one.
    void socialServiceLoginFlowDone(bool /*linked*/) { enableButtons(true); }
    void gcLoginResult(bool success);
    void facebookActionCallback(bool success);
    void FBIncentiveLoginCallback(bool success);
    // Closing the incentive popup continues just as a successful Facebook action does.
    void FBIncentivePopupClosed() { facebookActionCallback(true); }

    void closeAccountInfo(bool);
    void logoutAccountInfo(bool);

    // Any waiting is done by the caller; once called, this starts the restore at once and ignores
    // the seconds.
    void delayRestoreProcess(float /*seconds*/) { startRestoreProcess(); }
    void recheckPurchasableProductsDone(const bool& available);
    void startRestoreProcess();
    void restoreProcessDone(const bool&);

private:
    void scalePages();
    void createAboutView();
    void setUpControls();
    void setUpButtons();

    void showAccountPage(bool shown);
    // Works both ways: with shown false it hides the page, ignores the title passed in and brings
    // back the main title, page and labels.
    void showSidePage(engine::Node* page, const char* title, bool shown);
    void showMainPage(bool shown);
    void toggleAboutPage(const engine::Ref* sender);
    void clearAboutLabels(engine::TextHAlignment alignment);
    void layOutAbout();
    void layOutCredits();
    // Takes the summed height of the texts just laid out, extra heights included.
    void scrollAboutToTop(int height);

    void setUpFacebookRow();
    void showFreeGemOffer(bool offered);
    void facebookPressed();
    void openAccountInfo();
    void gameServicePressed();
    void signOutOfGameService();
    void restorePressed();
    // Static, so the answer cannot come from the popup's own state.
    static bool isGameServiceLinked();
    /// The title's ribbon rides the top edge of the page's panel: the account page's is shorter than the others'.
    void placeRibbonOn(const engine::Node* panel);

    // The string is the name looked up in the scene, so here and below it has to match the scene
    // letter for letter, however the member itself is called.
    GenericCCBData<engine::Node> m_baseNode{this, "baseNode"};
    // The panel behind the pages, except for the account page, where m_bgDeco replaces it.
    GenericCCBData<engine::Node> m_popupBg{this, "popupBg"};
    GenericCCBData<engine::Node> m_bgDeco{this, "bgdeco"};
    GenericCCBData<engine::Label> m_headerLabel{this, "headerLabel"};
    /// How far the ribbon's middle stands below its panel's top edge.
    float m_ribbonBelowTop = 0;
    GenericCCBData<engine::Label> m_versionLabel{this, "versionLabel"};
    GenericCCBData<engine::Label> m_accountLabel{this, "accountLabel"};

    GenericCCBData<engine::Node> m_mainNode{this, "mainNode"};
    // Both sliders are enabled only while the main page shows.
    GenericCCBData<SettingSlider> m_musicSlider{this, "musicSlider"};
    GenericCCBData<SettingSlider> m_soundSlider{this, "soundSlider"};
    GenericCCBData<engine::Label> m_musicLabel{this, "musicLabel"};
    GenericCCBData<engine::Label> m_soundLabel{this, "soundLabel"};
    GenericCCBData<engine::Label> m_tipsLabel{this, "tipsLabel"};
    GenericCCBData<engine::Label> m_remindersLabel{this, "reminsderLabel"};
    GenericCCBData<engine::Label> m_aboutLabel{this, "aboutLabel"};
    GenericCCBData<ZVControlButton> m_closeButton{this, "closeBtn"};
    GenericCCBData<ZVControlButton> m_accountButton{this, "accountButton"};
    GenericCCBData<ZVControlButton> m_notificationButton{this, "notificationButton"};
    GenericCCBData<ZVControlButton> m_aboutButton{this, "aboutButton"};
    GenericCCBData<ZVControlButton> m_creditsButton{this, "creditsButton"};
    // Hidden at load while m_playGamesIcon is shown; a press on either leads to the same action.
    GenericCCBData<ZVControlButton> m_gameCenterIcon{this, "iconGameCenter"};
    GenericCCBData<ZVControlButton> m_playGamesIcon{this, "iconGooglePlayGames"};

    GenericCCBData<engine::Node> m_aboutNode{this, "aboutNode"};
    // Closes the about page and the credits alike, since both are shown in m_aboutNode.
    GenericCCBData<ZVControlButton> m_aboutBackButton{this, "backButton"};
    // Null until createAboutView adds it to m_aboutNode, which then keeps it alive.
    engine::ScrollView* m_aboutView = nullptr;
    /// Shows that the about and credits texts go on below the edge.
    ScrollBar* m_aboutBar = nullptr;
    // The scrolled content, resized at each layout to the height of its texts.
    engine::Node* m_aboutContainer = nullptr;
    /// One for each about text; the credits use the first.
    std::vector<engine::Label*> m_aboutLabels;
    // True for the credits as well as for the about texts; toggleAboutPage flips it.
    bool m_aboutShown = false;

    GenericCCBData<engine::Node> m_notificationNode{this, "notificationNode"};
    GenericCCBData<ZVControlButton> m_notificationBackButton{this, "backButton2"};
    GenericCCBData<SettingSwitch> m_allSwitch{this, "allNotificationsSwitch"};
    GenericCCBData<SettingSwitch> m_giftsSwitch{this, "giftsSwitch"};
    GenericCCBData<SettingSwitch> m_fullEnergySwitch{this, "fullEnergySwitch"};
    GenericCCBData<SettingSwitch> m_dailyBonusSwitch{this, "dailyBonusSwitch"};

    GenericCCBData<engine::Node> m_accountNode{this, "accountNode"};
    GenericCCBData<ZVControlButton> m_accountBackButton{this, "backButton3"};
    GenericCCBData<engine::Node> m_accountInfoNode{this, "accountInfoNode"};
    GenericCCBData<engine::Node> m_fbNode{this, "fbNode"};
    GenericCCBData<engine::Node> m_gpgsNode{this, "gpgsNode"};
    GenericCCBData<engine::Node> m_restoreNode{this, "restoreNode"};
    GenericCCBData<ZVControlButton> m_detailsButton{this, "detailsButton"};
    GenericCCBData<ZVControlButton> m_fbButton{this, "fbButton"};
    GenericCCBData<ZVControlButton> m_gpgsButton{this, "gpgsButton"};
    GenericCCBData<ZVControlButton> m_restoreButton{this, "restoreButton"};
    GenericCCBData<engine::Label> m_fbButtonLabel{this, "fbBtnLabel"};
    GenericCCBData<engine::Label> m_freeGemLabel{this, "freeGemLabel"};
    GenericCCBData<engine::Label> m_freeGemLabel2{this, "freeGemLabel2"};
    engine::Node* m_accountInfoMenu = nullptr;
};
