/*
 * Declares a title screen layer with tagged buttons, an account panel that can be shown and
 * closed, and its own start, resume, suspend and audio steps. Instances come from create(), which
 * passes the layer type on to the base's createWithType().
 */
#pragma once

#include "engine/ui/ControlEvent.h"
#include "shell/ZVLayer.h"
#include "shell/widgets/ButtonGroup.h"

/// The developers' title screen. To switch it on, give it a ScreenRegistration and push its type.
class TitleLayer : public ZVLayer {
public:
    static TitleLayer* create(ZVLayerType type) { return createWithType<TitleLayer>(type); }

    bool init() override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event);
    void showAccountInfo();
    void closeAccountInfo();

protected:
    void doLayerStart() override;
    void doLayerResume() override;
    void doLayerSuspend() override;
    void doResumeAudio() override;

private:
    // buttonPressed() gets just the sender and the event, so the values must stay distinct for a
    // tag to tell one button from another.
    enum Tag { ACCOUNT_PANEL_TAG = 0, START_TAG = 16, ACCOUNT_TAG = 17, WORK_TAG = 19, DEBUG_TAG = 137 };

    void addBackdrop();
    void addVersion();
    void addButtons();
    ZVControlButton* addButton(engine::Node* title, const std::string& frame, Tag tag);
    static void startGame();

    ButtonGroup m_buttons;
};
