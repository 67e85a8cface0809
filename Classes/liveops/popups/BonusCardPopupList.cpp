/*
 * Builds the list of received cards and keeps it running. The first loadData turns requests into
 * entries, entries into rows, stacks the rows in the content frame and puts that frame into a
 * scroll view; later calls only refresh. A timer then updates the countdowns, while button events
 * from the rows either hold the list still or send a card back. Rows are addressed by the sender's
 * Facebook id, so several cards from one friend share one sending state.
 */
#include "liveops/popups/BonusCardPopup.h"

#include "engine/Engine.h"
#include "shell/widgets/ScrollBar.h"
#include "social/Request.h"
#include "social/ZVSocial.h"

using namespace engine;

namespace {

constexpr float DECELERATION_RATE = 0.75f;
constexpr float BAR_HIDE_DELAY = 0.3f;

/// Gives the entry its sender's name and picture. False when that changes nothing.
bool takeFriendData(BonusCardPopup::EntryData& entry) {
    // Held in a local because the iterator below points into it.
    const std::vector<FBBasicUserData> friends = ZVSocial::getInstance()->getAppFriends();
    const auto sender = std::ranges::find(friends, entry.facebookId, &FBBasicUserData::id);
    // An unknown sender leaves the entry untouched, so it keeps the name it had. The end test must
    // stand first, as the others read through the iterator.
    if (sender == friends.end() || (sender->name == entry.name && sender->pictureUrl == entry.pictureUrl))
        return false;
    entry.name = sender->name;
    entry.pictureUrl = sender->pictureUrl;
    return true;
}

void showEntry(BonusCardEntry* row, const BonusCardPopup::EntryData& entry) {
    row->setData(entry.name, entry.facebookId, entry.zvkId, entry.expirationTime, entry.pictureUrl);
}

} // namespace

void BonusCardPopup::loadData(bool) {
    // The flag is set on the first run, so a later call can't add the same cards and rows again.
    if (!std::exchange(m_dataLoaded, true)) {
        m_refreshFriends = false;
        m_scheduledToClose = false;
        // Read before layOutRows, which resizes this same frame to the height of the whole column.
        const Size viewSize = m_contentFrame->getContentSize();
        collectEntries();
        m_noBonusCardsNode->setVisible(m_entries.empty());
        createRows();
        layOutRows();
        createScrollView(viewSize);
        updateDisplay();
        refreshEdgeFade();
    }
    if (std::exchange(m_refreshFriends, false))
        refreshFriends();

    // Ticks once a second. The test keeps repeated calls from scheduling it again.
    if (!isScheduled(&BonusCardPopup::updateTimers))
        schedule(&BonusCardPopup::updateTimers, 1);
    updateButtons();
    // Needs m_scrollView, so it has to follow the building above.
    for (BonusCardEntry* row : m_rows)
        row->getSendButton()->setContentNodeAttributes(m_scrollView, m_scrollView->getViewRect().size);
}

void BonusCardPopup::collectEntries() {
    Request::Records cards = Request::getReceivedItems();
    // Both cards sent by friends and friends' requests for a card are listed; other request types
    // are dropped from this local copy.
    std::erase_if(cards, [](const RequestData& item) {
        return item.type != RequestType::SentBonusCard && item.type != RequestType::AskBonusCard;
    });
    // Stable, so cards that compare equal keep the order in which they were received.
    std::ranges::stable_sort(cards, RequestSorter(RequestSorter::Order::Descending, {}));
    for (const RequestData& card : cards) {
        m_entries.push_back({.name = ZVApp::stringForKey("message_default_friend"),
                             .facebookId = card.facebookId,
                             .zvkId = card.zvkId,
                             .requestId = card.requestId,
                             .expirationTime = card.expirationTime});
        // Replaces the default name if the sender is among the app's friends. The result doesn't
        // matter yet, as no row shows the entry.
        takeFriendData(m_entries.back());
    }
}

void BonusCardPopup::createRows() {
    for (const EntryData& entry : m_entries) {
        BonusCardEntry* row = BonusCardEntry::createCCB();
        row->setCallback(guarded(this, &BonusCardPopup::entryDraggedButton));
        showEntry(row, entry);
        m_rows.emplace_back(row);
    }
}

void BonusCardPopup::layOutRows() {
    std::vector<Node*> column;
    for (std::size_t index = 0; index < m_rows.size(); ++index) {
        column.push_back(m_rows[index]);
        Sprite* divider = Sprite::createWithSpriteFrameName("dotted_divider.png");
        // The heading for expired cards goes where a live row is directly followed by an expired
        // one. With rows live, live, expired, it comes after the second. The divider there is
        // hidden but still takes up its height. This relies on createRows having set the rows'
        // expiry already.
        if (index + 1 < m_rows.size() && !m_rows[index]->getExpired() && m_rows[index + 1]->getExpired()) {
            column.push_back(Sprite::createWithSpriteFrameName("expired_cards.png"));
            divider->setVisible(false);
        }
        column.push_back(divider);
    }

    const float width = m_rows.empty() ? 0 : m_rows.front()->getContentSize().width;
    float height = 0;
    // Stacks from the bottom, since y grows upwards, so the column is walked backwards. If the
    // last divider is 4 high and the row above it 100, their centres lie at 2 and 54, and the next
    // node starts at 104.
    for (auto node = column.rbegin(); node != column.rend(); ++node) {
        const float nodeHeight = (*node)->getContentSize().height;
        (*node)->setPosition(width / 2, height + nodeHeight / 2);
        m_contentFrame->addChild(*node);
        height += nodeHeight;
    }
    m_contentFrame->setContentSize({width, height});
}

