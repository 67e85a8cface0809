// What the friends bar shows: the ranked boxes, the offer or notice behind them, and their scrolling.

#include "social/screens/FriendBar.h"

#include "account/AccountManager.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"
#include "shell/widgets/ScrollBar.h"
#include "social/Request.h"
#include "social/ZVSocial.h"
#include "social/screens/FriendBox.h"
#include "social/screens/SocialArt.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int OWN_PICTURE_SIZE = 57;

} // namespace

// Rebuilds everything: entries from the stored scores, a box for each, then the notice for the
// present state. matchBoxCount has to run before fillBoxes, which reads one entry per box, and
// before the width is worked out, since m_boxSize comes from a box that was made.
void FriendBar::refresh() {
    for (Node* node : std::initializer_list<Node*>{m_bonusCardNode, m_inviteNode, m_connectivityNode, m_loginNode,
                                                   m_freeGemNode, m_viewFriendsNode}) {
        node->setVisible(false);
    }
    const EntryData me = ownEntry();
    const std::vector<EntryData> entries = makeEntries(me);
    matchBoxCount(entries.size());
    fillBoxes(entries, me.name);

    Size content(m_boxSize.width * static_cast<float>(m_boxes.size()), m_boxSize.height);
    if (Node* node = stateNode()) {
        // Without boxes, m_boxSize may still hold the height of an earlier one, so the notice
        // gives its own.
        if (content.width == 0) {
            content.height = node->getContentSize().height;
        }
        node->setVisible(true);
        // The notice starts where the boxes end: three boxes 80 wide and a notice of 300 put it at
        // 240 and make the content 540 wide.
        node->setPosition(content.width, 0);
        content.width += node->getContentSize().width;
        Utils::attachChildToParent(node, m_container);
    }
    showContent(content);
    setEnabled(true);
}

// A signed-out player gets just the default name, with no id or picture.
FriendBar::EntryData FriendBar::ownEntry() const {
    EntryData me;
    if (m_displayState != DisplayState::SignedOut) {
        const ZVSocial* social = ZVSocial::getInstance();
        const FBBasicUserData user = social->getUserData();
        me.name = user.name;
        me.facebookId = user.id;
        if (!user.id.empty()) {
            me.pictureUrl = social->getImageUrl(ZVSocial::Network::Facebook, OWN_PICTURE_SIZE, OWN_PICTURE_SIZE);
        }
    }
    if (me.name.empty()) {
        me.name = ZVApp::stringForKey("default_player_name");
    }
    return me;
}

// Each row starts as a copy of the player's entry. A row whose id is among the friends gets that
// friend's name and picture; one that is not is taken as the player's own, and that is where a
// forced result goes.
std::vector<FriendBar::EntryData> FriendBar::makeEntries(const EntryData& me) {
    const std::vector<FBBasicUserData> friends = ZVSocial::getInstance()->getAppFriends();
    std::vector<EntryData> entries;
    bool resort = false;
    for (const ServerAPI::Zone::RankScore& row : m_scores) {
        EntryData& entry = entries.emplace_back(me);
        entry.stars = row.stars;
        entry.points = row.points;
        if (!row.fbId.empty()) {
            entry.facebookId = row.fbId;
        }
        if (const auto user = std::ranges::find(friends, row.fbId, &FBBasicUserData::id); user != friends.end()) {
            entry.name = user->name;
            entry.pictureUrl = user->pictureUrl;
        } else if (hasForcedScore()) {
            // The higher score counts: with rows of 6000, 4500 and an own 4000, a forced 5000
            // moves the player up to second, while a forced 3500 leaves points and order alone but
            // still sets the stars.
            resort = resort || entry.points < m_forcedScore;
            entry.points = std::max(entry.points, m_forcedScore);
            entry.stars = m_forcedStars;
        }
    }

    if (resort) {
        // Stable, so rows with equal points keep the server's order; they still get different
        // ranks below.
        std::ranges::stable_sort(entries, std::greater(), &EntryData::points);
    }
    int rank = 0;
    for (EntryData& entry : entries) {
        entry.rank = ++rank;
    }
    // A forced result is used once, and the next open asks for the server's score. With no rows it
    // is kept for a refresh that has some.
    if (hasForcedScore() && !entries.empty()) {
        clearForcedRankScore();
        m_needsReload = true;
    }
    return entries;
}

void FriendBar::matchBoxCount(std::size_t count) {
    while (m_boxes.size() < count) {
        FriendBox* box = FriendBox::createCCB();
        if (!box) {
            return;
        }
        box->setTouchCallback(guarded(this, &FriendBar::friendBoxDraggedButton));
        box->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
        m_boxSize = box->getContentSize();
        m_container->addChild(box);
        m_boxes.emplace_back(box);
    }
    while (m_boxes.size() > count) {
        m_boxes.back()->removeFromParent();
        m_boxes.pop_back();
    }
}

