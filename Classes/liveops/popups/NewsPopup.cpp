/*
 * Shows the news placement as soon as the popup's nodes are loaded, and closes it when the Back
 * key is released.
 */
#include "liveops/popups/NewsPopup.h"

#include "engine/Engine.h"
#include "shell/popups/PopupFactory.h"

using namespace engine;

namespace {
const PopupRegistration registration(Popup::Type::News, &NewsPopup::createCCB);
}

void NewsPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    showContent(PlacementAppLoadNews);
    KeyListener* listener = KeyListener::create();
    listener->onKeyReleased = std::bind_front(&NewsPopup::onKeyReleased, this);
    getEventDispatcher()->addListener(listener, this);
}

void NewsPopup::onKeyReleased(KeyCode code, Event* event) {
    if (code == KeyCode::Back) {
        // Stops the key here, so that it does not also act on what lies beneath the popup.
        event->stopPropagation();
        doCallback();
    }
}
