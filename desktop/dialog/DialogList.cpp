#include "desktop/dialog/DialogList.h"

#include "desktop/dialog/DialogParts.h"
#include "engine/Engine.h"
#include "shell/widgets/ScrollBar.h"

#include <cmath>

using namespace engine;

namespace desktop {
namespace {

constexpr float ROW_PITCH = 88;
constexpr float ROW_HEIGHT = 82;
constexpr float PADDING = 12;
constexpr float PICTURE_SIDE = 68;
/// How far the title and the detail stand from the middle of a row that has both.
constexpr float LINE_OFFSET = 16;
constexpr std::uint8_t DIMMED_OPACITY = 130;
/// Rows keep this clear at the right of a list that scrolls, for its bar.
constexpr float BAR_LANE = ScrollBar::H_BAR_WIDTH + 6;
/// Lies over the last row in view while more rows lie below, as on the game's own lists.
constexpr const char* EDGE_FADE_FRAME = "list_fade.png";
constexpr const char* EDGE_FADE_NAME = "edge_fade";
constexpr float EDGE_FADE_HEIGHT = 54;
constexpr int EDGE_FADE_Z = 1;

void addLine(Node& row, const std::string& text, parts::TextStyle style, Vec2 position) {
    Label* label = parts::text(text, style);
    label->setFitSize({row.getContentSize().width - position.x - PADDING, 0});
    label->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
    label->setPosition(position);
    row.addChild(label);
}

Node* makeRow(const Dialog::Row& description, float width) {
    Node* row = parts::slice("row_light.png", {width, ROW_HEIGHT});
    Vec2 pen(PADDING, ROW_HEIGHT / 2);
    if (Node* picture = parts::picture(description.picture, PICTURE_SIDE)) {
        picture->setPosition(pen + Vec2(PICTURE_SIDE / 2, 0));
        row->addChild(picture);
        pen.x += PICTURE_SIDE + PADDING;
    }
    const Vec2 offset(0, description.detail.empty() ? 0 : LINE_OFFSET);
    addLine(*row, description.title, parts::TextStyle::Body, pen + offset);
    addLine(*row, description.detail, parts::TextStyle::Note, pen - offset);
    row->setCascadeOpacityEnabled(true);
    row->setOpacity(description.dimmed ? DIMMED_OPACITY : OPAQUE);
    return row;
}

} // namespace

bool DialogList::init(const std::vector<Dialog::Row>& rows, float width, float greatestHeight,
                      std::function<void(int)> onChoice) {
    m_onChoice = std::move(onChoice);
    m_rowCount = static_cast<int>(rows.size());
    const float height = ROW_PITCH * m_rowCount;
    // Half a row at the bottom shows that there is more.
    const float shownHeight = std::min(height, (std::floor(greatestHeight / ROW_PITCH - 0.5f) + 0.5f) * ROW_PITCH);
    if (!initWithViewSize({width, shownHeight}))
        return false;
    setDirection(Direction::Vertical);
    setBounceable(false);
    setContentSize({width, height});
    setContentOffset({0, shownHeight - height});

    const float rowWidth = height > shownHeight ? width - BAR_LANE : width;
    for (int index = 0; index < m_rowCount; ++index) {
        Node* row = makeRow(rows[index], rowWidth);
        row->setPosition(rowWidth / 2, height - ROW_PITCH * (index + 0.5f));
        addChild(row);
    }
    setDelegate(this);
    // A list that shows all its rows has nothing to scroll to, and no bar.
    if (height > shownHeight) {
        m_bar = ScrollBar::create(this, ScrollType::VerticalInside);
        holdScrollBarWhileListRunsOn(m_bar, *this);
        m_edgeFade = parts::slice(EDGE_FADE_FRAME, {rowWidth, EDGE_FADE_HEIGHT});
        m_edgeFade->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
        addChild(m_edgeFade, EDGE_FADE_Z, EDGE_FADE_NAME);
        refreshEdgeFade();
    }
    return true;
}

void DialogList::scrollViewDidScroll(ScrollView* /*view*/) {
    if (m_bar) {
        m_bar->refresh();
    }
    refreshEdgeFade();
}

void DialogList::refreshEdgeFade() {
    if (!m_edgeFade)
        return;
    // The rows move with their container, and the fade stays at the foot of the window over them.
    const Vec2 offset = getContentOffset();
    m_edgeFade->setPosition(m_edgeFade->getContentSize().width / 2, -offset.y);
    m_edgeFade->setVisible(offset.y < -1);
}

void DialogList::onTouchEnded(Touch* touch, Event* event) {
    const bool wasTap = !isTouchMoved();
    ScrollView::onTouchEnded(touch, event);
    if (!wasTap || !m_onChoice)
        return;
    const int fromBottom = static_cast<int>(getContainer()->convertTouchToNodeSpace(touch).y / ROW_PITCH);
    m_onChoice(std::clamp(m_rowCount - 1 - fromBottom, 0, m_rowCount - 1));
}

} // namespace desktop