// Energy can be asked of ranked players whose ids are still in the list after the Request call,
// which gets it by pointer. The player's own row is kept out by name.
void FriendBar::fillBoxes(const std::vector<EntryData>& entries, const std::string& myName) {
    Request::Ids askable;
    for (const ServerAPI::Zone::RankScore& row : m_scores) {
        if (!row.fbId.empty()) {
            askable.push_back(row.fbId);
        }
    }
    if (!m_scores.empty()) {
        Request().removeInvalidIdsForEnergyAsking(&askable);
    }

    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        const EntryData& entry = entries[i];
        FriendBox* box = m_boxes[i];
        // The boxes are anchored at their bottom middle, hence the half: at a width of 80 they
        // stand at 40, 120 and 200.
        box->setPosition(m_boxSize.width * (static_cast<float>(i) + 0.5f), 0);
        box->setAskable(entry.name != myName && std::ranges::count(askable, entry.facebookId) > 0);
        box->setData(entry.facebookId, entry.name, entry.rank, entry.stars, entry.points,
                     SocialArt::createPortrait(entry.pictureUrl));
    }
}

Node* FriendBar::stateNode() const {
    switch (m_displayState) {
    case DisplayState::SignedOut: {
        // The gem offer is for an account with no Facebook id on record while nobody is logged in;
        // other signed-out players get the plain login.
        const bool firstLogin =
            AccountManager::getInstance()->getFacebookId().empty() && !ZVSocial::getInstance()->isLoggedIn();
        return firstLogin ? m_freeGemNode.get() : m_loginNode.get();
    }
    case DisplayState::NoConnection:
        return m_connectivityNode;
    case DisplayState::Alone:
        return m_bonusCardNode;
    case DisplayState::FewFriends:
        return m_inviteNode;
    case DisplayState::NoPermission:
        return m_viewFriendsNode;
    case DisplayState::FullList:
        break;
    }
    return nullptr;
}

// The view takes the narrower of frame and content: in a frame of 600, content of 240 gives 240
// and content of 900 gives 600. The first call builds the scroll view; later ones resize it and
// return to the start.
void FriendBar::showContent(const Size& size) {
    m_container->setContentSize(size);
    const Size view(std::min(m_frame->getContentSize().width, size.width), size.height);
    if (m_scrollView) {
        // Content that shrinks from 900 to 700 leaves that view at 600, so the bar can stay.
        const bool resized = m_scrollView->getViewSize().width != view.width;
        m_scrollView->setViewSize(view);
        m_scrollView->setContentOffset(Vec2::ZERO);
        if (resized) {
            remakeScrollBar();
        }
        holdScrollBarWhileListRunsOn(m_scrollBar, *m_scrollView);
        return;
    }
    m_scrollView = VirtualScrollView::create(view, m_container);
    m_scrollView->setDirection(ScrollArea::Direction::Horizontal);
    m_scrollView->updateInset();
    m_scrollView->setBounceable(false);
    m_scrollBar = ScrollBar::create(m_scrollView, ScrollType::HorizontalLow);
    m_scrollBar->refresh();
    holdScrollBarWhileListRunsOn(m_scrollBar, *m_scrollView);
    // Set once the bar exists, because the scroll callbacks use m_scrollBar unchecked.
    m_scrollView->setDelegate(this);
    m_frame->addChild(m_scrollView);
}

// A bar keeps the length of the view it was made on, so a narrower or wider list needs a new one; it is left as
// shown or as hidden as the one it replaces.
void FriendBar::remakeScrollBar() {
    const bool shown = m_scrollBar->isVisible();
    const std::uint8_t opacity = m_scrollBar->getOpacity();
    m_scrollBar->removeFromParent();
    m_scrollBar = ScrollBar::create(m_scrollView, ScrollType::HorizontalLow);
    // Comes before the copied values are set, so that no action of the new bar changes them
    // afterwards.
    m_scrollBar->stopAllActions();
    m_scrollBar->setVisible(shown);
    m_scrollBar->setOpacity(opacity);
}

void FriendBar::virtualScrollViewDidScroll(VirtualScrollView* /*view*/) {
    m_scrollBar->refresh();
}

void FriendBar::virtualScrollViewDidStopScroll(VirtualScrollView* /*view*/) {
    m_scrollBar->fadeOut();
    for (FriendBox* box : m_boxes) {
        box->setTouchEnabled(true);
    }
}

// While one box's button is held, the list is paused and the other boxes take no touches. A
// release after a hold goes from Paused to ResumeOnNextTouch, and one without a hold sets Running.
// Events that are neither a hold nor a release change nothing.
void FriendBar::friendBoxDraggedButton(FriendBox* box, ControlEvent event) {
    using enum ControlEvent;
    using enum VirtualScrollView::PauseState;
    const bool held = event == TouchDown || event == DragInside || event == DragEnter;
    if (!m_scrollView || (!held && event != TouchUpInside && event != TouchUpOutside)) {
        return;
    }
    if (held) {
        m_scrollView->pauseState = Paused;
    } else {
        m_scrollView->pauseState = m_scrollView->pauseState == Paused ? ResumeOnNextTouch : Running;
    }
    for (FriendBox* other : m_boxes) {
        if (other != box) {
            other->setTouchEnabled(!held);
        }
    }
}
