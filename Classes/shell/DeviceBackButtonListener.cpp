#include "shell/DeviceBackButtonListener.h"

#include "engine/Engine.h"
#include "shell/AndroidUtil.h"

#include <utility>

using namespace engine;

namespace {

/// After every listener of the scene.
constexpr int PRIORITY = 100;

} // namespace

DeviceBackButtonListener::DeviceBackButtonListener() {
    removeListener();
    s_keyListener = KeyListener::create();
    s_keyListener->onKeyReleased = &onKeyReleased;
    Node::getEventDispatcher()->addListenerWithFixedPriority(s_keyListener, PRIORITY);
}

DeviceBackButtonListener::~DeviceBackButtonListener() {
    removeListener();
}

void DeviceBackButtonListener::removeListener() {
    Node::getEventDispatcher()->removeListener(std::exchange(s_keyListener, nullptr));
}

void DeviceBackButtonListener::onKeyReleased(KeyCode key, Event* event) {
    if (key == KeyCode::Back) {
        event->stopPropagation();
        showExitConfirmation();
    }
}

void DeviceBackButtonListener::showExitConfirmation() {
    AndroidUtil::callActivity("showExitDialog", "Exit Game", "Would you like to exit?", "Exit", "Cancel");
}

void DeviceBackButtonListener::enable() {
    if (s_keyListener) {
        s_keyListener->setEnabled(true);
    }
}

void DeviceBackButtonListener::disable() {
    if (s_keyListener) {
        s_keyListener->setEnabled(false);
    }
}
