/*
 * Runs an empty scene inside a session, to which tests add buttons and count their presses.
 */
#pragma once

#include "desktop/dialog/DialogParts.h"
#include "drive/Session.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

/// A session without the game, on an empty scene.
class EmptyStage : public testing::Test {
protected:
    EmptyStage() { engine::Director::getInstance()->runWithScene(m_scene); }

    /// Counts its presses.
    engine::ControlButton* addButton(const std::string& text, engine::Vec2 position, int& presses, float width = 220) {
        engine::ControlButton* button = desktop::parts::button({text}, width);
        button->setPosition(position);
        // The handler keeps a reference, so the counter must outlive the button.
        button->addHandler([&presses](engine::Ref*, engine::ControlEvent) { ++presses; });
        m_scene->addChild(button);
        return button;
    }

    // Declared before the scene, so it is constructed first and destroyed last.
    drive::Session m_session;
    engine::Handle<engine::Scene> m_scene = engine::Scene::create();
};
