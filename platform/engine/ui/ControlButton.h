#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlEvent.h"

#include <map>

namespace engine {

/// A button, anchored in the middle, with a title and a nine-slice background for each state. A state with no entry
/// shows the normal state's. The background is the child at z -1 and the title the child at z 1.
class ControlButton : public Layer {
public:
    using State = ControlState;
    template <class T>
    using StateTable = std::map<State, T>;

    static ControlButton* create() { return createObject<ControlButton>(); }
    static ControlButton* create(Node* label, Scale9Sprite* background);
    static ControlButton* create(Scale9Sprite* background);

    bool init() override;
    /// Every other initialisation ends here. False for a null argument.
    virtual bool initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* background);
    /// The button keeps the background's size whatever its title.
    bool initWithBackgroundSprite(Scale9Sprite* background);
    bool initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& font, float size);

    // Events

    void addHandler(ControlHandler handler, ControlEvent events = ControlEvent::TouchUpInside);
    /// `addHandler(this, &Shop::buttonPressed)`; the target is not kept alive.
    template <class T, class Method>
    void addHandler(T* target, Method method, ControlEvent events = ControlEvent::TouchUpInside) {
        addHandler(guarded(target, method), events);
    }
    void removeAllHandlers() { m_handlers.clear(); }
    void sendActionsForControlEvents(ControlEvent event);

    // State

    /// Disabled before selected before highlighted.
    State getState() const;
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }
    bool isPushed() const { return m_pushed; }

    // Title

    virtual void setTitleForState(const std::string& title, State state = State::Normal);
    std::string getTitleForState(State state = State::Normal) const;
    void setTitleColorForState(const Color3B& color, State state = State::Normal);
    Color3B getTitleColorForState(State state = State::Normal) const;
    /// Any node may be a title; one that has text is given the state's. Null is ignored.
    void setTitleLabelForState(Node* label, State state = State::Normal);
    Node* getTitleLabelForState(State state = State::Normal) const;
    /// The title node being shown.
    Node* getTitleLabel() const { return getTitleLabelForState(getState()); }
    void setTitleBMFontForState(const std::string& fontFile, State state = State::Normal);
    virtual void setTitleTTFForState(const std::string& fontFile, State state = State::Normal);
    virtual std::string getTitleTTFForState(State state = State::Normal) const;
    virtual void setTitleTTFSizeForState(float size, State state = State::Normal);
    virtual float getTitleTTFSizeForState(State state = State::Normal) const;
    void setLabelAnchorPoint(const Vec2& anchor);
    const Vec2& getLabelAnchorPoint() const { return m_labelAnchorPoint; }

    // Background and size

    /// Null is ignored.
    void setBackgroundSpriteForState(Scale9Sprite* background, State state = State::Normal);
    void setBackgroundSpriteFrameForState(SpriteFrame* frame, State state = State::Normal);
    Scale9Sprite* getBackgroundSpriteForState(State state = State::Normal) const;
    /// The background being shown.
    Scale9Sprite* getBackgroundSprite() const { return getBackgroundSpriteForState(getState()); }
    /// A size other than zero is the button's size; zero makes the background follow the title again.
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return m_preferredSize; }
    void setAdjustBackgroundImage(bool adjust);
    void setZoomOnTouchDown(bool zoom) { m_zoomOnTouchDown = zoom; }
    bool getZoomOnTouchDown() const { return m_zoomOnTouchDown; }

    /// Shows the present state's title and background. A title that has been moved stays as far from the centre.
    virtual void needsLayout();
    virtual bool isTouchInside(Touch* touch);

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    /// Enabled and visible, under visible parents.
    bool isAvailable() const { return m_enabled && isVisible() && hasVisibleParents(); }
    /// Ends a press without an event.
    void endPress();

    StateTable<std::string> m_titles;
    StateTable<Color3B> m_titleColors;
    StateTable<Handle<Node>> m_titleLabels;
    StateTable<Handle<Scale9Sprite>> m_backgrounds;
    bool m_enabled = true;
    bool m_selected = false;
    bool m_highlighted = false;
    bool m_pushed = false;
    bool m_zoomOnTouchDown = true;

private:
    struct Subscription {
        ControlHandler handler;
        ControlEvent events;
    };

    void showState();
    void arrange();
    void zoom(bool in);

    std::vector<Subscription> m_handlers;
    Size m_preferredSize;
    Vec2 m_labelAnchorPoint = Vec2::ANCHOR_MIDDLE;
    /// Where the last layout put the middle of the button.
    Vec2 m_center;
    /// The title and background that the last layout showed.
    const Node* m_shownTitle = nullptr;
    const Node* m_shownBackground = nullptr;
    bool m_adjustBackground = true;
    bool m_zoomed = false;
};

} // namespace engine
