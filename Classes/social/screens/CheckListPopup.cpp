/*
 * Keeps a list of checkable rows that can be rebuilt and scrolled. A derived popup sets the number
 * of rows and dividers, places them with stack() and passes the total size to showList(), which on
 * its first call moves the content frame into a scroll view. Touches on a row come back through
 * rowTouched(), which holds the other rows still while a finger is down and ends in rowReleased().
 * The check icons themselves are the state that checkedIds() reads. closeUpAround() stands apart
 * from the scrolling and reshapes the popup when there is nothing to list.
 */
#include "social/screens/CheckListPopup.h"

#include "rurered/RUReredManager.h"
#include "shell/util/Utils.h"
#include "shell/widgets/ScrollBar.h"
#include "social/ZVSocial.h"
#include "social/screens/SocialArt.h"

#include <algorithm>

using namespace engine;

namespace {

const Vec2 ACTION_TITLE_ANCHOR(0.5f, 0.4f);
constexpr float DECELERATION_RATE = 0.75f;
constexpr float SCROLL_BAR_HIDE_DELAY = 0.3f;
// Around the message of an empty list, and between its well and what shows below it.
constexpr float MESSAGE_PADDING = 48;
constexpr float WELL_MARGIN = 32;
// How far a node may reach into the well's edge and still count as lying above or below it.
constexpr float EDGE_TOLERANCE = 1;

/// Whether anything of a node shows: a visible node with a size and no children, or a visible child that shows.
bool shows(const Node* node) {
    if (!node->isVisible()) {
        return false;
    }
    const std::vector<Node*> children = node->getChildren();
    if (children.empty()) {
        // Opacity is not looked at, so a fully faded node still counts as showing.
        return node->getContentSize().width > 0 && node->getContentSize().height > 0;
    }
    return std::any_of(children.begin(), children.end(), [](const Node* child) { return shows(child); });
}

/// Resizes a node's height, keeping the middle of its box where `middle` says.
void fitHeight(Node* node, float height, float middle) {
    // The content size is taken before scaling: for a height of 200 on a node scaled by 2, it
    // becomes 100.
    node->setContentSize(Size(node->getContentSize().width, height / node->getScaleY()));
    // Comes after the resize, which may move the middle of the box, depending on the anchor.
    node->setPositionY(node->getPositionY() + middle - node->getBoundingBox().getMidY());
}

} // namespace

bool CheckListPopup::init() {
    m_transitionInTime = 0;
    m_transitionOutTime = 0;
    SocialArt::loadAtlases();
    return Node::init();
}

bool CheckListPopup::setupPopup() {
    if (ZVSocial::getInstance()->isLoggedIn()) {
        ZVSocial::getInstance()->loadFriendsWithCallback(guarded(this, &CheckListPopup::loadData));
    } else {
        loadData(false);
    }
    // Does not wait for the friends, so loadData() may still be to come when this returns.
    return true;
}

void CheckListPopup::prepareControls(ZVControlButton* actionButton, const char* actionKey, float closePaddingBefore,
                                     float closePaddingAfter) {
    getButtons().finalize();
    actionButton->setLabelAnchorPoint(ACTION_TITLE_ANCHOR);
    actionButton->setTitleBMFontForState("textures/font_zerudar_30.fnt");
    actionButton->setTitleColorForState(Color3B::BLACK);
    actionButton->setTitleForState(ZVApp::stringForKey(actionKey));

    const Vec2 closeSize = m_closeButton->getBoundingBox().size;
    // With shares of 0.25 and 0.75, a close button 80 wide gains 20 at the left and 60 at the
    // right.
    m_closeButton->setHitboxPadding(closeSize * closePaddingBefore, closeSize * closePaddingAfter);
    m_closeButton->enableExitOnBackButton();
    m_checkAllButton->addTouchValidationNode(m_checkAllText);
    Utils::recursiveSetCascadeOpacity(this, true);
}

// Rows that stay keep their old contents, so the caller has to fill them again. If createRow gives
// null, the list ends up shorter than `count`; go by m_rows.size() afterwards.
void CheckListPopup::matchRowCount(std::size_t count, const std::function<CheckRow*()>& createRow) {
    while (m_rows.size() < count) {
        CheckRow* row = createRow();
        if (!row) {
            return;
        }
        row->setTouchCallback(guarded(this, &CheckListPopup::rowTouched));
        m_contentFrame->addChild(row);
        m_rows.emplace_back(row);
    }
    while (m_rows.size() > count) {
        m_rows.back()->removeFromParent();
        m_rows.pop_back();
    }
}

