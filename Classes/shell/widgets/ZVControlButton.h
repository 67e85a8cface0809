#pragma once

#include "engine/text/TextAlignment.h"
#include "engine/ui/ControlButton.h"

/// The button of every screen and popup. Beyond the engine's it has a tint for each state, a lock that can be stacked,
/// a hit area that can be padded, widened by other nodes and clipped, keys that press it, and a grey look.
class ZVControlButton : public engine::ControlButton {
public:
    /// A mask of states, as the functions below take it.
    static constexpr int ALL_BUT_NORMAL_STATE = 14;

    static ZVControlButton* create() { return engine::createObject<ZVControlButton>(); }
    static ZVControlButton* create(engine::Node* label, engine::Scale9Sprite* background);
    static ZVControlButton* create(engine::Scale9Sprite* background);
    static ZVControlButton* create(const std::string& title, const std::string& fontName, float fontSize);
    static bool containsEvent(engine::ControlEvent mask, engine::ControlEvent event) { return hasEvent(mask, event); }
    /// The font's name with ".ttf" appended if it has none.
    static std::string fontFileOf(const std::string& fontName);

    bool initWithLabelAndBackgroundSprite(engine::Node* label, engine::Scale9Sprite* background) override;
    /// Makes the masked states look like the normal one, but for a grey tint when pressed or disabled.
    void finalize(int stateMask = ALL_BUT_NORMAL_STATE);
    void needsLayout() override;

    // Look

    void setBackgroundColorForState(const engine::Color3B& color, State state = State::Normal);
    void setTitleLabelVisibilityForState(bool visible, State state = State::Normal);
    void removeTitleStringForState(int stateMask, bool relayout);
    void removeTitleNodeForState(int stateMask, bool relayout);
    void removeTitleColorForState(int stateMask, bool relayout);
    void removeBackgroundSpriteForState(int stateMask, bool relayout);
    void removeTitleLabelVisibilityForState(int stateMask, bool relayout);
    void removeBackgroundColorForState(int stateMask, bool relayout);
    void setGrayscale(bool grayscale);
    bool isGrayscale() const { return m_grayscale; }

    StateTable<std::string> getTitleDispatchTable() const { return m_titles; }
    StateTable<engine::Color3B> getTitleColorDispatchTable() const { return m_titleColors; }
    StateTable<engine::Handle<engine::Node>> getTitleLabelDispatchTable() const { return m_titleLabels; }
    StateTable<engine::Handle<engine::Scale9Sprite>> getBackgroundSpriteDispatchTable() const { return m_backgrounds; }
    /// The state's own background; null when it has none.
    engine::Scale9Sprite* getScale9SpriteForState(State state) const;

    // TrueType titles. The short forms make the title black, aligned left and top.

    void setTTFPropertiesForState(const std::string& font, float size, const std::string& title, State state);
    void setTTFPropertiesForState(const std::string& font, float size, const std::string& title,
                                  const engine::Color3B& color, State state);
    void setTTFPropertiesForState(const std::string& font, float size, const std::string& title,
                                  const engine::Color3B& color, engine::TextHAlignment horizontal, State state);
    void setTTFPropertiesForState(const std::string& font, float size, const std::string& title,
                                  const engine::Color3B& color, engine::TextHAlignment horizontal,
                                  engine::TextVAlignment vertical, State state);
    void setTitleTTFForState(const std::string& font, State state = State::Normal) override;
    void setTitleTTFSizeForState(float size, State state = State::Normal) override;
    void setCachedTTFSizeForState(int size, State state) { m_cachedTTFSizes[state] = size; }
    int getCachedTTFSizeForState(State state) const;

    // Ignoring: the button looks the same but takes no touch or key.

    void setIgnoringTouches(bool ignoring) { m_ignoringTouches = ignoring; }
    bool getIgnoringTouches() const { return m_ignoringTouches; }
    void setTouchEnabled(bool enabled) override { setIgnoringTouches(!enabled); }
    bool isTouchEnabled() const override { return !m_ignoringTouches; }
    /// Also sets ignoring to the opposite.
    void setEnabled(bool enabled) override;
    void pushIgnoreState() { pushIgnoreState(m_ignoringTouches); }
    void pushIgnoreState(bool ignoring);
    void popIgnoreState();
    /// Returns to the state before the first push.
    void popAllIgnoreStates();

    // Hit area

    /// A touch on such a node counts as on the button.
    void addTouchValidationNode(engine::Node* node);
    void removeTouchValidationNode(engine::Node* node);
    void removeAllTouchValidationNodes() { m_validationNodes.clear(); }
    /// In the parent's units.
    void setHitboxPadding(const engine::Vec2& bottomLeft, const engine::Vec2& topRight);
    const engine::Vec2& getBottomLeftPadding() const { return m_bottomLeftPadding; }
    const engine::Vec2& getTopRightPadding() const { return m_topRightPadding; }
    /// For a button in scrolling content: only a touch within `size`, in world units, from the node's origin counts.
    void setContentNodeAttributes(engine::Node* node, const engine::Size& size);
    void setContentNodeAttributes(engine::Node* node);
    void setContentNodeAttributes(const engine::Size& size) { m_contentRectSize = size; }
    void unsetContentNode() { m_contentNode.reset(); }
    /// A finger that has left the button can no longer press it.
    void setCannotHighlightAfterExit(bool cannot) { m_cannotHighlightAfterExit = cannot; }
    bool getCannotHighlightAfterExit() const { return m_cannotHighlightAfterExit; }
    bool isTouchInside(engine::Touch* touch) override;

    // Keys. Only `enableExitOnBackButton` also switches the keyboard on.

    void enableExitOnKeycode(engine::KeyCode code) { m_exitKeyCodes = {code}; }
    void enableExitOnKeycodes(std::vector<engine::KeyCode> codes) { m_exitKeyCodes = std::move(codes); }
    void enableExitOnBackButton();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void onKeyPressed(engine::KeyCode code, engine::Event* event) override;
    void onKeyReleased(engine::KeyCode code, engine::Event* event) override;

private:
    static constexpr int DEFAULT_TTF_SIZE = 20;

    template <class T>
    void removeStates(StateTable<T>& table, int stateMask, bool relayout);
    void createTTFTitle(const std::string& font, State state, engine::TextHAlignment horizontal,
                        engine::TextVAlignment vertical);
    bool isInHitbox(engine::Touch* touch);
    bool takesKey(engine::KeyCode code) const;

    StateTable<int> m_cachedTTFSizes{{State::Normal, DEFAULT_TTF_SIZE}};
    StateTable<bool> m_titleVisibilities;
    StateTable<engine::Color3B> m_backgroundColors;
    bool m_grayscale = false;

    bool m_ignoringTouches = false;
    std::vector<bool> m_ignoreStates;
    bool m_cannotHighlightAfterExit = false;
    /// The present touch has left the button at least once.
    bool m_exited = false;
    engine::Vec2 m_bottomLeftPadding;
    engine::Vec2 m_topRightPadding;
    std::vector<engine::KeyCode> m_exitKeyCodes;
    // Weak, since these are as a rule the button's own ancestors.
    engine::WeakHandle<engine::Node> m_contentNode;
    std::vector<engine::WeakHandle<engine::Node>> m_validationNodes;
    engine::Size m_contentRectSize;
};

/// Gives each picture and label under the node, or the node itself, the program that suits its kind.
void setShaderForTarget(engine::Node* node, engine::GLProgram* batchProgram, engine::GLProgram* spriteProgram);
