/*
 * Runs a one-line text field on top of the button. A tap raises the button's event, whose handler
 * attaches the box to the text input, and typed text, deletions and the return key then come back
 * as calls on the box. Typing goes through edit, which stores the text and tells the delegate,
 * while setText stores it silently. Both end in showText, which rebuilds the labels and the caret
 * from the stored text, the input flag and the editing flag.
 */
#include "engine/ui/EditBox.h"

#include "engine/scene/LayerColor.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr float PADDING = 12;
constexpr float CARET_WIDTH = 2;
constexpr float BLINK_SECONDS = 0.5f;
constexpr char32_t MASK = U'\u2022';
constexpr char32_t DELETE_CODE = 0x7F;

} // namespace

EditBox* EditBox::create(const Size& size, Scale9Sprite* background) {
    return createWith<EditBox>(&EditBox::initWithSizeAndBackgroundSprite, size, background, false);
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* background, bool) {
    if (!initWithBackgroundSprite(background)) {
        return false;
    }
    m_textLabel = Label::create();
    m_placeholderLabel = Label::create();
    m_caret = LayerColor::create(Color4B::WHITE);
    for (Label* label : {m_textLabel.get(), m_placeholderLabel.get()}) {
        label->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
        addChild(label);
    }
    addChild(m_caret);
    setPlaceholderFontColor(Color3B::GRAY);
    setZoomOnTouchDown(false);
    setPreferredSize(size);
    // Uses the default event, TouchUpInside, so a press that is dragged off the box opens nothing.
    // It sits among the ordinary handlers: removeAllHandlers removes it too, and taps then no
    // longer open the keyboard.
    addHandler([this](Ref*, ControlEvent) { openKeyboard(); });
    return true;
}

void EditBox::setText(const std::string& text) {
    m_text = text;
    showText();
}

void EditBox::setPlaceHolder(const std::string& text) {
    m_placeholderLabel->setString(text);
}

void EditBox::setFont(const std::string& fontFile, int size) {
    m_textLabel->setTTFConfig({fontFile, size});
    if (!m_hasPlaceholderFont) {
        m_placeholderLabel->setTTFConfig({fontFile, size});
    }
    showText();
}

void EditBox::setFontColor(const Color3B& color) {
    m_textLabel->setLetterColor(color);
    m_caret->setColor(color);
}

void EditBox::setPlaceholderFont(const std::string& fontFile, int size) {
    // If the font is not accepted the flag stays false, and setFont goes on setting the
    // placeholder's font as well.
    m_hasPlaceholderFont = m_placeholderLabel->setTTFConfig({fontFile, size});
}

void EditBox::setInputFlag(InputFlag flag) {
    m_inputFlag = flag;
    showText();
}

void EditBox::setContentSize(const Size& size) {
    ControlButton::setContentSize(size);
    // A size set before the labels exist is only stored, since showText would use null labels.
    if (m_textLabel) {
        showText();
    }
}

void EditBox::showText() {
    const Size box = getContentSize();
    // Padding is taken off both sides: a box 300 wide leaves 276 for the text.
    const float room = box.width - 2 * PADDING;
    std::u32string shown = Utf8::decode(m_text);
    if (m_inputFlag == InputFlag::Password) {
        // One mask character stands for each decoded character, so the hidden text keeps its
        // length.
        shown.assign(shown.size(), MASK);
    }
    // A text that is too long shows its end, where the typing goes on.
    m_textLabel->setString(Utf8::encode(shown));
    // Drops one decoded character at a time from the front of the shown copy; m_text stays whole.
    // The test for empty ends the loop when the box is too narrow for even one character.
    while (!shown.empty() && m_textLabel->getContentSize().width > room) {
        m_textLabel->setString(Utf8::encode(shown.erase(0, 1)));
    }
    m_textLabel->setPosition(PADDING, box.height / 2);
    m_placeholderLabel->setPosition(PADDING, box.height / 2);
    m_placeholderLabel->setFitSize({room, 0});
    m_placeholderLabel->setVisible(m_text.empty());

    const float height = m_textLabel->getLineHeight();
    m_caret->setContentSize({CARET_WIDTH, height});
    // The caret stands right after the visible part of the text and is centred by its height: a
    // line of 20 in a box of 40 puts it at y 10.
    m_caret->setPosition(PADDING + m_textLabel->getContentSize().width, (box.height - height) / 2);
    m_caret->setVisible(m_editing);
}