void CheckListPopup::matchDividerCount() {
    // One divider for each row, the last row included, so the caller can index both vectors alike.
    while (m_dividers.size() < m_rows.size()) {
        m_contentFrame->addChild(m_dividers.emplace_back(Sprite::createWithSpriteFrameName(DOTTED_DIVIDER)));
    }
    while (m_dividers.size() > m_rows.size()) {
        m_dividers.back()->removeFromParent();
        m_dividers.pop_back();
    }
}

Size CheckListPopup::rowSize() const {
    // The first row stands for all of them, so rows are expected to share one size.
    return m_rows.empty() ? Size::ZERO : m_rows.front()->getContentSize();
}

float CheckListPopup::stack(Node* node, float top) const {
    const float height = node->getContentSize().height;
    // Counts on the node being anchored at its middle and unscaled. With `top` at 300 and a height
    // of 80, the node's middle goes to 260 and 220 is returned as the top for the next node.
    node->setPosition(rowSize().width / 2, top - height / 2);
    return top - height;
}

void CheckListPopup::showList(const Size& size) {
    const bool first = !m_scrollView;
    if (first) {
        createScrollView();
    }
    // Must follow createScrollView(), which takes the frame's earlier size for the view.
    m_contentFrame->setContentSize(size);
    m_scrollView->updateInset();
    if (first) {
        m_scrollBar = ScrollBar::create(m_scrollView, ScrollType::VerticalInside);
        m_scrollBar->hideDelay = SCROLL_BAR_HIDE_DELAY;
        m_scrollBar->refresh();
        // Set after the scroll bar is made, because the scroll callbacks use m_scrollBar without a
        // null check.
        m_scrollView->setDelegate(this);
    }
    m_scrollView->setContentOffset({0, -size.height});
    refreshEdgeFade();
    // Done on later calls too, so that rows added since the last one also learn their scroll view.
    for (CheckRow* row : m_rows) {
        row->getCheckButton()->setContentNodeAttributes(m_scrollView, m_scrollView->getViewSize());
    }
}

void CheckListPopup::createScrollView() {
    // Read before the frame leaves its parent, since the scroll view takes over its place. The
    // frame's size at this moment becomes the visible window; afterwards the frame is the content
    // that moves.
    const Vec2 position = m_contentFrame->getPosition();
    m_contentFrame->removeFromParent();
    m_scrollView = VirtualScrollView::create(m_contentFrame->getContentSize(), m_contentFrame);
    m_scrollView->setPosition(position);
    m_scrollView->setDirection(ScrollArea::Direction::Vertical);
    m_scrollView->setBounceable(false);
    m_scrollView->setDecelerationRate(DECELERATION_RATE);
    m_scrollView->setSwallowsTouches(true);
    addChild(m_scrollView);
    if (m_edgeFade) {
        // Setting its z again draws it after the list.
        m_edgeFade->setLocalZOrder(m_edgeFade->getLocalZOrder());
    }
}

void CheckListPopup::refreshEdgeFade() {
    // Either may be null: a popup need not have a fade, and there is no scroll view before the
    // first showList(). An offset of -0.5 counts as the foot already, one of -250 does not.
    if (m_edgeFade && m_scrollView) {
        // The list's foot stands below the view's while there is more to scroll to.
        m_edgeFade->setVisible(m_scrollView->getContentOffset().y < -1);
    }
}

// Sets the rows directly, without rowTouched(), so rowReleased() is not called. The caller must
// update whatever depends on the number checked.
void CheckListPopup::checkAll(bool checked) {
    m_checkIcon->setVisible(checked);
    for (CheckRow* row : m_rows) {
        row->setChecked(checked && row->isVisible());
    }
}

void CheckListPopup::toggleCheckAll() {
    RUReredManager::getInstance()->play("se_menu_tab_change");
    checkAll(!m_checkIcon->isVisible());
}

std::vector<std::string> CheckListPopup::checkedIds() const {
    std::vector<std::string> ids;
    for (const CheckRow* row : m_rows) {
        if (row->isChecked()) {
            ids.push_back(row->getFacebookId());
        }
    }
    return ids;
}

void CheckListPopup::virtualScrollViewDidScroll(VirtualScrollView* /*view*/) {
    m_scrollBar->refresh();
    refreshEdgeFade();
}

void CheckListPopup::virtualScrollViewDidStopScroll(VirtualScrollView* /*view*/) {
    m_scrollBar->fadeOut();
    // No row is excepted here, so they all listen again, whichever was touched last.
    setRowsIgnoringTouches(false);
}