void BonusCardPopup::createScrollView(const Size& viewSize) {
    // Parent and position are noted before the frame is removed, so that the scroll view can take
    // its place.
    Node* parent = m_contentFrame->getParent();
    const Vec2 position = m_contentFrame->getPosition();
    m_contentFrame->removeFromParent();

    m_scrollView = VirtualScrollView::create(viewSize, m_contentFrame);
    m_scrollView->setPosition(position);
    m_scrollView->setDirection(ScrollArea::Direction::Vertical);
    m_scrollView->setBounceable(false);
    m_scrollView->setDecelerationRate(DECELERATION_RATE);
    m_scrollView->setSwallowsTouches(true);
    m_scrollView->setCascadeOpacityEnabled(true);
    // Starts at the top of the list. With a window of 300 and content of 500 the offset is -200,
    // and it reaches 0 at the foot.
    m_scrollView->setContentOffset({0, viewSize.height - m_contentFrame->getContentSize().height});
    m_scrollView->setDelegate(this);
    parent->addChild(m_scrollView);

    m_scrollBar = ScrollBar::create(m_scrollView, ScrollType::VerticalInside);
    if (m_scrollBar)
        m_scrollBar->hideDelay = BAR_HIDE_DELAY;
}

void BonusCardPopup::refreshFriends() {
    for (std::size_t index = 0; index < m_entries.size(); ++index) {
        // Only changed rows are filled again, because showEntry makes a new portrait each time.
        if (takeFriendData(m_entries[index]))
            showEntry(m_rows[index], m_entries[index]);
    }
}

void BonusCardPopup::updateDisplay() {
    Request::Ids sendable;
    for (const BonusCardEntry* row : m_rows) {
        // Each friend's id goes in once, however many cards came from them. With cards from A, A
        // and B the list is A, B; if B is then taken out, both rows of A can send and B's cannot.
        if (std::ranges::count(sendable, row->getFbId()) == 0)
            sendable.push_back(row->getFbId());
    }
    Request().removeInvalidIdsForBonusCardSending(&sendable);
    for (BonusCardEntry* row : m_rows)
        row->setSendable(std::ranges::count(sendable, row->getFbId()) > 0);
}

void BonusCardPopup::updateTimers(float) {
    // Only the labels change. A row that expires while the popup is open keeps its place, and the
    // heading does not move.
    for (BonusCardEntry* row : m_rows)
        row->updateExpiration();
}

void BonusCardPopup::entryDraggedButton(BonusCardEntry* row, ControlEvent event) {
    using enum ControlEvent;
    using enum VirtualScrollView::PauseState;
    if (!m_scrollView)
        return;
    // A finger on a send button holds the list still and makes the other rows' buttons ignore
    // touches.
    if (hasEvent(TouchDown | DragInside | DragEnter, event)) {
        m_scrollView->pauseState = Paused;
        setOtherRowsIgnoring(row, true);
    } else if (hasEvent(TouchUpInside | TouchUpOutside | TouchCancel, event)) {
        // A list paused by the button waits for the next touch before it resumes; in any other
        // state it is set running at once.
        m_scrollView->pauseState = m_scrollView->pauseState == Paused ? ResumeOnNextTouch : Running;
        setOtherRowsIgnoring(row, false);
        // Only a finger lifted on the button sends; sliding off it or a cancelled touch does not.
        if (event == TouchUpInside)
            sendCardBack(row->getFbId());
    }
}

void BonusCardPopup::setOtherRowsIgnoring(const BonusCardEntry* row, bool ignoring) {
    for (BonusCardEntry* other : m_rows) {
        if (other != row)
            other->getSendButton()->setIgnoringTouches(ignoring);
    }
}

void BonusCardPopup::sendCardBack(const std::string& facebookId) {
    Request::Ids ids{facebookId};
    // The Facebook message needs a login, but the bonus card request below goes out either way.
    if (ZVSocial* social = ZVSocial::getInstance(); social->isLoggedIn())
        social->sendRequest(ZVSocial::Network::Facebook, ids, RequestType::SentBonusCard, "I sent you a Bonus Card.");
    Request().sendBonusCardAsync(ids, false, {});
    // Turns off the button on every row of this friend at once, without waiting for an answer.
    for (BonusCardEntry* row : m_rows) {
        if (row->getFbId() == facebookId)
            row->setSendable(false);
    }
}

void BonusCardPopup::virtualScrollViewDidScroll(VirtualScrollView* /*view*/) {
    if (m_scrollBar)
        m_scrollBar->refresh();
    refreshEdgeFade();
}

void BonusCardPopup::refreshEdgeFade() {
    if (m_edgeFade && m_scrollView) {
        // The list's foot stands below the window's while there is more to scroll to.
        m_edgeFade->setVisible(m_scrollView->getContentOffset().y < -1);
    }
}

void BonusCardPopup::virtualScrollViewDidStopScroll(VirtualScrollView* /*view*/) {
    if (m_scrollBar)
        m_scrollBar->fadeOut();
    // Frees all rows when the list comes to rest, including those that a touch on a button had set
    // to ignore touches.
    setOtherRowsIgnoring(nullptr, false);
}