void EditBox::blink(float) {
    m_caret->setVisible(!m_caret->isVisible());
}

void EditBox::enableTabToolbar(EditBox* previous, EditBox* next) {
    m_previous = previous;
    m_next = next;
}

void EditBox::focusPrevious() {
    if (m_previous) {
        m_previous->openKeyboard();
    }
}

void EditBox::focusNext() {
    if (m_next) {
        m_next->openKeyboard();
    }
}

void EditBox::openKeyboard() {
    // A tap on the box that already has the keyboard stops here, so the delegate is not told of a
    // second beginning.
    if (TextInput::current() == this || !m_enabled) {
        return;
    }
    TextInput::attach(this);
    m_editing = true;
    keyboardWillShow();
    schedule(&EditBox::blink, BLINK_SECONDS);
    showText();
    if (m_delegate) {
        m_delegate->editBoxEditingDidBegin(this);
    }
}

void EditBox::insertText(std::string_view utf8) {
    std::u32string characters = Utf8::decode(m_text);
    for (const char32_t code : Utf8::decode(utf8)) {
        // The limit counts decoded characters, not bytes, and cuts the input instead of refusing
        // it: with a limit of 5, "defg" typed after "abc" gives "abcde".
        const bool hasRoom = m_maxLength <= 0 || std::ssize(characters) < m_maxLength;
        if (hasRoom && code >= U' ' && code != DELETE_CODE) {
            characters += code;
        }
    }
    // The loop has already dropped the tab as a control character. Only a tab on its own moves the
    // focus; one inside a longer text just disappears.
    if (utf8 == "\t") {
        focusNext();
    } else {
        edit(characters);
    }
}

void EditBox::deleteBackward() {
    const std::u32string characters = Utf8::decode(m_text);
    // For an empty text size() - 1 wraps to the largest value, substr returns an empty string, and
    // edit sees no change.
    edit(characters.substr(0, characters.size() - 1));
}

void EditBox::edit(std::u32string_view characters) {
    const std::string text = Utf8::encode(characters);
    // Input that was filtered out completely, or met a full box, ends here without a call to the
    // delegate.
    if (text == m_text) {
        return;
    }
    setText(text);
    if (m_delegate) {
        // The delegate is handed the local copy, so it can call setText without altering the
        // string it is reading.
        m_delegate->editBoxTextChanged(this, text);
    }
}

void EditBox::submitText() {
    if (m_delegate) {
        m_delegate->editBoxReturn(this);
    }
}

void EditBox::textInputEnded() {
    const Handle<EditBox> alive = this;
    keyboardWillHide();
    if (m_delegate) {
        m_delegate->editBoxEditingDidEnd(this);
    }
    keyboardDidHide();
}

void EditBox::keyboardDidHide() {
    // A callback on the way here may have opened the keyboard again.
    m_editing = TextInput::current() == this;
    // The caret goes on blinking if the box has the keyboard again.
    if (!m_editing) {
        unschedule(&EditBox::blink);
    }
    showText();
}

void EditBox::setEnabled(bool enabled) {
    ControlButton::setEnabled(enabled);
    if (!enabled) {
        closeKeyboard();
    }
}

bool EditBox::onTouchBegan(Touch* touch, Event* event) {
    // Scrolling the page with the wheel leaves the typing where it is.
    if (touch->isFromWheel()) {
        return false;
    }
    if (ControlButton::onTouchBegan(touch, event)) {
        return true;
    }
    // A touch the button refuses counts as a tap elsewhere. It ends the typing and is not claimed.
    closeKeyboard();
    return false;
}

void EditBox::onExit() {
    // The owner may be on its way out too, so it is not called back.
    m_editing = false;
    EditBoxDelegate* const delegate = std::exchange(m_delegate, nullptr);
    closeKeyboard();
    // Put back so that a box that enters a scene again still reports to its delegate.
    m_delegate = delegate;
    ControlButton::onExit();
}

} // namespace engine
