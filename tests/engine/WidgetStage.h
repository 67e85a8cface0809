/*
 * Gives widget tests a running scene, touches at chosen points and a font whose even character
 * widths make text sizes easy to predict.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/Host.h"
#include "tests/engine/ContentFolder.h"

/// A running scene, a finger, and a small content folder: "white.png" of 64 x 64 pixels, and "mono.fnt", whose
/// characters are 10 wide and 20 high, with "AV" kerned by -3.
class WidgetStage : public ContentFolder {
protected:
    WidgetStage() {
        engine::Director::getInstance()->runWithScene(m_scene);
        engine::Image(64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255), true).savePNG(root() + "white.png");
        std::string font = "common lineHeight=20\npage id=0 file=\"white.png\"\nchars count=224\n";
        // Codes 32 to 255 are 224 characters, the count stated in the line above. All use the same
        // cut of the white picture.
        for (int code = ' '; code < 256; ++code) {
            font += "char id=" + std::to_string(code) + " x=0 y=0 width=8 height=16 xadvance=10 page=0\n";
        }
        put("mono.fnt", font + "kerning first=65 second=86 amount=-3\n");
    }
    // Takes the scene down while the content folder of the base class still exists.
    ~WidgetStage() override { engine::Director::getInstance()->runWithScene(nullptr); }

    template <class T>
    T* show(T* node, engine::Vec2 position = {}) {
        node->setPosition(position);
        m_scene->addChild(node);
        return node;
    }

    static void play(float seconds) {
        // Rounded, so that a product just below a whole number does not lose a frame: 0.1 seconds
        // are 6 frames.
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            engine::host::step(1.0f / 60);
        }
    }

    static void press(engine::Vec2 point) { engine::host::touch(engine::TouchPhase::Began, point); }
    static void move(engine::Vec2 point) { engine::host::touch(engine::TouchPhase::Moved, point); }
    static void lift(engine::Vec2 point) { engine::host::touch(engine::TouchPhase::Ended, point); }
    // No frame passes between the two touches.
    static void tap(engine::Vec2 point) {
        press(point);
        lift(point);
    }

    engine::Handle<engine::Scene> m_scene = engine::Scene::create();
};
