/*
 * Builds the help list and keeps it laid out while topics open and close. loadData creates one
 * line per topic and then the scroll view; a tap on a line comes back through activateTitle to
 * activateItem, which moves the lines, resizes the content and scrolls to the chosen one. Each
 * Entry remembers its current shift, so a new layout is reached from the old one without a full
 * rebuild. The fades follow from the scroll offset and the content height.
 */
#include "menus/HelpPopup.h"

#include "menus/HelpLine.h"
#include "rurered/RUReredManager.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "social/SocialServices.h"

#include <algorithm>

using namespace engine;

namespace {

// These two indexes must match the order of the topics from createHelpItems, as they decide which
// page shows the hand table and which the mode pictures.
constexpr int POKER_HANDS_LINE = 0;
constexpr int GAME_MODES_LINE = 6;
constexpr int LINE_HEIGHT = 110;

// The heights of all sections together: Advanced Combat gives 800 + 380 + 350 + 300 + 410 = 2240.
int expandedHeightOf(const HelpItem& item) {
    int height = 0;
    for (int i = 0; i < item.getNumSubtitle(); ++i) {
        height += item.getHeight(i);
    }
    return height;
}

} // namespace

HelpPopup* HelpPopup::createCCB() {
    auto* popup = loadScene<HelpPopup>("HelpPopup.ccbi");
    if (popup) {
        popup->loadData();
    }
    return popup;
}

void HelpPopup::loadData() {
    SocialServices::getInstance()->postAchievement(AchievementId::HelpScreen);
    SocialServices::getInstance()->saveAchievementData();
    // The achievement is posted on each call, but the list is built only while there is a frame
    // and no scroll view yet.
    if (!m_contentFrame || m_scrollView) {
        return;
    }
    m_header->setString(ZVApp::stringForKey("status_help_popup_header"));
    // The window's size has to be read now, because activateItem later gives this same frame the
    // size of the content.
    m_viewSize = m_contentFrame->getContentSize();
    m_items = createHelpItems();
    createLines();
    initScrollView();
    refreshEdgeFade();
}

void HelpPopup::createLines() {
    std::size_t linesBelow = m_items.size();
    for (const HelpItem& item : m_items) {
        auto* line = loadScene<HelpLine>("HelpLine.ccbi");
        const Size size = line->getContentSize();
        m_scrolledSize = Size(size.width, m_scrolledSize.height + size.height);
        // Positions count from the bottom, so the first topic gets the highest place: with seven
        // lines of 110 its center is at 6 * 110 + 55 = 715.
        line->setPosition(m_viewSize.width / 2, --linesBelow * size.height + size.height / 2);
        // The line keeps this pointer, so m_items must not grow or be replaced while the lines
        // exist.
        line->setData(this, &item);
        m_contentFrame->addChild(line);
        m_entries.push_back({line, expandedHeightOf(item)});
    }
}

void HelpPopup::activateTitle(const std::string& title) {
    // The first topic with this title wins, so titles have to differ.
    if (const auto item = std::ranges::find(m_items, title, &HelpItem::getTitle); item != m_items.end()) {
        activateItem(static_cast<int>(item - m_items.begin()));
    }
}

void HelpPopup::activateItem(int index) {
    const Entry& chosen = m_entries.at(index);
    // Must be read before the loop, which changes what isOpen reports; 0 means that the tap closes
    // the line.
    const int openHeight = chosen.line->isOpen() ? 0 : chosen.expandedHeight;
    RUReredManager::getInstance()->play("se_menu_tab_change");

    // The content grows upwards: the lines down to the chosen one rise, and its page fills the gap.
    for (int i = 0; i < std::ssize(m_entries); ++i) {
        Entry& entry = m_entries[i];
        const bool open = i == index && openHeight > 0;
        entry.line->showPage(open ? openHeight : 0);
        entry.line->setDataVisibility(open, open && i == POKER_HANDS_LINE);
        entry.line->setDataVisibilityGameMode(open && i == GAME_MODES_LINE);

        const int shift = i <= index ? openHeight : 0;
        if (shift > 0 || entry.shift > 0) {
            entry.line->setPositionY(std::trunc(entry.line->getPositionY()) - entry.shift + shift);
        }
        entry.shift = shift;
    }

    // Only the difference counts, as the height still includes the page that was open; in that
    // example it is -410.
    m_scrolledSize.height += openHeight - m_openHeight;
    m_openHeight = openHeight;
    m_contentFrame->setContentSize(m_scrolledSize);
    m_scrollView->updateInset();
    m_scrollView->setContentOffset(Vec2(0, index * LINE_HEIGHT + m_viewSize.height - m_scrolledSize.height));
    refreshEdgeFade();
}

void HelpPopup::virtualScrollViewDidScroll(VirtualScrollView* view) {
    ScrollableContentViewer::virtualScrollViewDidScroll(view);
    refreshEdgeFade();
}

void HelpPopup::refreshEdgeFade() {
    if (!m_scrollView) {
        return;
    }
    const float offset = m_scrollView->getContentOffset().y;
    if (m_edgeFade) {
        // The list's foot stands below the window's while there is more to scroll to.
        m_edgeFade->setVisible(offset < -1);
    }
    if (m_topFade) {
        // And its top above the window's once it has been scrolled down.
        m_topFade->setVisible(offset > m_viewSize.height - m_scrolledSize.height + 1);
    }
}

bool HelpPopup::isInView(const Vec2& worldPoint) const {
    return m_scrollView && m_scrollView->getViewRect().containsPoint(worldPoint);
}
