#pragma once

#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ScrollArea.h"

enum class ScrollType { VerticalInside = 0, VerticalOnEdge = 1, Horizontal = 2, HorizontalLow = 3 };

constexpr float SCROLL_BAR_REST_DELAY = 1.5f;

/// The thin indicator at the edge of a list. It adds itself to its scroll view; the list's owner calls `refresh` when
/// it scrolls and `fadeOut` when it stops.
class ScrollBar : public engine::Scale9Sprite {
public:
    static constexpr float H_BAR_WIDTH = 10;
    static constexpr float H_BAR_HEIGHT = 20;
    static constexpr const char* VERTICAL_TEXTURE_PATH = "textures/barV.png";
    static constexpr const char* HORIZONTAL_TEXTURE_PATH = "textures/barH.png";
    static constexpr int SCROLLBAR_FADE_IN_TAG = static_cast<int>(0xffcb0001);
    static constexpr int SCROLLBAR_FADE_OUT_TAG = static_cast<int>(0xffcb0002);

    /// The target is the engine's scroll view or a `VirtualScrollView`.
    static ScrollBar* create(engine::ScrollArea* target, ScrollType type) {
        return engine::createObject<ScrollBar>(target, type);
    }
    ScrollBar(engine::ScrollArea* target, ScrollType type) : m_target(target), m_type(type) {}
    bool init() override;

    void refresh();
    void refreshScale();
    void refreshPosition();
    void fadeIn();
    void fadeOut();

    /// Zero without a target.
    engine::Size getTargetViewSize() const;
    engine::Size getTargetContentSize() const;
    engine::Vec2 getTargetContentOffset() const;

    /// Seconds from `fadeOut` until the bar starts to fade.
    float hideDelay = SCROLL_BAR_REST_DELAY;

private:
    bool isVertical() const { return m_type == ScrollType::VerticalInside || m_type == ScrollType::VerticalOnEdge; }
    float alongAxis(engine::Vec2 vector) const { return isVertical() ? vector.y : vector.x; }
    engine::Vec2 anchorOfType() const;

    engine::WeakHandle<engine::ScrollArea> m_target;
    ScrollType m_type;
    float m_viewLength = 0;
    float m_contentLength = 0;
    float m_barLength = 0;
};

/// For the owner of a list that shows at rest that it runs on: while `list` runs on past its view, `bar` stays shown
/// until the list goes; once it fits, the bar fades after `delayWhenItFits`. Call it when the bar is made and whenever
/// the list's sizes change.
void holdScrollBarWhileListRunsOn(ScrollBar* bar, const engine::ScrollArea& list,
                                  float delayWhenItFits = SCROLL_BAR_REST_DELAY);
