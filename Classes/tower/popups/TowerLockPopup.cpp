#include "tower/popups/TowerLockPopup.h"

#include "shell/popups/PopupFactory.h"
#include "tower/Towers.h"

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::TowerLock, &TowerLockPopup::createCCB);

} // namespace

void TowerLockPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_mainButton->enableExitOnBackButton();
    m_mainButton->finalize();
    m_topLabel->setString(ZVApp::stringForKey("evt_concluded"));
    m_bottomLabel->setString(ZVApp::stringForKey("evt_thanks"));
}

void TowerLockPopup::initializeAttributes(const Value& attribute) {
    if (attribute.isString()) {
        m_headerLabel->setString(attribute.asString());
    }
}

void TowerLockPopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender == m_mainButton) {
        m_mainButton->setEnabled(false);
        Towers::playSound("se_decide");
        doCallback();
    }
}
