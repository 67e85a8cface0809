#pragma once

#include "desktop/dialog/Dialog.h"
#include "engine/ui/ScrollView.h"

class ScrollBar;

namespace desktop {

/// The rows of a dialog, top first. A touch that does not drag the list chooses the row under it.
class DialogList : public engine::ScrollView, public engine::ScrollViewDelegate {
public:
    /// As high as its rows, up to `greatestHeight`. `onChoice` may be empty.
    bool init(const std::vector<Dialog::Row>& rows, float width, float greatestHeight,
              std::function<void(int row)> onChoice);
    using ScrollView::init;

    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

private:
    void refreshEdgeFade();

    /// Shows that the rows go on below the edge.
    ScrollBar* m_bar = nullptr;
    engine::Node* m_edgeFade = nullptr;
    std::function<void(int)> m_onChoice;
    int m_rowCount = 0;
};

} // namespace desktop
