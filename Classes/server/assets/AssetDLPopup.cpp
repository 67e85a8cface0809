/*
 * Shows a download popup whose look follows the state reported by the asset manager. Loading the
 * scene prepares the widgets and starts the sync at once; after that the manager's four callbacks
 * drive the bar, the texts and the buttons. stateChangedCallback filters the reported states and
 * records the accepted ones in m_state, and errorCallback sends a failure through it as
 * State::Failed. buttonPressed reads m_state to choose between closing, retrying and cancelling.
 * The popup's own exits go through close, which passes on the result.
 */
#include "server/assets/AssetDLPopup.h"

#include "engine/render/SpriteFrameCache.h"
#include "rurered/RUReredManager.h"
#include "server/assets/ZVAssetManager.h"
#include "shell/popups/PopupFactory.h"
#include "shell/util/Utils.h"
#include "shell/widgets/LeavingButton.h"

using namespace engine;
using ZVAsset::ErrorCode;
using ZVAsset::State;

namespace {

// A namespace-scope object, so its constructor runs during static initialization and nobody has to
// call it.
const PopupRegistration registration(Popup::Type::AssetDownload, &AssetDLPopup::createCCB);

constexpr const char* FALLBACK_THEME = "chaos";
constexpr double KILOBYTE = 1024;
constexpr double MEGABYTE = 1024 * KILOBYTE;
/// The part of the bar that belongs to initialization; the rest is the download's.
constexpr float INITIALIZATION_SHARE = 0.25f;
constexpr int PERCENT = 100;
constexpr std::uint8_t FULL_OPACITY = 255;
// About three quarters of full opacity: 191 / 255 is 0.749.
constexpr std::uint8_t FAILED_OPACITY = 191;
// The main button says CANCEL while the download runs, a leaving action like the give-up button's, and RETRY or CLOSE
// otherwise: red with an outlined title for the one, the scene's gold face and title for the others.
constexpr const char* GOING_ON_FACE = "btn_gold.png";
// setButtonTitle compares its key with this text to choose the button's look.
constexpr const char* LEAVING_TITLE = "btn_cancel";

// A missing sprite or an unknown frame name leaves the current image in place.
void showFrame(Sprite* sprite, const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (sprite && frame) {
        sprite->setSpriteFrame(frame);
    }
}

std::string sizeText(long long doneBytes, long long totalBytes) {
    const auto done = static_cast<double>(doneBytes);
    const auto total = static_cast<double>(totalBytes);
    if (total >= MEGABYTE) {
        return Utils::stringWithFormat("%0.2fMB / %0.2fMB", done / MEGABYTE, total / MEGABYTE);
    }
    return Utils::stringWithFormat("%0.2fKB / %0.2fKB", done / KILOBYTE, total / KILOBYTE);
}

std::string diskSpaceText(unsigned long long bytes) {
    // Zero selects the text without a figure. The other text is used as a format with a single
    // double, so its translations must hold one matching floating-point conversion.
    if (bytes == 0) {
        return ZVApp::stringForKey("dl_error_disk_space_2");
    }
    return Utils::stringWithFormat(ZVApp::stringForKey("dl_error_disk_space_2_fmt").c_str(),
                                   static_cast<double>(bytes) / MEGABYTE);
}

} // namespace

const Size AssetDLPopup::LOADING_BAR_SIZE(312, 46);

// FALLBACK_THEME must stay a key of this map: applyTheme looks it up with at(), which throws when
// the key is missing.
const std::map<std::string, AssetDLPopup::ThemeComponents> AssetDLPopup::THEME_COMPONENTS{
    {"fire", {"FIRE ZONE", "fire_unique_popup.png", "fire_loading_frame.png", "fire_loading_bar.png", {606, 135}}},
    {"chaos", {"CHAOS ZONE", "chaos_unique_popup.png", "chaos_loading_frame.png", "chaos_loading_bar.png", {606, 183}}},
};

AssetDLPopup* AssetDLPopup::createCCB() {
    return loadPopup<AssetDLPopup>("AssetDLPopup.ccbi");
}

AssetDLPopup::AssetDLPopup() : m_downloadKeys(ZVApp::getAssetManager()->getBundleDownloadKeys()) {
    // The popup is registered under AssetDownload, but an instance carries the type Alert.
    m_type = Popup::Type::Alert;
}

void AssetDLPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    // Must be read before initUI, which hides the counts and thereby already moves the button to
    // its lone position.
    m_pairedButtonY = m_button->getPositionY();
    m_cancelDontRetryButton->setTitleForState(ZVApp::stringForKey("btn_cancel"));
    LeavingButton::apply(m_cancelDontRetryButton);
    for (ZVControlButton* button : getButtons()) {
        button->setVisible(false);
        button->enableExitOnBackButton();
        button->finalize(ZVControlButton::ALL_BUT_NORMAL_STATE);
    }
    for (Label* asterisk : m_asterisks) {
        asterisk->setVisible(true);
        asterisk->setOpacity(FULL_OPACITY);
    }
    m_asteriskGroup->setVisible(false);
    m_asteriskGroup->setOpacity(0);
    Utils::recursiveSetCascadeOpacity(m_downloadNode, true);
    Utils::recursiveSetCascadeColor(m_downloadNode, true);
    // Comes last because it starts the download, whose callbacks work on the widgets prepared
    // above.
    initUI();
}

void AssetDLPopup::initUI() {
    m_state = State::Idle;
    // A required download offers no way out: CANCEL stays hidden while it runs, and the give-up
    // button stays hidden after a failure.
    m_canGiveUp = !ZVApp::getAssetManager()->getRequiredDownload();
    m_fileProgressLabel->setAlignment(TextHAlignment::Left);
    m_sizeProgressLabel->setAlignment(TextHAlignment::Right);
    setCountsVisible(false);
    // Has to precede setBar, which cuts the bar's image out of the texture at the m_barOrigin set
    // here.
    applyTheme();
    // Anchored at its left edge, the fill grows to the right as setBar widens it.
    m_loadingFill->setAnchorPoint({0, 0.5f});
    setBar(0);
    showAsFailed(false);
    setButtonTitle("btn_cancel");
    initDownload();
}

void AssetDLPopup::applyTheme() {
    // Only the last key decides the theme. An empty list, or a last key without an entry, falls
    // back to FALLBACK_THEME, so the at() below finds its entry.
    const bool hasTheme = !m_downloadKeys.empty() && THEME_COMPONENTS.contains(m_downloadKeys.back());
    const std::string key = hasTheme ? m_downloadKeys.back() : FALLBACK_THEME;
    const ThemeComponents& theme = THEME_COMPONENTS.at(key);
    // The scene file already shows the default theme, so its images need no exchange.
    if (key != DEFAULT_THEME) {
        showFrame(m_background, theme.popupImage);
        showFrame(m_loadingContainer, theme.frameImage);
        showFrame(m_loadingFill, theme.barImage);
    }
    const std::string header = ZVApp::getAssetManager()->getAltHeaderKey();
    m_headerLabel->setString(header.empty() ? theme.name : header);
    m_barOrigin = theme.barOrigin;
}

// Serves both the first try and a retry, and sets the callbacks again each time. Only retry uses
// the result, to know whether the buttons must be given back.
bool AssetDLPopup::initDownload() {
    ZVAssetManager* assets = ZVApp::getAssetManager();
    const bool started = assets->synchronizeAssets(m_downloadKeys);
    assets->setSyncInitializationCallback(guarded(this, &AssetDLPopup::initializationCallback));
    assets->setSyncProgressCallback(guarded(this, &AssetDLPopup::progressCallback));
    assets->setSyncErrorCallback(guarded(this, &AssetDLPopup::errorCallback));
    assets->setSyncStateChangedCallback(guarded(this, &AssetDLPopup::stateChangedCallback));
    return started;
}

// Fills the first quarter of the bar by the number of items seen. With count 3 of total 12 the
// fraction is 3 / 12 * 0.25 = 0.0625, shown as 6% and a bar 19 wide. A total of 0 is raised to 1
// to avoid dividing by zero.
void AssetDLPopup::initializationCallback(long long totalBytes, int count, int total) {
    // A report that arrives once the download has begun would pull the bar back into its first
    // quarter.
    const bool initializing = m_state == State::Idle || m_state == State::Initialization;
    if (!initializing || count < 1 || totalBytes <= 0) {
        return;
    }
    showCounts(0, totalBytes, 0, count);
    const float fraction = static_cast<float>(count) / static_cast<float>(std::max(total, 1)) * INITIALIZATION_SHARE;
    setPercentage(fraction);
    setBar(fraction);
}

void AssetDLPopup::progressCallback(long long doneBytes, long long totalBytes, int doneFiles, int fileCount) {
    // Late progress must not bring the counts and the percentage back to life behind an error
    // message.
    if (m_state == State::Failed) {
        return;
    }
    // The download fills the remaining three quarters: at half of the bytes the fraction is 0.25 +
    // 0.5 * 0.75 = 0.625, shown as 62%. While the total is unknown, the bar rests at one quarter.
    float fraction = INITIALIZATION_SHARE;
    if (totalBytes > 0) {
        fraction += static_cast<float>(doneBytes) / static_cast<float>(totalBytes) * (1 - INITIALIZATION_SHARE);
        if (fileCount >= 1) {
            showCounts(doneBytes, totalBytes, doneFiles, fileCount);
            setPercentage(fraction);
        }
    }
    setBar(fraction);
}

