#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/popups/PopupCallable.h"
#include "shell/widgets/ZVControlButton.h"

#include <functional>

class AccountMenuEditField;
class LayerBlocker;

/// The base of the account forms: a modal panel with a title, up to three fields, a message, and done and close
/// buttons. It lays itself out for an origin at the window's.
class AccountMenu : public engine::Node, public PopupCallable {
public:
    enum class DisplayField { UserName = 0, Password = 1, ConfirmPassword = 2 };
    using Callback = std::function<void(bool)>;

    /// The tag under which an owner attaches a form.
    static constexpr int FORM_TAG = 0;
    static inline const engine::Vec2 TITLE_ANCHOR{0.5f, 0.4f};

    AccountMenu(Callback callback, const std::string& title, const std::string& doneTitle);

    virtual void setBackButtonEnabled(bool enabled) { m_closeButton->setVisible(enabled); }
    /// Empties the fields. An owner that keeps a form calls it at each showing.
    virtual void setDefaultFields();
    virtual void doneButtonPressed(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {}
    virtual void backButtonPressed(engine::Ref* sender, engine::ControlEvent event);
    virtual void showErrorMessage(std::string text);
    virtual void errorMessageClose() { removeChildByTag(FORM_TAG); }

    /// The frame's top edge stays where it is.
    void updateBG(const char* spriteFrameName);
    void anchorErrorMessageTo(const DisplayField& field);

    void onEnterTransitionDidFinish() override;

protected:
    static constexpr const char* PASSWORD_HINT = "Password must be at least 6 characters long.";
    static constexpr float BUTTON_FONT_SIZE = 28;
    static constexpr float FIRST_FIELD_HEIGHT_SHARE = 0.8f;
    /// Of a field's height: the gap that sets the passwords apart from the name.
    static constexpr float GROUP_GAP_SHARE = 1.0f / 3;

    static engine::Label* createText(const std::string& text, float fontSize, const engine::Vec2& anchor);
    static ZVControlButton* createButton(const char* frameName, const std::string& title);
    /// Creates that field at a height on the frame. The tab key leads to it from the field before.
    AccountMenuEditField* addField(DisplayField field, float y, const std::string& placeholder = {});
    /// Shows the standing hint under a field, and gives the keyboard to the first field at each showing.
    void startEntry(DisplayField hintField);
    /// The password rule, in a quiet colour while the password is short and a good one once it is long enough. The
    /// failures of a done press replace it in red.
    void showStandingHint();
    void report(bool result) const;
    const engine::Size& getFrameSize() const { return m_frame->getContentSize(); }

    ZVControlButton* m_doneButton = nullptr;
    ZVControlButton* m_closeButton = nullptr;
    engine::Label* m_titleLabel = nullptr;
    engine::Handle<engine::Label> m_errorLabel;
    AccountMenuEditField* m_userNameField = nullptr;
    AccountMenuEditField* m_passwordField = nullptr;
    AccountMenuEditField* m_confirmField = nullptr;
    Callback m_callback;
    engine::Sprite* m_header = nullptr;
    engine::Sprite* m_frame = nullptr;
    LayerBlocker* m_backdrop = nullptr;

private:
    void buildPanel(const std::string& title);
    void buildButtons(const std::string& doneTitle);
    void buildErrorLabel();
    void placeCloseButton();
    void refreshStandingHint();
    /// Return in a field goes on to the next field, and from the last one presses the done button.
    void fieldReturned(DisplayField field);
    AccountMenuEditField* getField(DisplayField field) const;

    bool m_selectsFirstField = false;
    bool m_showingStandingHint = false;
};
