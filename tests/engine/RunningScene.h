/*
 * Keeps a scene running for the length of a test and steps it by frames of a fixed length, so
 * timing does not depend on the machine.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/Host.h"
#include "tests/engine/ContentFolder.h"

/// An empty running scene, and a log in which callbacks leave a mark.
class RunningScene : public ContentFolder {
protected:
    static constexpr float FRAME = 1.f / 60;

    RunningScene() { engine::Director::getInstance()->runWithScene(m_scene); }
    ~RunningScene() override {
        // One more frame runs while m_log still exists, since callbacks made by mark() write to
        // this object.
        engine::Director::getInstance()->runWithScene(nullptr);
        step();
    }

    static void step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            engine::host::step(FRAME);
        }
    }

    engine::Node* addNode(engine::Node* parent = nullptr, int z = 0) {
        engine::Node* node = engine::Node::create();
        (parent ? parent : m_scene.get())->addChild(node, z);
        return node;
    }

    engine::CallFunc* mark(const std::string& text) {
        return engine::CallFunc::create([this, text] { m_log += text; });
    }

    // Empties the log as it reads it, so each check sees only the marks made since the last one.
    std::string takeLog() { return std::exchange(m_log, {}); }

    engine::Handle<engine::Scene> m_scene = engine::Scene::create();
    std::string m_log;
};
