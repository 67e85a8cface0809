#pragma once

#include "shell/widgets/ZVEditBox.h"

enum class AccountMenuEditFieldType { UserName = 0, Password = 1, ConfirmPassword = 2 };

/// One text field of an account form, centred on its position.
class AccountMenuEditField : public engine::Node, public engine::EditBoxDelegate {
public:
    using KeyboardClosedCallback = std::function<void(const int& id)>;

    static inline const engine::Size DEFAULT_SIZE{533, 63};

    /// A zero size is the default one. Only a user-name field takes a placeholder.
    static AccountMenuEditField* create(AccountMenuEditFieldType type, const std::string& placeholder,
                                        const engine::Size& size);
    static AccountMenuEditField* create(AccountMenuEditFieldType type, const engine::Size& size);
    /// Gives an edit box the masking, keyboard and greatest length of that kind of field.
    static void configureInput(ZVEditBox* box, AccountMenuEditFieldType type);

    explicit AccountMenuEditField(const engine::Size& size);
    using Node::init;
    virtual bool init(AccountMenuEditFieldType type) { return init(type, {}); }
    virtual bool init(AccountMenuEditFieldType type, const std::string& placeholder);

    virtual ZVEditBox* getEditBox() const { return m_editBox; }
    virtual void setEditBox(ZVEditBox* box) { m_editBox = box; }
    virtual int getID() const { return m_id; }
    virtual void setID(int id) { m_id = id; }

    const char* getFieldValue() const { return m_editBox->getText().c_str(); }
    void setFieldValue(const char* text) { m_editBox->setText(text); }
    void select() { m_editBox->openKeyboard(); }
    void enableTabToolbar(ZVEditBox* previous, ZVEditBox* next) { m_editBox->enableTabToolbar(previous, next); }
    float getBottomEdgePositionY() const { return getPositionY() + m_verticalOffset; }
    void setKeyboardClosedCallback(KeyboardClosedCallback callback) { m_keyboardClosed = std::move(callback); }
    void textKeyboardClosed();
    /// Runs after each change of the text, and when the return key is pressed in the field.
    void setTextChangedCallback(std::function<void()> callback) { m_textChanged = std::move(callback); }
    void setReturnCallback(std::function<void()> callback) { m_return = std::move(callback); }

    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

private:
    void createAndAddImage(const char* frameName);
    void createAndAddEditBox();
    void createAndAddLabel(const char* placeholder);

    float m_verticalOffset = 0;
    engine::Scale9Sprite* m_background = nullptr;
    ZVEditBox* m_editBox = nullptr;
    KeyboardClosedCallback m_keyboardClosed;
    std::function<void()> m_textChanged;
    std::function<void()> m_return;
    int m_id = 0;
    engine::Size m_size;
};
