#include "battleui/PassButton.h"

#include "battleui/SidebarUI.h"
#include "shell/ZVApp.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Color3B DISABLED_COLOR(100, 100, 100);
constexpr Vec2 TITLE_ANCHOR(0.46f, 0.4f);
/// The share of the button's width that its title may take, clear of the frame and off-centre by its anchor.
constexpr float TITLE_ROOM = 0.64f;
constexpr float TITLE_SIZE = 28;
/// On screen, where the side bar stands at the design scale: smaller on a short screen.
constexpr float SMALLEST_TITLE_SIZE = 20;

/// The title's font is set at one size, wider than some faces that the side bar's scene gives the button.
void fitTitle(ZVControlButton* button) {
    Node* title = button->getTitleLabel();
    const float width = title ? title->getContentSize().width : 0;
    const float room = button->getContentSize().width * TITLE_ROOM;
    if (width > room) {
        const float smallest = std::min(1.f, SMALLEST_TITLE_SIZE / (TITLE_SIZE * ZVApp::designScalar()));
        title->setScale(std::max(room / width, smallest));
    }
}

} // namespace

PassButton::PassButton(Source owner, SidebarUI* bar) : m_button(bar->getPassButton()), m_owner(owner) {
    m_button->finalize();
    m_button->setBackgroundColorForState(DISABLED_COLOR, ControlState::Disabled);
    m_button->setTitleBMFontForState("textures/font_zerudar_28.fnt");
    m_button->setTitleColorForState(Color3B::BLACK);
    m_button->setTitleForState(ZVApp::stringForKey("btn_pass"));
    m_button->setLabelAnchorPoint(TITLE_ANCHOR);
    fitTitle(m_button);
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
