#pragma once

#include "engine/ui/ScrollArea.h"

class VirtualScrollView;

class VirtualScrollViewDelegate {
public:
    virtual ~VirtualScrollViewDelegate() = default;
    virtual void virtualScrollViewDidScroll(VirtualScrollView*) {}
    virtual void virtualScrollViewDidZoom(VirtualScrollView*) {}
    virtual void virtualScrollViewDidStopScroll(VirtualScrollView*) {}
};

/// The scroll view of the game's lists. It can hand a touch over to a button inside it, and tells when it has stopped.
class VirtualScrollView : public engine::ScrollArea {
public:
    enum class PauseState { Running = 0, ResumeOnNextTouch = 1, Paused = 2 };

    static VirtualScrollView* create() { return engine::createObject<VirtualScrollView>(); }
    static VirtualScrollView* create(const engine::Size& size, engine::Node* container = nullptr);

    VirtualScrollViewDelegate* getDelegate() const { return m_delegate; }
    /// Not kept alive.
    void setDelegate(VirtualScrollViewDelegate* delegate) { m_delegate = delegate; }

    engine::Vec2 minContainerOffset() const override;
    engine::Vec2 maxContainerOffset() const override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    /// A list pauses the view while a button in one of its rows is held.
    PauseState pauseState = PauseState::Running;
    /// While set, a finger that is down moves nothing.
    bool touchMoveLock = false;
    /// Exchanges the smallest and the largest offset.
    bool limitsSwapped = false;

protected:
    void didScroll() override;
    void didZoom() override;
    void didStopScroll() override;

private:
    /// Whether the touch may move the content now; ends a pause that waits for the next touch event.
    bool follows(const engine::Touch* touch);

    VirtualScrollViewDelegate* m_delegate = nullptr;
};
