#pragma once

#include "shell/widgets/ScrollBar.h"
#include "shell/widgets/VirtualScrollView.h"

/// The scroll view of the spell strip. Its limits are padded, so that the end cards can reach the middle.
class SpellScrollView : public VirtualScrollView {
public:
    /// The tag of the container's snap, which a new touch interrupts.
    static constexpr int CONTAINER_AUTO_CENTER_TAG = 0xFAFAFA;

    static SpellScrollView* create(const engine::Size& viewSize, engine::Node* container);

    ScrollBar* getScrollBar() const { return m_scrollBar; }
    void setScrollBar(ScrollBar* bar) { m_scrollBar = bar; }
    bool getNodesActive() const { return m_nodesActive; }
    void setNodesActive(bool active) { m_nodesActive = active; }
    bool getAnimated() const { return m_animated; }
    const engine::Vec2& getMinEdgePadding() const { return m_minEdgePadding; }
    void setMinEdgePadding(const engine::Vec2& padding) { m_minEdgePadding = padding; }
    const engine::Vec2& getMaxEdgePadding() const { return m_maxEdgePadding; }
    void setMaxEdgePadding(const engine::Vec2& padding) { m_maxEdgePadding = padding; }

    engine::Vec2 minContainerOffset() const override;
    engine::Vec2 maxContainerOffset() const override;
    /// Also reports a stop, unless a finger is moving the content.
    void setContentOffset(const engine::Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const engine::Vec2& offset, float duration);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

private:
    void performedAnimatedScroll(float seconds);
    void stoppedAnimatedScroll();

    engine::Handle<ScrollBar> m_scrollBar;
    bool m_nodesActive = false;
    bool m_animated = false;
    engine::Vec2 m_minEdgePadding;
    engine::Vec2 m_maxEdgePadding;
};
