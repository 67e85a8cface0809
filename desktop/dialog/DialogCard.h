#pragma once

#include "desktop/dialog/Dialog.h"
#include "engine/scene/LayerColor.h"

namespace engine {
class Label;
}

namespace desktop {

/// A dialog on screen: a shade that keeps all input from the game, and a parchment card on it.
/// It reports once; whoever shows it then removes it.
class DialogCard : public engine::LayerColor {
public:
    explicit DialogCard(Dialog dialog) : m_dialog(std::move(dialog)) {}

    bool init() override;
    void update(float seconds) override;
    void onKeyPressed(engine::KeyCode code, engine::Event* event) override;
    void onKeyReleased(engine::KeyCode code, engine::Event* event) override;

private:
    /// The parchment of that height with the sections on it, top first, under a room left empty above them.
    engine::Node* makeCard(const std::vector<engine::Node*>& sections, float height, float roomAbove);
    /// The pieces of the card under its title, top first.
    std::vector<engine::Node*> makeSections();
    engine::Node* makeBody() const;
    engine::Node* makeList();
    engine::Node* makeButtons();
    engine::Node* makeRibbon() const;
    void showCountdown();
    void report(const std::function<void(int)>& callback, int choice);

    Dialog m_dialog;
    engine::Handle<engine::Label> m_countdown;
    bool m_reported = false;
};

} // namespace desktop
