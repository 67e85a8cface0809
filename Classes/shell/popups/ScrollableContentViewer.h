#pragma once

#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"
#include "shell/widgets/VirtualScrollView.h"
#include "shell/widgets/ZVControlButton.h"

#include <functional>

class ScrollBar;

/// The base of the reading panels that the HUD slides in over a map: a header, a close button and
/// a vertically scrolling content frame. It is not a queued popup.
class ScrollableContentViewer : public engine::Node, public GenericCCB, public VirtualScrollViewDelegate {
public:
    /// A subclass fills the content frame, sets both sizes and ends with initScrollView().
    virtual void loadData() {}

    /// Runs when the panel has slid out.
    void setClosedCallback(std::function<void()> callback) { m_closedCallback = std::move(callback); }
    void animateIn();
    void animateOut();

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void virtualScrollViewDidScroll(VirtualScrollView* view) override;
    void virtualScrollViewDidStopScroll(VirtualScrollView* view) override;

protected:
    void initScrollView();

    GenericCCBData<engine::Label> m_header{this, "m_header"};
    GenericCCBData<ZVControlButton> m_closeButton{this, "m_closeButton"};
    GenericCCBData<engine::Node> m_contentFrame{this, "m_contentFrame"};
    /// The size of what scrolls, and of the window onto it.
    engine::Size m_scrolledSize;
    engine::Size m_viewSize;
    VirtualScrollView* m_scrollView = nullptr;
    ScrollBar* m_scrollBar = nullptr;

private:
    void onAnimatedIn();
    void onAnimatedOut();

    std::function<void()> m_closedCallback;
};
