#include "tower/popups/TowerLockedPopup.h"

#include "shell/popups/PopupFactory.h"
#include "shell/util/ZVPrint.h"
#include "tower/Towers.h"

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::TowerLocked, &TowerLockedPopup::createCCB);

constexpr float SHOWN_SECONDS = 2.0f;
constexpr float TAP_DELAY = 0.5f;
constexpr float MESSAGE_SIZE = 35;
constexpr int MESSAGE_STROKE = 2;

} // namespace

void TowerLockedPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_button->enableExitOnBackButton();
    m_button->finalize();
    m_button->setOpacity(0);
    m_button->setEnabled(false);
}

void TowerLockedPopup::initializeAttributes(const Value& attribute) {
    if (attribute.isString()) {
        initPopup(attribute.asString());
    }
}

void TowerLockedPopup::initPopup(const std::string& attribute) {
    const std::size_t comma = attribute.find(',');
    const std::string zone = comma == std::string::npos ? std::string() : attribute.substr(comma + 1);
    const ValueMap tower = Towers::readFile(attribute.substr(0, comma));
    Towers::showFrameIfLoaded(m_fxImage, "tower_fx_" + tower.getString("Skin") + ".png");
    const std::string message = ZVPrint::stringWithFormat(ZVApp::stringForKey("tower_locked_fmt").c_str(),
                                                          tower.getString("Name").c_str(), zone.c_str());
    addChild(Towers::labelInPlaceOf(m_descriptionLabel, message, MESSAGE_SIZE, MESSAGE_STROKE));
}

bool TowerLockedPopup::setupPopup() {
    scheduleOnce(&TowerLockedPopup::timerDone, SHOWN_SECONDS);
    scheduleOnce(&TowerLockedPopup::activateButton, TAP_DELAY);
    return true;
}

void TowerLockedPopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender == m_button) {
        finish(Popup::NO_CHOICE);
    }
}

void TowerLockedPopup::finish(int result) {
    unscheduleAllCallbacks();
    m_button->setEnabled(false);
    doCallback(result);
}
