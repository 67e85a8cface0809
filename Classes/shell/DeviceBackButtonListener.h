#pragma once

#include "engine/input/Event.h"
#include "engine/input/EventListener.h"

/// Turns a back key that nothing in the scene has taken into the question whether to exit.
class DeviceBackButtonListener : public engine::Ref {
public:
    /// Replaces the listener of an earlier instance.
    DeviceBackButtonListener();
    ~DeviceBackButtonListener() override;

    void initWithScene(engine::Node* /*scene*/) {}

    static void onKeyReleased(engine::KeyCode key, engine::Event* event);
    /// The host owns the dialog, and the exit.
    static void showExitConfirmation();
    static void enable();
    static void disable();

private:
    static void removeListener();

    /// Held by the event dispatcher.
    static inline engine::KeyListener* s_keyListener = nullptr;
};
