#include "drive/Gallery.h"

#include "shell/LayerManager.h"
#include "shell/ZVApp.h"

namespace drive {
namespace {

constexpr double ENTRANCE_SECONDS = 1;

} // namespace

void showScreen(Session& game, ZVLayerType type) {
    LayerManager* screens = ZVApp::layerManager();
    screens->pushLayer(type, false, false, ZVLayerType::None);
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

} // namespace drive
