/*
 * Adds black text and a callback for the end of an edit to the engine's text field.
 */
#include "shell/widgets/ZVEditBox.h"

using namespace engine;

ZVEditBox* ZVEditBox::create(const Size& size, bool keyboardToolbar) {
    auto* box = createWith<ZVEditBox>(&ZVEditBox::initWithSizeAndBackgroundSprite, size, Scale9Sprite::create(),
                                      keyboardToolbar);
    if (box) {
        box->setFontColor(Color3B::BLACK);
    }
    return box;
}

void ZVEditBox::keyboardDidHide() {
    // The copy lets the callback replace or clear the member while it runs.
    if (const auto callback = keyboardClosedCallback; callback && isEditing()) {
        callback();
    }
    EditBox::keyboardDidHide();
}
