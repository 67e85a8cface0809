#include "shell/DeviceBackButtonListener.h"

#include "engine/Engine.h"
#include "shell/AndroidUtil.h"

#include <utility>

using namespace engine;

namespace {

/// After every listener of the scene.
constexpr int PRIORITY = 100;

/// Whether the back key went down while the listener listened. A release alone, of a press that a story or a lesson
/// took while the listener was off, asks nothing.
bool g_backPressed = false;

} // namespace

DeviceBackButtonListener::DeviceBackButtonListener() {
    removeListener();
    s_keyListener = KeyListener::create();
    s_keyListener->onKeyPressed = [](KeyCode key, Event*) {
        if (key == KeyCode::Back)
            g_backPressed = true;
    };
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
    if (key == KeyCode::Back && std::exchange(g_backPressed, false)) {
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
