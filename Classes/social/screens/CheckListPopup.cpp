#include "social/screens/CheckListPopup.h"

#include "rurered/RUReredManager.h"
#include "shell/util/Utils.h"
#include "shell/widgets/ScrollBar.h"
#include "social/ZVSocial.h"
#include "social/screens/SocialArt.h"

using namespace engine;

namespace {

const Vec2 ACTION_TITLE_ANCHOR(0.5f, 0.4f);
constexpr float DECELERATION_RATE = 0.75f;
constexpr float SCROLL_BAR_HIDE_DELAY = 0.3f;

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
    m_closeButton->setHitboxPadding(closeSize * closePaddingBefore, closeSize * closePaddingAfter);
    m_closeButton->enableExitOnBackButton();
    m_checkAllButton->addTouchValidationNode(m_checkAllText);
    Utils::recursiveSetCascadeOpacity(this, true);
}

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
    while (m_dividers.size() < m_rows.size()) {
        m_contentFrame->addChild(m_dividers.emplace_back(Sprite::createWithSpriteFrameName(DOTTED_DIVIDER)));
    }
    while (m_dividers.size() > m_rows.size()) {
        m_dividers.back()->removeFromParent();
        m_dividers.pop_back();
    }
}

Size CheckListPopup::rowSize() const {
    return m_rows.empty() ? Size::ZERO : m_rows.front()->getContentSize();
}

float CheckListPopup::stack(Node* node, float top) const {
    const float height = node->getContentSize().height;
    node->setPosition(rowSize().width / 2, top - height / 2);
    return top - height;
}

void CheckListPopup::showList(const Size& size) {
    const bool first = !m_scrollView;
    if (first) {
        createScrollView();
    }
    m_contentFrame->setContentSize(size);
    m_scrollView->updateInset();
    if (first) {
        m_scrollBar = ScrollBar::create(m_scrollView, ScrollType::VerticalInside);
        m_scrollBar->hideDelay = SCROLL_BAR_HIDE_DELAY;
        m_scrollBar->refresh();
        m_scrollView->setDelegate(this);
    }
    m_scrollView->setContentOffset({0, -size.height});
    for (CheckRow* row : m_rows) {
        row->getCheckButton()->setContentNodeAttributes(m_scrollView, m_scrollView->getViewSize());
    }
}

void CheckListPopup::createScrollView() {
    const Vec2 position = m_contentFrame->getPosition();
    m_contentFrame->removeFromParent();
    m_scrollView = VirtualScrollView::create(m_contentFrame->getContentSize(), m_contentFrame);
    m_scrollView->setPosition(position);
    m_scrollView->setDirection(ScrollArea::Direction::Vertical);
    m_scrollView->setBounceable(false);
    m_scrollView->setDecelerationRate(DECELERATION_RATE);
    m_scrollView->setSwallowsTouches(true);
    addChild(m_scrollView);
}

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
}

void CheckListPopup::virtualScrollViewDidStopScroll(VirtualScrollView* /*view*/) {
    m_scrollBar->fadeOut();
    setRowsIgnoringTouches(false);
}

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