void AssetDLPopup::errorCallback(ErrorCode code, unsigned long long bytes) {
    showErrorTexts(code, bytes);
    showAsFailed(true);
    // A retry that fails at once is still in the failed state, which would be ignored as no change.
    m_state = State::Idle;
    stateChangedCallback(State::Failed);
}

// The status label takes the first line and the error label the second. Connection and HttpStatus
// share their texts; codes without a case leave both labels as they are. Only DiskSpace uses
// bytes.
void AssetDLPopup::showErrorTexts(ErrorCode code, unsigned long long bytes) {
    switch (code) {
    case ErrorCode::DiskSpace:
        setStatus("dl_error_disk_space_1");
        m_errorLabel->setString(diskSpaceText(bytes));
        break;
    case ErrorCode::Connection:
    case ErrorCode::HttpStatus:
        setStatus("dl_error_connection_1");
        m_errorLabel->setString(ZVApp::stringForKey("dl_error_connection_2"));
        break;
    case ErrorCode::Unavailable:
        setStatus("dl_error_reachability_1");
        m_errorLabel->setString(ZVApp::stringForKey("dl_error_reachability_2"));
        break;
    case ErrorCode::Validation:
        setStatus("dl_error_validation_1");
        m_errorLabel->setString(ZVApp::stringForKey("dl_error_validation_2"));
        break;
    default:
        break;
    }
}

void AssetDLPopup::stateChangedCallback(State state) {
    // A repeated state is dropped, so its screen is not reset. After a failure only
    // Initialization, the start of a new try, is let through; a late Downloading or Cancelled
    // cannot replace the error.
    if (state == m_state || (m_state == State::Failed && state != State::Initialization)) {
        return;
    }
    // Comes before the switch because setCountsVisible, called by the functions below, moves the
    // main button only while the give-up button is hidden.
    showGiveUpButton(state == State::Failed);
    switch (state) {
    case State::Initialization:
        showInitialization();
        break;
    case State::Downloading:
        showDownloading();
        break;
    case State::Failed:
        setButtonTitle("btn_dl_retry");
        // Visible even for a required download, whose button was hidden while it ran.
        setButton(true, true);
        break;
    case State::Cancelled:
        // Reached after a press on CANCEL too: that press only asks the manager to stop, and the
        // popup closes on this report.
        close(NOT_INSTALLED);
        break;
    case State::Validating:
        showValidating();
        break;
    case State::Complete:
        setPercentage(1);
        setStatus("dl_status_done");
        setButtonTitle("btn_close");
        setButton(true, true);
        break;
    default:
        // Idle and Paused are not recorded, so buttonPressed goes on acting by the state before
        // them.
        return;
    }
    m_state = state;
}

void AssetDLPopup::showInitialization() {
    setCountsVisible(false);
    showAsFailed(false);
    setBar(0);
    setPercentage(0);
    setStatus("dl_status_initializing");
    // The button can be seen but not pressed until the download itself begins.
    setButton(false, true);
}

void AssetDLPopup::showDownloading() {
    setCountsVisible(true);
    showAsFailed(false);
    setStatus("dl_status_downloading");
    setButtonTitle("btn_cancel");
    setButton(true, m_canGiveUp);
}

void AssetDLPopup::showValidating() {
    setCountsVisible(false);
    setBar(1);
    setPercentage(1);
    setStatus("dl_status_validating");
    setButton(false, true);
}

// Dimming the one node reaches everything below it, since onNodeLoaded turned on the cascading of
// color and opacity.
void AssetDLPopup::showAsFailed(bool failed) {
    m_errorLabel->setVisible(failed);
    m_contentUpdateLabel->setVisible(!failed);
    m_downloadNode->setColor(failed ? Color3B::GRAY : Color3B::WHITE);
    m_downloadNode->setOpacity(failed ? FAILED_OPACITY : FULL_OPACITY);
}

void AssetDLPopup::showCounts(long long doneBytes, long long totalBytes, int doneFiles, int fileCount) {
    setCountsVisible(true);
    m_sizeProgressLabel->setString(sizeText(doneBytes, totalBytes));
    m_fileProgressLabel->setString(Utils::stringWithFormat("%d / %d", doneFiles, fileCount));
}

void AssetDLPopup::setCountsVisible(bool visible) {
    m_fileProgressLabel->setVisible(visible);
    m_sizeProgressLabel->setVisible(visible);
    // The lone position depends on whether the counts are visible, so it is worked out again here.
    // Next to the give-up button the main one keeps its paired position.
    if (!m_cancelDontRetryButton->isVisible())
        m_button->setPositionY(loneButtonY());
}