// CheckRow flips its check mark before it reports the event, so rowReleased() already sees the new
// state. Until there is a scroll view, events are dropped and rowReleased() is not called.
void CheckListPopup::rowTouched(CheckRow* row, ControlEvent event) {
    if (!m_scrollView) {
        return;
    }
    switch (event) {
    case ControlEvent::TouchDown:
    case ControlEvent::DragInside:
    case ControlEvent::DragEnter:
        m_scrollView->touchMoveLock = true;
        setRowsIgnoringTouches(true, row);
        break;
    case ControlEvent::DragExit:
        // The finger is still down, so the other rows go on ignoring touches; DragEnter sets the
        // lock again.
        m_scrollView->touchMoveLock = false;
        break;
    case ControlEvent::TouchUpInside:
    case ControlEvent::TouchUpOutside:
        m_scrollView->touchMoveLock = false;
        setRowsIgnoringTouches(false, row);
        rowReleased(event == ControlEvent::TouchUpInside);
        break;
    default:
        break;
    }
}

void CheckListPopup::setRowsIgnoringTouches(bool ignoring, const CheckRow* except) {
    for (CheckRow* row : m_rows) {
        if (row != except) {
            row->getCheckButton()->setIgnoringTouches(ignoring);
        }
    }
}

void CheckListPopup::closeUpAround(Node* panel, Node* well, Node* message) {
    // Needs `well` beside the panel's parent under one root. Otherwise nothing is changed and
    // m_closedUp stays false, so a later call can still do the work.
    if (m_closedUp || !panel || !well || !message || !panel->getParent() ||
        well->getParent() != panel->getParent()->getParent()) {
        return;
    }
    Node* frame = panel->getParent();
    Node* root = well->getParent();
    const Rect wellBox = well->getBoundingBox();
    // The panel lies one level deeper than the well, so its corner is brought into the root's
    // space before the two are compared.
    const Rect panelBox(root->convertToNodeSpace(panel->convertToWorldSpace(Vec2::ZERO)), panel->getBoundingBox().size);
    // The top of what still shows below the well, else the panel's foot.
    float nextTop = panelBox.getMinY();
    for (Node* child : root->getChildren()) {
        const Rect box = child->getBoundingBox();
        if (child != frame && shows(child) && box.getMaxY() <= wellBox.getMinY() + EDGE_TOLERANCE) {
            nextTop = std::max(nextTop, box.getMaxY());
        }
    }
    const float wellHeight = message->getBoundingBox().size.height + 2 * MESSAGE_PADDING;
    // Say the well spans 300 to 900, the message is 104 high and the next thing showing below ends
    // at 100. The well needs 104 + 96 = 200, so 400 goes from the well and 300 - 100 - 32 = 168
    // from the gap: 568 in all.
    const float shrink = (wellBox.size.height - wellHeight) + (wellBox.getMinY() - nextTop - WELL_MARGIN);
    if (shrink <= 0) {
        return;
    }
    m_closedUp = true;
    // Half comes off at either end. In the example the step is 284 and the well ends up from 416
    // to 616, with what was at 100 now at 384, just WELL_MARGIN below it.
    const float step = shrink / 2;
    const float wellMiddle = wellBox.getMaxY() - step - wellHeight / 2;
    for (Node* child : root->getChildren()) {
        const Rect box = child->getBoundingBox();
        if (child == frame || child == well) {
            continue;
        }
        // Nodes above move down and nodes below move up, hidden ones too. What overlaps the well,
        // such as a message under the same root, moves with the well's middle.
        if (box.getMinY() >= wellBox.getMaxY() - EDGE_TOLERANCE) {
            child->setPositionY(child->getPositionY() - step);
        } else if (box.getMaxY() <= wellBox.getMinY() + EDGE_TOLERANCE) {
            child->setPositionY(child->getPositionY() + step);
        } else {
            child->setPositionY(child->getPositionY() + wellMiddle - wellBox.getMidY());
        }
    }
    fitHeight(well, wellHeight, wellMiddle);
    // The ribbon and the close button stand on the panel's top edge.
    for (Node* child : frame->getChildren()) {
        if (child != panel) {
            child->setPositionY(child->getPositionY() - step);
        }
    }
    // Measured in the frame's own space, unlike panelBox, because the panel's position is set
    // there. The middle stays, so both edges move in by `step`.
    fitHeight(panel, panel->getBoundingBox().size.height - shrink, panel->getBoundingBox().getMidY());
}
