#pragma once

#include "desktop/dialog/Dialog.h"
#include "engine/ui/ScrollView.h"

namespace desktop {

/// The rows of a dialog, top first. A touch that does not drag the list chooses the row under it.
class DialogList : public engine::ScrollView {
public:
    /// As high as its rows, up to `greatestHeight`. `onChoice` may be empty.
    bool init(const std::vector<Dialog::Row>& rows, float width, float greatestHeight,
              std::function<void(int row)> onChoice);
    using ScrollView::init;

    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    std::function<void(int)> m_onChoice;
    int m_rowCount = 0;
};

} // namespace desktop
