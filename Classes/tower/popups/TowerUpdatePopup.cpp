/*
 * Turns an unlock code into a tower and a kind of news, shows the matching text, and sends the
 * player into the tower if its assets are present. The code has to be decoded before setupPopup(),
 * which finds the tower's file, skin and map by the id. If assets are missing, a download popup is
 * opened instead, and the player presses the button again afterwards.
 */
#include "tower/popups/TowerUpdatePopup.h"

#include "data/PlayerData.h"
#include "server/assets/ZVAssetManager.h"
#include "shell/LayerManager.h"
#include "shell/Settings.h"
#include "shell/popups/PopupFactory.h"
#include "shell/util/ZVPrint.h"
#include "tower/Towers.h"

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::TowerUpdate, &TowerUpdatePopup::createCCB);

constexpr float MESSAGE_SIZE = 35;
constexpr int MESSAGE_STROKE = 3;
constexpr float NEW_TOWER_MESSAGE_DROP = 22;

} // namespace

void TowerUpdatePopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    getButtons().finalize();
    m_closeButton->enableExitOnBackButton();
}

void TowerUpdatePopup::initializeAttributes(const Value& attribute) {
    if (attribute.isInteger()) {
        setTowerUnlockedState(attribute.asInt());
    }
}

void TowerUpdatePopup::setTowerUnlockedState(int code) {
    const auto& towers = Settings::UI_SKIN_SUBSTRINGS;
    // Codes run from 1 to twice the number of towers: with three towers 6 is the last one
    // accepted, and 0 and 7 are refused. A refused code leaves the id as it was.
    if (code < 1 || code > 2 * std::ssize(towers)) {
        m_kind = Kind::None;
        return;
    }
    // Integer division pairs the codes: 3 and 4 both give index 1, and then the odd 3 announces
    // the tower and the even 4 a floor.
    m_towerId = towers[(code - 1) / 2];
    m_kind = code % 2 == 0 ? Kind::NewFloor : Kind::NewTower;
}

bool TowerUpdatePopup::setupPopup() {
    const ValueMap tower = Towers::readFile(m_towerId);
    // Goes before the frames are looked up, because those are shown only if they are loaded.
    Settings::loadTowerSkin(m_towerId);
    if (!tower.empty()) {
        Towers::showFrameIfLoaded(m_gradient, Towers::GRADIENT_FRAME);
    }
    Towers::showFrameIfLoaded(m_mapImage, "sc_tower" + m_towerId + ".png");
    showMessage(tower.getString("Name"));
    m_buttonLabel->setString(ZVApp::stringForKey("new_tower_button"));
    Towers::track("TowerUnlocked_Consider");
    return true;
}

void TowerUpdatePopup::showMessage(const std::string& towerName) {
    // With Kind::None the message stays empty and the header keeps the text it had.
    std::string message;
    float drop = 0;
    if (m_kind == Kind::NewFloor) {
        m_headerLabel->setString(ZVApp::stringForKey("new_floor_header"));
        // The localized text is itself the format, so a translation may hold no conversion other
        // than one string, the tower's name.
        message =
            ZVPrint::stringWithFormat(ZVApp::stringForKey("new_floor_description_fmt").c_str(), towerName.c_str());
    } else if (m_kind == Kind::NewTower) {
        m_headerLabel->setString(ZVApp::stringForKey("new_tower_header"));
        message = ZVApp::stringForKey("tower_update_popup_new_tower");
        drop = NEW_TOWER_MESSAGE_DROP;
    }
    if (m_messageLabel) {
        // A repeated call replaces the label instead of laying a second one over it.
        m_messageLabel->removeFromParent();
    }
    m_messageLabel = Towers::labelInPlaceOf(m_descriptionLabel, message, MESSAGE_SIZE, MESSAGE_STROKE);
    // Only a new tower's message is lowered: from a height of 100 it goes to 78, while a floor's
    // message stays at 100.
    m_messageLabel->setPositionY(m_messageLabel->getPositionY() - drop);
    addChild(m_messageLabel);
}

void TowerUpdatePopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    getButtons().setEnabled(false);
    if (sender == m_closeButton) {
        doCallback(CLOSED);
    } else if (sender == m_button) {
        Towers::playSound("se_decide");
        enterTower();
    }
}

void TowerUpdatePopup::enterTower() {
    std::string lastKey;
    const std::vector<std::string> missing = ZVApp::getRequiredAssetDownloadKeys(0, m_towerId, lastKey);
    // With nothing left to download, the tower is stored and saved before ENTERED is reported.
    if (missing.empty()) {
        ZVApp::playerData()->setCurrentTower(m_towerId);
        ZVApp::playerData()->saveDataLocal();
        Towers::track("TowerUnlocked_Enter");
        doCallback(ENTERED);
        return;
    }
    LayerManager* screens = ZVApp::layerManager();
    screens->hideLoading();
    ZVApp::getAssetManager()->setDownloadInfo(missing, lastKey, ZVApp::stringForKey("download_header_generic_updates"),
                                              false);
    if (!screens->showPopupNotification(this, Popup::Type::AssetDownload,
                                        guarded(this, &TowerUpdatePopup::contentDownloaderClosed))) {
        // No popup was opened, so contentDownloaderClosed() will not come to switch the buttons on
        // again.
        getButtons().setEnabled(true);
    }
}
