#pragma once

#include "engine/text/Label.h"
#include "shell/popups/PopupBase.h"
#include "shell/widgets/VirtualScrollView.h"
#include "social/screens/CheckRow.h"

class ScrollBar;

/// What the inbox and the two friend pickers share: a scrolling list of rows to check, a check-all box, a button that
/// acts on the checked rows, and a close button.
class CheckListPopup : public PopupBase, public VirtualScrollViewDelegate {
public:
    bool init() override;
    /// Calls loadData() once the friends are known, or at once when nobody is logged in.
    bool setupPopup() override;
    virtual void loadData(bool friendsLoaded) = 0;
    void virtualScrollViewDidScroll(VirtualScrollView* view) override;
    void virtualScrollViewDidStopScroll(VirtualScrollView* view) override;

protected:
    static constexpr const char* DOTTED_DIVIDER = "dotted_divider.png";

    /// The close button's hit box grows by these shares of its size, at the bottom left and at the top right.
    void prepareControls(ZVControlButton* actionButton, const char* actionKey, float closePaddingBefore,
                         float closePaddingAfter);
    /// Adds or removes rows at the end.
    void matchRowCount(std::size_t count, const std::function<CheckRow*()>& createRow);
    void matchDividerCount();
    engine::Size rowSize() const;
    /// Puts the node's top edge at `top` in a single column, and gives its bottom edge.
    float stack(engine::Node* node, float top) const;
    /// Gives the list its size and scrolls to its top. The first call makes the scroll view.
    void showList(const engine::Size& size);

    /// Sets the check-all box and every row; a hidden row is never checked.
    void checkAll(bool checked);
    void toggleCheckAll();
    std::vector<std::string> checkedIds() const;
    /// With nothing to list, the popup closes up around `message`, which lies in the list's `well`: the well shrinks
    /// to it and the band of the controls hidden below the well goes too, the rest keeping its place about the
    /// middle, and the popup's `panel` shortens as much. Once only.
    void closeUpAround(engine::Node* panel, engine::Node* well, engine::Node* message);
    /// Drawn over the list's foot, where a row half in view fades out while more lies below; none by default.
    engine::Node* m_edgeFade = nullptr;
    /// A finger has left a row's check button, inside it or not.
    virtual void rowReleased(bool /*inside*/) {}

    std::vector<engine::Handle<CheckRow>> m_rows;
    std::vector<engine::Handle<engine::Sprite>> m_dividers;

    GenericCCBData<ZVControlButton> m_closeButton{this, "m_closeButton"};
    GenericCCBData<ZVControlButton> m_checkAllButton{this, "m_checkAllButton"};
    GenericCCBData<engine::Label> m_header{this, "m_header"};
    GenericCCBData<engine::Label> m_checkAllText{this, "m_checkAllText"};
    GenericCCBData<engine::Sprite> m_checkIcon{this, "m_checkIcon"};

private:
    void createScrollView();
    /// The list's foot fades out while more of it lies below.
    void refreshEdgeFade();
    void rowTouched(CheckRow* row, engine::ControlEvent event);
    void setRowsIgnoringTouches(bool ignoring, const CheckRow* except = nullptr);

    VirtualScrollView* m_scrollView = nullptr;
    ScrollBar* m_scrollBar = nullptr;
    GenericCCBData<engine::Node> m_contentFrame{this, "m_contentFrame"};
    bool m_closedUp = false;
};
