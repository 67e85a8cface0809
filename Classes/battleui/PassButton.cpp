#include "battleui/PassButton.h"

#include "battleui/SidebarUI.h"
#include "shell/ZVApp.h"

using namespace engine;

namespace {

constexpr Color3B DISABLED_COLOR(100, 100, 100);
constexpr Vec2 TITLE_ANCHOR(0.46f, 0.4f);

} // namespace

PassButton::PassButton(Source owner, SidebarUI* bar) : m_button(bar->getPassButton()), m_owner(owner) {
    m_button->finalize();
    m_button->setBackgroundColorForState(DISABLED_COLOR, ControlState::Disabled);
    m_button->setTitleBMFontForState("textures/font_zerudar_28.fnt");
    m_button->setTitleColorForState(Color3B::BLACK);
    m_button->setTitleForState(ZVApp::stringForKey("btn_pass"));
    m_button->setLabelAnchorPoint(TITLE_ANCHOR);
    bar->passCallback = [this] { buttonPressed(); };
}

void PassButton::setLocked(bool locked) {
    if (locked != m_locked) {
        m_locked = locked;
        m_button->setEnabled(!locked);
    }
}

void PassButton::buttonPressed() {
    if (pressedCallback) {
        pressedCallback(m_owner);
    }
}
