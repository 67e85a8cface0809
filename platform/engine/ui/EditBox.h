#pragma once

#include "engine/input/TextInput.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    virtual void editBoxReturn(EditBox*) {}
};

/// A one-line text field. A tap gives it the keyboard, which it keeps until return, a tap elsewhere, or until it is
/// disabled or leaves the scene.
class EditBox : public ControlButton, public TextInputClient {
public:
    enum class InputFlag { Password = 0, Sensitive = 1 };
    /// Hints for an on-screen keyboard; a real one types the same in all of them.
    enum class InputMode { Any = 0, EmailAddress = 1, SingleLine = 6, UserName = 7 };
    enum class ReturnType { Default = 0, Done = 1, Send = 2, Search = 3, Go = 4 };

    static EditBox* create(const Size& size, Scale9Sprite* background);
    /// `keyboardToolbar` is a hint for an on-screen keyboard.
    bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* background, bool keyboardToolbar = false);

    const std::string& getText() const { return m_text; }
    /// Does not tell the delegate.
    void setText(const std::string& text);
    const std::string& getPlaceHolder() const { return m_placeholderLabel->getString(); }
    void setPlaceHolder(const std::string& text);
    /// Also the placeholder's font, until that is set.
    void setFont(const std::string& fontFile, int size);
    void setFontColor(const Color3B& color);
    void setPlaceholderFont(const std::string& fontFile, int size);
    void setPlaceholderFontColor(const Color3B& color) { m_placeholderLabel->setLetterColor(color); }
    /// In characters; 0 or less is no limit.
    void setMaxLength(int length) { m_maxLength = length; }
    int getMaxLength() const { return m_maxLength; }
    void setInputFlag(InputFlag flag);
    void setInputMode(InputMode mode) { m_inputMode = mode; }
    InputMode getInputMode() const { return m_inputMode; }
    void setReturnType(ReturnType type) { m_returnType = type; }
    ReturnType getReturnType() const { return m_returnType; }
    /// Not kept alive.
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }

    /// The boxes before and after this one in its form; either may be null. A typed tab goes to the next.
    void enableTabToolbar(EditBox* previous, EditBox* next);
    void focusPrevious();
    void focusNext();
    void openKeyboard();
    void closeKeyboard() { TextInput::detach(this); }
    bool isEditing() const { return m_editing; }

    virtual void keyboardWillShow() {}
    virtual void keyboardWillHide() {}
    /// Leaves the editing state.
    virtual void keyboardDidHide();

    void insertText(std::string_view utf8) override;
    void deleteBackward() override;
    void submitText() override;
    void textInputEnded() override;

    void setContentSize(const Size& size) override;
    void setEnabled(bool enabled) override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onExit() override;

private:
    void edit(std::u32string_view characters);
    void showText();
    void blink(float seconds);

    std::string m_text;
    Handle<Label> m_textLabel;
    Handle<Label> m_placeholderLabel;
    Handle<Node> m_caret;
    EditBoxDelegate* m_delegate = nullptr;
    WeakHandle<EditBox> m_previous;
    WeakHandle<EditBox> m_next;
    InputFlag m_inputFlag = InputFlag::Sensitive;
    InputMode m_inputMode = InputMode::Any;
    ReturnType m_returnType = ReturnType::Default;
    int m_maxLength = 0;
    bool m_hasPlaceholderFont = false;
    bool m_editing = false;
};

} // namespace engine
