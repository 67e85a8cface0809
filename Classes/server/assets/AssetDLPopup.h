/*
 * Declares a popup that copies the list of bundle keys when it is built, starts their download as
 * soon as its scene is loaded, and reports one of two results. Private callbacks receive the
 * manager's reports and turn them into calls to small display functions. Those share m_state,
 * which decides what a press means, and m_canGiveUp, which decides whether a way out is offered.
 */
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "server/assets/ZVAsset.h"
#include "shell/popups/PopupBase.h"
#include "shell/widgets/ZVControlButton.h"

#include <array>
#include <map>

/// Fetches the bundles named by ZVAssetManager::setDownloadInfo and shows the progress. It reports INSTALLED, or
/// NOT_INSTALLED when the player cancels or gives up.
class AssetDLPopup : public PopupBase {
public:
    // The results that close hands to the popup's callback.
    static constexpr int INSTALLED = 1;
    static constexpr int NOT_INSTALLED = -1;

    // One theme's header text, the names of its three sprite frames and the place of its bar
    // image.
    struct ThemeComponents {
        std::string name;
        std::string popupImage;
        std::string frameImage;
        std::string barImage;
        /// Where the bar's image lies in its texture.
        engine::Vec2 barOrigin;
    };

    /// The theme that the scene file itself shows.
    static constexpr const char* DEFAULT_THEME = "fire";
    // The size of the full bar; setBar shortens only the width.
    static const engine::Size LOADING_BAR_SIZE;
    // Keyed by bundle key, which is how applyTheme finds the theme of a download.
    static const std::map<std::string, ThemeComponents> THEME_COMPONENTS;

    static AssetDLPopup* createCCB();
    AssetDLPopup();

    // Does the whole setup, including the start of the download.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

private:
    void initUI();
    void applyTheme();
    /// False when nothing was started.
    bool initDownload();

    // count / total drives the first quarter of the bar.
    void initializationCallback(long long totalBytes, int count, int total);
    void progressCallback(long long doneBytes, long long totalBytes, int doneFiles, int fileCount);
    // bytes matters only for DiskSpace, where 0 selects a text without a figure.
    void errorCallback(ZVAsset::ErrorCode code, unsigned long long bytes);
    // Ignores repeats, and after a failure everything but Initialization.
    void stateChangedCallback(ZVAsset::State state);

    void showInitialization();
    void showDownloading();
    void showValidating();
    void showErrorTexts(ZVAsset::ErrorCode code, unsigned long long bytes);
    void showAsFailed(bool failed);
    void showCounts(long long doneBytes, long long totalBytes, int doneFiles, int fileCount);
    void setCountsVisible(bool visible);
    void setBar(float fraction);
    void setPercentage(float fraction);
    void setStatus(const char* key);
    void setButton(bool enabled, bool visible);
    void setButtonTitle(const char* key);
    void showGiveUpButton(bool failed);
    // Depends on whether the counts are visible, so it must be asked again when that changes.
    float loneButtonY() const;
    void retry();
    void close(int result);

    GenericCCBData<engine::Label> m_fileProgressLabel{this, "m_fileProgressLabel"};
    GenericCCBData<engine::Label> m_sizeProgressLabel{this, "m_sizeProgressLabel"};
    GenericCCBData<engine::Label> m_headerLabel{this, "m_headerLabel"};
    GenericCCBData<engine::Label> m_percentageLabel{this, "m_percentageLabel"};
    /// Also the first line of an error.
    GenericCCBData<engine::Label> m_statusLabel{this, "m_statusLabel"};
    GenericCCBData<engine::Label> m_errorLabel{this, "m_errorLabel"};
    GenericCCBData<engine::Label> m_contentUpdateLabel{this, "m_contentUpdateLabel"};
    GenericCCBData<engine::Node> m_downloadNode{this, "m_downloadNode"};
    GenericCCBData<ZVControlButton> m_button{this, "m_button"};
    /// The scene's title of the main button, for when it says RETRY or CLOSE again after CANCEL.
    engine::Handle<engine::Node> m_goingOnTitle;
    // Saved together with m_goingOnTitle on the first call of setButtonTitle.
    engine::Color3B m_goingOnTitleColor;
    GenericCCBData<ZVControlButton> m_cancelDontRetryButton{this, "m_cancelDontRetryButton"};
    GenericCCBData<engine::Sprite> m_background{this, "m_background"};
    GenericCCBData<engine::Sprite> m_loadingContainer{this, "m_loadingContainer"};
    GenericCCBData<engine::Sprite> m_loadingFill{this, "m_loadingFill"};
    GenericCCBData<engine::Node> m_asteriskGroup{this, "m_asteriskGroup"};
    std::array<GenericCCBData<engine::Label>, 3> m_asterisks{
        {{this, "m_asterisk1"}, {this, "m_asterisk2"}, {this, "m_asterisk3"}}};

    // Kept for the popup's lifetime, so a retry asks for the same bundles.
    std::vector<std::string> m_downloadKeys;
    // Set by applyTheme; setBar needs it.
    engine::Vec2 m_barOrigin;
    // The last accepted state, not necessarily the last reported one.
    ZVAsset::State m_state = ZVAsset::State::Idle;
    // False for a required download.
    bool m_canGiveUp = false;
    // The main button's height in the scene file, used while the give-up button stands beside it.
    float m_pairedButtonY = 0;
};
