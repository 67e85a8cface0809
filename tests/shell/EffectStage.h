/*
 * Gives effect tests a scene of their own to place nodes in, and reads the result back as pixels
 * of a drawn frame.
 */
#pragma once

#include "drive/Session.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

/// Engine, host and content without the game, on an empty black scene.
class EffectStage : public testing::Test {
protected:
    explicit EffectStage(drive::SessionOptions options = {}) : m_session(std::move(options)) {
        engine::Director::getInstance()->runWithScene(m_scene);
    }

    template <class T>
    T* add(T* node, engine::Vec2 position = {}) {
        node->setPosition(position);
        m_scene->addChild(node);
        return node;
    }

    /// Draws a frame.
    engine::Color3B colorAt(int x, int y) {
        const engine::Image picture = m_session.picture();
        // Pictures are stored from the top row down while y counts from the bottom, so y = 0 reads
        // the last row.
        const int index = (picture.getHeight() - 1 - y) * picture.getWidth() + x;
        const auto pixel = picture.getPixels().subspan(index * engine::Image::BYTES_PER_PIXEL);
        return {pixel[0], pixel[1], pixel[2]};
    }

    // Declared before the scene, so it is built first and outlives it.
    drive::Session m_session;
    engine::Handle<engine::Scene> m_scene = engine::Scene::create();
};
