/*
 * Picks exhibits from the registry and brings screens, popups and zones up in a running session.
 * The show functions ask the layer manager directly and then let the game play, until a condition
 * holds or for a fixed time, so that callers find the thing in place. enterZone() builds on
 * showScreen() and needs player data, so the game must have booted.
 */
#include "drive/Gallery.h"

#include "data/PlayerData.h"
#include "map/zone/ZoneMapLayer.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"

#include <fnmatch.h>

namespace drive {
namespace {

constexpr double ENTRANCE_SECONDS = 1;

} // namespace

std::vector<Exhibit> exhibitsMatching(const std::string& pattern) {
    std::vector<Exhibit> exhibits;
    for (const auto& [name, exhibit] : Registered<Exhibit>::all()) {
        // The added stars let the pattern match anywhere in the name, across slashes too: "set"
        // finds "menus/settings".
        if (fnmatch(('*' + pattern + '*').c_str(), name.c_str(), 0) == 0)
            exhibits.push_back(exhibit);
    }
    if (exhibits.empty())
        throw Failure("no exhibit's name holds \"" + pattern + '"');
    return exhibits;
}

SessionOptions optionsFor(const Exhibit& exhibit, int height) {
    return {.profile = exhibit.profile, .size = desktop::PixelSize{640, height}};
}

void showExhibit(Session& game, const Exhibit& exhibit) {
    if (exhibit.bootsGame)
        game.boot();
    exhibit.show(game);
    game.wait(exhibit.settleSeconds);
}

void showScreen(Session& game, ZVLayerType type) {
    LayerManager* screens = ZVApp::layerManager();
    screens->pushLayer(type, false, false, ZVLayerType::None);
    // Being on top is not enough: the manager must also be ready for another transition.
    game.until([&] { return screens->getTopLayerType() == type && screens->canTransition(); }, "the screen to come in");
}

void showPopup(Session& game, Popup::Type type, const engine::Value& attribute) {
    LayerManager* screens = ZVApp::layerManager();
    screens->showPopupNotification(type, {}, attribute);
    // A few popups report the type of an alert.
    if (!screens->isPopupCurrentlyShown(type) && !screens->isPopupCurrentlyShown(Popup::Type::Alert))
        throw Failure("the popup did not open");
    game.wait(ENTRANCE_SECONDS);
}

void showAlert(Session& game, Popup::AlertType type) {
    ZVApp::layerManager()->showAlertNotification(type, {});
    game.wait(ENTRANCE_SECONDS);
}

ZoneMapLayer* enterZone(Session& game, int zone) {
    // The zone is set before its screen is pushed, so that the screen opens on it.
    ZVApp::playerData()->setCurrentZone(zone);
    showScreen(game, ZVLayerType::ZoneMap);
    auto* screen = game.find<ZoneMapLayer>();
    game.until(
        [&] {
            // Runs again at each check, so notices that follow one another are closed in turn.
            if (ZVApp::layerManager()->isShowingPopup()) {
                game.back();
            }
            return !screen->getIsInEntryFlow();
        },
        "the zone's notices to close");
    return screen;
}

} // namespace drive
