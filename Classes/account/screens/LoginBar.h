#pragma once

#include "shell/scenes/GenericCCB.h"

#include <map>

/// The strip of two or three text buttons at the foot of the landing page. A press disables them all until the owner
/// enables them again.
class LoginBar : public engine::Node, public GenericCCB {
public:
    struct Choice {
        std::string title;
        std::function<void()> callback;
        bool withArrow = false;
    };

    static LoginBar* createCCB();

    void initWith2Buttons(const Choice& left, const Choice& right);
    void initWith3Buttons(const Choice& left, const Choice& middle, const Choice& right);
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void setButtonsEnabled(bool enabled);

private:
    enum Tag { LEFT_TAG = 16, MIDDLE_TAG = 17, RIGHT_TAG = 18 };

    void addChoice(engine::Node* slot, float fontSize, const Choice& choice, int tag);
    ZVControlButton* createButton(engine::Node* parent, float fontSize, const std::string& title, int tag,
                                  bool withArrow);

    GenericCCBData<engine::Node> m_node0{this, "m_node0"};
    GenericCCBData<engine::Node> m_node1{this, "m_node1"};
    GenericCCBData<engine::Node> m_node2{this, "m_node2"};
    std::vector<ZVControlButton*> m_buttons;
    std::map<int, std::function<void()>> m_callbacks;
};
