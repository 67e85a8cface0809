/*
 * Declares the confirmation popup, which adds a single button and its handler to the shared
 * infinite energy scene.
 */
#pragma once

#include "shopui/popups/InfiniteEnergyPopup.h"

/// The alert that confirms a purchase of infinite energy.
class InfiniteEnergyPuchasedPopup : public InfiniteEnergyPopup {
public:
    static InfiniteEnergyPuchasedPopup* create() { return engine::createObject<InfiniteEnergyPuchasedPopup>(); }
    // Loads the scene from its layout file, whereas create() makes the object alone.
    static InfiniteEnergyPuchasedPopup* createCCB();
    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

private:
    GenericCCBData<ZVControlButton> m_okBtn{this, "m_okBtn"};
};