// Crops the texture instead of scaling it, so the image is not squeezed. Widths are whole numbers:
// 0.0625 * 312 = 19.5 becomes 19.
void AssetDLPopup::setBar(float fraction) {
    const float width = std::floor(fraction * LOADING_BAR_SIZE.width);
    m_loadingFill->setTextureRect(Rect(m_barOrigin.x, m_barOrigin.y, width, LOADING_BAR_SIZE.height));
}

void AssetDLPopup::setPercentage(float fraction) {
    // The cast cuts off the fraction, so 0.999 still reads 99% and 100% appears only at 1.
    m_percentageLabel->setString(Utils::stringWithFormat("%d%%", static_cast<int>(fraction * PERCENT)));
}

void AssetDLPopup::setStatus(const char* key) {
    m_statusLabel->setString(ZVApp::stringForKey(key));
}

void AssetDLPopup::setButton(bool enabled, bool visible) {
    m_button->setEnabled(enabled);
    m_button->setVisible(visible);
}

void AssetDLPopup::setButtonTitle(const char* key) {
    // The first call comes from initUI with CANCEL, so the scene's own title and color must be
    // saved before LeavingButton replaces the look.
    if (!m_goingOnTitle) {
        m_goingOnTitle = m_button->getTitleLabelForState(ControlButton::State::Normal);
        m_goingOnTitleColor = m_button->getTitleColorForState(ControlButton::State::Normal);
    }
    // string_view compares the characters; comparing the two const char* would compare addresses.
    // If the gold face is not in the cache, the button keeps its look and only the text below
    // changes.
    if (std::string_view(key) == LEAVING_TITLE) {
        LeavingButton::apply(m_button);
    } else if (SpriteFrame* face = SpriteFrameCache::getInstance()->getSpriteFrameByName(GOING_ON_FACE)) {
        m_button->setBackgroundSpriteFrameForState(face);
        m_button->setTitleLabelForState(m_goingOnTitle.get());
        m_button->setTitleColorForState(m_goingOnTitleColor);
        m_button->finalize(ZVControlButton::ALL_BUT_NORMAL_STATE);
    }
    m_button->setTitleForState(ZVApp::stringForKey(key));
}

// After a failed required download giveUp is false, which leaves RETRY alone in the middle.
void AssetDLPopup::showGiveUpButton(bool failed) {
    const bool giveUp = failed && m_canGiveUp;
    m_cancelDontRetryButton->setVisible(giveUp);
    m_cancelDontRetryButton->setEnabled(giveUp);
    // The panel is tall enough for both buttons; alone, the main one stands in the middle of the room left below.
    m_button->setPositionY(giveUp ? m_pairedButtonY : loneButtonY());
}

float AssetDLPopup::loneButtonY() const {
    const Node* parent = m_button->getParent();
    // Once the figures are gone, as they are from the check of the files on, the bar is what stands above it.
    const Node* above = m_fileProgressLabel->isVisible() ? static_cast<const Node*>(m_fileProgressLabel.get())
                                                         : m_loadingContainer.get();
    // Both nodes' origins are taken through world space into the space of the button's parent,
    // because setPositionY works in that space. With 100 and 20 there, the button goes to 60.
    const float lowest = parent->convertToNodeSpace(above->convertToWorldSpace(Vec2::ZERO)).y;
    const float foot = parent->convertToNodeSpace(m_background->convertToWorldSpace(Vec2::ZERO)).y;
    return (lowest + foot) / 2;
}

void AssetDLPopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    // Blocks a second press while the first is being handled. Branches that keep the popup open
    // must see that the buttons are enabled again.
    getButtons().setEnabled(false);
    if (sender == m_cancelDontRetryButton) {
        close(NOT_INSTALLED);
        return;
    }
    switch (m_state) {
    case State::Complete:
        close(INSTALLED);
        break;
    case State::Failed:
        retry();
        break;
    case State::Downloading:
        // The buttons stay disabled until the manager reports the next state.
        ZVApp::getAssetManager()->cancelSync();
        RUReredManager::getInstance()->play("se_decide");
        break;
    default:
        // No action belongs to the other states, so the main button is simply given back.
        setButton(true, m_canGiveUp);
        break;
    }
}

// When a sync starts, its state reports set the buttons. When nothing starts, no report can be
// counted on, so the buttons disabled by buttonPressed are restored here.
void AssetDLPopup::retry() {
    if (!initDownload()) {
        setButton(true, true);
        showGiveUpButton(true);
    }
}

void AssetDLPopup::close(int result) {
    // Cleared before the callback, so that download info set during the callback would not be
    // wiped.
    ZVApp::getAssetManager()->clearDownloadInfo();
    doCallback(result);
    RUReredManager::getInstance()->play("se_menu_collapse");
}
