#pragma once

#include "shell/ZVLayer.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
} // namespace engine

/// The overlay above everything that shows a spinner and a text while the game waits.
class LoadingLayer : public ZVLayer {
public:
    static LoadingLayer* create(ZVLayerType type) { return createWithType<LoadingLayer>(type); }

    bool init() override;
    bool onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) override { return true; }

    /// While the layer is up already, only its text changes.
    void start(const std::string& text, bool blockTouches, bool hideShade, bool centred);
    void start(bool blockTouches, bool hideShade, bool centred);
    /// Touches stay blocked until the fade has ended.
    void stop();
    void pauseIndicator();
    /// An empty text hides the label.
    void updateLoadingText(const std::string& text);
    bool isActive() const { return m_active; }

private:
    void addSpinner();
    void addLabel();
    void layOut(bool centred);
    /// A text waits on a plate of its own, so that it reads over any screen.
    void fitPlate();

    engine::Node* m_container = nullptr;
    engine::Sprite* m_shade = nullptr;
    engine::Scale9Sprite* m_plate = nullptr;
    engine::Node* m_spinnerBatch = nullptr;
    engine::Sprite* m_spinner = nullptr;
    engine::Label* m_label = nullptr;
    bool m_active = false;
    bool m_spinning = false;
};
