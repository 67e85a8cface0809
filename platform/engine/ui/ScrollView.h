#pragma once

#include "engine/ui/ScrollArea.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView*) {}
    virtual void scrollViewDidZoom(ScrollView*) {}
};

/// A scroll area whose delegate also gets a scroll event, with dragging false, after every release.
class ScrollView : public ScrollArea {
public:
    static ScrollView* create() { return createObject<ScrollView>(); }
    static ScrollView* create(const Size& size, Node* container = nullptr);

    ScrollViewDelegate* getDelegate() const { return m_delegate; }
    /// Not kept alive.
    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }

    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    void didScroll() override;
    void didZoom() override;

private:
    ScrollViewDelegate* m_delegate = nullptr;
};

} // namespace engine
