/*
 * Builds a message box in code from a label, a button and a stretched background, and passes a
 * press of the button to the caller's callback. Nothing here removes the box after a press, so
 * that is left to the callback.
 */
#include "shell/popups/ErrorMessage.h"

#include "account/screens/AccountMenuButton.h"
#include "engine/Engine.h"

#include <cstdio>

using namespace engine;

namespace {

constexpr float FONT_SIZE = 30;
constexpr float LABEL_Y = 10;
constexpr float BUTTON_DROP = 130;
constexpr Size BOX_SIZE(400, 300);
// The palette's red.
constexpr Color3B MESSAGE_COLOR(0xe0, 0x39, 0x2f);

} // namespace

ErrorMessage* ErrorMessage::create(const std::string& message, std::function<void()> callback) {
    auto* box = autoreleased<ErrorMessage>(std::move(callback));
    return box->init(message) ? box : nullptr;
}

bool ErrorMessage::init(const std::string& message) {
    Label* label = Label::createWithTTF(message, "Zerudar-Bold.ttf", FONT_SIZE);
    AccountMenuButton* button = AccountMenuButton::create("OK", [this] { buttonPressed(); });
    Scale9Sprite* box = Scale9Sprite::create("textures/mock/account/btn_info.png");
    // Tested before anything is added, so a failure leaves no half-built box, and create then
    // returns null.
    if (!label || !button || !box) {
        return false;
    }
    label->setPositionY(LABEL_Y);
    label->setColor(MESSAGE_COLOR);
    addChild(label, 1);

    const Size buttonSize = button->getBoundingBox().size;
    button->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
    // With the anchor at the bottom, y places the lower edge: a button 60 high gets 30 - 130 =
    // -100.
    button->setPosition(buttonSize.width / 2, buttonSize.height / 2 - BUTTON_DROP);
    addChild(button, 1);

    box->setContentSize(BOX_SIZE);
    // Added last but drawn behind the label and the button, as its order is 0 against their 1.
    addChild(box, 0);
    return true;
}

void ErrorMessage::buttonPressed() {
    std::puts("BUTTON PRESSED");
    // An empty callback is allowed; calling one unchecked would throw.
    if (m_callback) {
        m_callback();
    }
}
