#pragma once

#include "engine/scene/Layer.h"
#include "shell/popups/PopupCallable.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class ZVControlButton;

/// The developers' overlay of debug buttons. This build gives it no buttons and no texts: what is
/// left is the kit for making and arranging them.
class DebugLayer : public engine::Layer, public PopupCallable {
public:
    enum class Buttons : int { Toggle = 0 };

    struct ButtonLook {
        std::string title;
        /// A bitmap font.
        std::string font;
        engine::Color3B color;
        engine::Size margin;
    };

    static constexpr float HORIZONTAL_BUTTON_GAP = 20;
    static constexpr float VERTICAL_BUTTON_GAP = 20;
    static constexpr float SLIM_VERTICAL_BUTTON_GAP = 8;
    static constexpr float HORIZONTAL_EDGE_MARGIN = 10;
    static const std::vector<std::vector<std::string>> SONGS;

    static DebugLayer* create() { return engine::createObject<DebugLayer>(); }

    static ZVControlButton* CREATE_BUTTON(const ButtonLook& look, engine::Vec2 position);
    static ZVControlButton* CREATE_SIMILAR_BUTTON_UNDER(const engine::Node* reference, const ButtonLook& look);
    static ZVControlButton* CREATE_SIMILAR_BUTTON_ABOVE(const engine::Node* reference, const ButtonLook& look);
    /// Lays the nodes out in a row about the screen's centre line, below the anchor if there is one.
    static void ARRANGE_STUFF(const engine::Node* anchor, const std::vector<engine::Node*>& nodes,
                              float gap = HORIZONTAL_BUTTON_GAP);
    static void setButtonToMaxLabelSize(ZVControlButton* button, float margin);

    void toggleVisibility();
    void nextPage();
    void prevPage();
    void popupClosed(int /*result*/) { m_popupOpen = false; }
    void getAnotherSong();

    void setIWINCallback(const std::function<void()>& /*callback*/) {}
    void setNeenerNeenerIBeatYouCallback(const std::function<void()>& /*callback*/) {}
    void initDebugButtons() {}
    void invalidateCallbacks() {}
    void updateDebugButtons() {}
    void toggleButtonInterface(bool /*enabled*/) {}
    bool matchesButton(engine::Ref* /*sender*/, Buttons /*button*/) const { return false; }
    void buttonPressed(engine::Ref* /*sender*/) {}
    void updateStats() {}
    void toggleDebugText() {}
    void printText(const std::string& /*text*/) {}
    void printSecondaryText(const std::string& /*text*/) {}
    void printBattleText(const std::string& /*text*/) {}
    void printCardManagerText(const std::string& /*text*/) {}
    void clearPrimaryText() {}
    void clearSecondaryText() {}
    void clearCardManagerText() {}
    void clearBattleText() {}

private:
    std::map<Buttons, ZVControlButton*> m_buttons;
    /// These fade together.
    std::vector<engine::Node*> m_overlayNodes;
    bool m_overlayShown = false;
    int m_page = 0;
    bool m_popupOpen = false;
    std::vector<std::string> m_songLines;
    std::vector<std::string> m_songWords;
    int m_lastSong = -1;
};
