/*
 * Declares the felt node of the battle, which can fade in and out after a delay and hands out its
 * background sprite. createCCB goes through the scene file, whereas create names none.
 */
#pragma once

#include "engine/scene/Sprite.h"
#include "shell/scenes/GenericCCB.h"

#include <functional>

/// The cloth under the whole battle, in the loaded skin.
class BackgroundFelt : public engine::Node, public GenericCCB {
public:
    static BackgroundFelt* createCCB();
    static BackgroundFelt* create() { return engine::createObject<BackgroundFelt>(); }
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override;

    void doOpen(float delay, std::function<void()> completion = {});
    void doClose(float delay, std::function<void()> completion = {});
    GenericCCBData<engine::Sprite> getBackgroundData() const { return m_background; }

private:
    GenericCCBData<engine::Sprite> m_background{this, "m_background"};
};
