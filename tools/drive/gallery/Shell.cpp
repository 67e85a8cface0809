#include "data/SaveNotice.h"
#include "drive/Gallery.h"
#include "engine/Engine.h"
#include "shell/LayerManager.h"
#include "shell/ScreenFactory.h"
#include "shell/ZVApp.h"
#include "shell/dev/FluidFlow.h"
#include "shell/dev/TitleLayer.h"
#include "shell/popups/NotificationBubble.h"
#include "shell/util/Utils.h"
#include "system/Clock.h"

#include <cerrno>

namespace drive {
namespace {

using namespace engine;
using Popup::AlertType;

constexpr double BANNER_AT_REST = 0.45;
constexpr double MAP_ENTRY_SECONDS = 3;
constexpr int ABOVE_SCREENS = 1500;

void showError(Session& game) {
    showPopup(game, Popup::Type::GeneralError,
              "Connection Problem|The server did not answer. Please check your connection and try again.");
}

// The notices about the player's saved progress, as a failed save and a restored one tell them.
void showNotSaved(Session& game) {
    SaveNotice::post(ZVApp::stringForKey("save_failed_title"),
                     Utils::stringWithFormat(ZVApp::stringForKey("save_failed_fmt").c_str(),
                                             SaveNotice::describeFailure(ENOSPC).c_str()));
    game.until("button");
}

void showRestored(Session& game) {
    const long savedAt = sys::Clock::unixSeconds() - 2 * 60 * 60;
    SaveNotice::post(ZVApp::stringForKey("save_restored_title"),
                     Utils::stringWithFormat(ZVApp::stringForKey("save_restored_previous_fmt").c_str(),
                                             SaveNotice::describeTime(savedAt).c_str()),
                     SaveNotice::Tone::News);
    game.until("button");
}

void showLoading(Session& game) {
    // The world map stops the loading layer when its entry flow ends.
    game.wait(MAP_ENTRY_SECONDS);
    ZVApp::layerManager()->showLoadingWithText(ZVApp::stringForKey("loading_content_check"), true, false);
}

void showHandBanner(Session&) {
    const std::vector<Color3B> colors = {Color3B::WHITE, {191, 234, 255}, {74, 165, 240}, {37, 84, 176}};
    ZVApp::layerManager()->showCustomBattleBannerHandNotification("FULL HOUSE", colors, {0.2f, 0.4f, 0.6f, 0.8f}, "",
                                                                  0);
}

void showBattleBanner(Session&) {
    ZVApp::layerManager()->showCustomBattleNotification("textures/banner_frame_glow_yellow.png", -1, -1, "Second Wind",
                                                        Color3B::WHITE, -5, {-400, -100}, "");
}

// The world map behind the sheet centres the player's zone on the screen, so a height measured from the middle falls
// on the same stretch of road at every screen size: this one runs between zone 17's stars and zone 18's badge, right of
// the side rail.
constexpr float BUBBLES_ABOVE_MIDDLE = 83;
constexpr float BUBBLES_LEFT = 130;
constexpr float BUBBLES_APART = 55;

void showBubbles(Session&) {
    using Mode = NotificationBubble::DisplayMode;
    Vec2 position(BUBBLES_LEFT, ZVApp::screenSize().height / 2 + BUBBLES_ABOVE_MIDDLE);
    for (const Mode mode : {Mode::Red, Mode::White}) {
        for (const int amount : {0, 7, 42, 1000}) {
            NotificationBubble* bubble = NotificationBubble::createCCB();
            bubble->setEmptyBehavior(NotificationBubble::EmptyBehavior::Gray);
            bubble->setDisplayMode(mode);
            bubble->setAmount(amount);
            bubble->setPosition(position);
            position.x += BUBBLES_APART;
            ZVApp::layerManager()->getScene()->addChild(bubble, ABOVE_SCREENS);
        }
    }
}

void showDeveloperScreen(Session& game) {
    ScreenFactory::add(ZVLayerType::Title, &TitleLayer::create);
    showScreen(game, ZVLayerType::Title);
    FluidFlow* flow = FluidFlow::create();
    flow->addNodes({{{40, 380}, {60, 560}, 40}, {{190, 480}, {320, 400}, 70}, {{340, 600}, {340, 600}, 30}}, 12, false);
    ZVApp::layerManager()->peekTopLayer()->addChild(flow);
}

Exhibit alert(const std::string& name, AlertType type) {
    return {name, [type](Session& game) { showAlert(game, type); }, Profile::Middle, 0.5};
}

const Registered<Exhibit> exhibits[] = {
    // Nothing is being loaded that would take the loading layer away.
    staged({"shell/loading", showLoading}),
    Exhibit{"shell/error", showError},
    Exhibit{"shell/notice-not-saved", showNotSaved},
    Exhibit{"shell/notice-restored", showRestored},
    alert("shell/alert-coins", AlertType::NotEnoughCoins),
    alert("shell/alert-bag", AlertType::BagNotAvailable),
    alert("shell/alert-shop-locked", AlertType::ShopLockedInTutorial),
    Exhibit{"shell/hand-banner", showHandBanner, Profile::Middle, BANNER_AT_REST},
    Exhibit{"shell/battle-banner", showBattleBanner, Profile::Middle, BANNER_AT_REST},
    Exhibit{"shell/bubbles", showBubbles},
    // A screen that the game never shows, with no way out.
    staged({"shell/developer-title", showDeveloperScreen}),
};

} // namespace
} // namespace drive
