#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"

/// The round badge with a count that sits on buttons and tabs.
class NotificationBubble : public engine::Node, public GenericCCB {
public:
    /// What a count of 0 looks like.
    enum class EmptyBehavior { Hide = 0, Gray = 1, Show = 2 };
    enum class DisplayMode { None = 0, Red = 1, White = 2 };
    enum class DisplaySize { None = 0, Small = 1, Large = 2 };

    static NotificationBubble* createCCB();

    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void setAmount(int amount);
    /// -1 until one is set.
    int getAmount() const { return m_amount; }
    /// A higher count shows as the limit and a "+".
    void setUpperLimit(int limit);
    int getUpperLimit() const { return m_upperLimit; }
    void setEmptyBehavior(EmptyBehavior behavior);

    void setDisplayMode(DisplayMode mode);
    void overrideDisplayMode(DisplayMode mode);
    /// Without an override the size follows the length of the text.
    void overrideDisplaySize(DisplaySize size);
    void unsetOverriddenDisplayMode() { overrideDisplayMode(DisplayMode::None); }
    void unsetOverriddenDisplaySize() { overrideDisplaySize(DisplaySize::None); }
    DisplayMode getDisplayMode() const;
    DisplaySize getDisplaySize() const;

    std::string getBubbleFrameName() const;
    engine::Color3B getBubbleLabelFill() const;
    engine::Vec2 getBubbleLabelCenterOffset() const;

    /// Shows running dots until the next setAmount().
    void showUpdatingBehavior();
    void stopUpdatingBehavior();
    bool isUpdating() const;

    void updateDisplay();
    void updateEmptyBehavior();

private:
    void updateLabel(const std::string& text);

    EmptyBehavior m_emptyBehavior = EmptyBehavior::Hide;
    int m_amount = -1;
    int m_upperLimit = 999;
    DisplayMode m_displayMode = DisplayMode::Red;
    DisplaySize m_displaySize = DisplaySize::Small;
    DisplayMode m_overriddenMode = DisplayMode::None;
    DisplaySize m_overriddenSize = DisplaySize::None;

    GenericCCBData<engine::Sprite> m_icon{this, "m_icon"};
    GenericCCBData<engine::Label> m_label{this, "m_label"};
};
