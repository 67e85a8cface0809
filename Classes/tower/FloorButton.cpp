/*
 * Draws a chest with its lock, glow and text, and passes button events to the callback while it is
 * unlocked.
 */
#include "tower/FloorButton.h"

#include "shell/ZVApp.h"
#include "shell/effects/ZVShaders.h"
#include "shell/scenes/GenericCCBLoader.h"

using namespace engine;

FloorButton* FloorButton::createCCB() {
    FloorButton* button = loadScene<FloorButton>("FloorButton.ccbi");
    if (button) {
        button->setScale(ZVApp::designScalar());
    }
    return button;
}

void FloorButton::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    // The button is just an invisible touch area over the chest sprite.
    m_chestButton->setOpacity(0);
    m_chestButton->finalize();
    setSelected(false);
}

void FloorButton::setupChest(const std::string& chest, const std::string& text, int id, bool locked,
                             const TapCallback& onTap) {
    m_id = id;
    m_onTap = onTap;
    m_label->setString(text);
    setLockState(locked);
    m_chest->setSpriteFrame(chest + ".png");
    m_highlight->setSpriteFrame(chest + "_glow.png");
}

void FloorButton::setLockState(bool locked) {
    m_locked = locked;
    m_lock->setVisible(locked);
    m_chestButton->setIgnoringTouches(locked);
    // Null takes the grey look off again.
    m_chest->setGLProgramState(locked ? ZVShaders::getGLProgramState(ZVShaders::GRAYSCALE) : nullptr);
}

void FloorButton::buttonPressed(Ref* sender, ControlEvent event) {
    // Checked here as well as through setIgnoringTouches, because setLocked changes the flag
    // without touching the button.
    if (sender == m_chestButton && !m_locked && m_onTap) {
        m_onTap(this, event);
    }
}
