/*
 * Turns the player's unlocked spells into a horizontal strip of cards, filters and sorts it for
 * one spell mode, and snaps the card nearest the bracket into place. Spells pass from the cache
 * into m_spellList, then into cards that are made once and afterwards shown or hidden.
 * createSpellPicker() drives this and makes the scroll view, so it must run before a card can be
 * focused. When a scroll stops, the view's callback finds the nearest card, and
 * focusScrollableNode() moves the content before telling the delegate. Placement, padding and
 * focus share cardPitch(), whose card width is unset until loadData() has made a card.
 */
#include "battleui/loadout/SpellHorizontalScroller.h"

#include "data/PlayerData.h"
#include "data/PlayerSpellInventory.h"
#include "engine/Engine.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"

#include <algorithm>
#include <iostream>

using namespace engine;

namespace {

using SpellData = MagicSpellCache::Data;

constexpr const char* ARROW_PICTURE = "textures/arrow_scroll_left.png";
constexpr const char* LESSON_SPELL = "Miracle";
constexpr float HALF_TURN = 180;
constexpr float CARDS_IN_VIEW = 5;
constexpr float SNAP_SECONDS = 0.15f;
// How many cards on each side of the estimated index findNearestCard() measures exactly.
constexpr int SNAP_SEARCH_RADIUS = 2;

PlayerSpellInventory& inventory() {
    return *ZVApp::playerData()->getSpellInventory();
}

bool isSlot(SpellMode mode) {
    return slotOf(mode) < SPELL_SLOT_COUNT;
}

// A mode that is none of the three slots fits no spell, so hasNodesForMode() answers false for it
// and getOwnedSpellsForMode() gives 0.
bool fitsSlot(const SpellData& spell, SpellMode mode) {
    switch (mode) {
    case SpellMode::Free:
        return spell.isFree();
    case SpellMode::SoftCurrency:
        return spell.isSC();
    case SpellMode::HardCurrency:
        return spell.isHC();
    default:
        return false;
    }
}

/// SPELL_SLOT_COUNT for a spell that is in no slot.
std::size_t slotHolding(const SpellData& spell, const SpellIds& ids) {
    return std::ranges::find(ids, spell.id) - ids.begin();
}

// The Chosen mode shows what sits in any slot, a slot mode shows the spells of its kind whether
// picked or not, and any other mode shows every spell that isn't empty.
bool isShown(const SpellData& spell, SpellMode mode, const SpellIds& ids) {
    if (spell.empty()) {
        return false;
    }
    if (mode == SpellMode::Chosen) {
        return slotHolding(spell, ids) < SPELL_SLOT_COUNT;
    }
    return !isSlot(mode) || fitsSlot(spell, mode);
}

bool sortsBefore(const SpellData& a, const SpellData& b, SpellMode mode, const SpellIds& ids) {
    const std::size_t slotOfA = slotHolding(a, ids);
    const std::size_t slotOfB = slotHolding(b, ids);
    // Chosen spells lead, in slot order. A spell in no slot counts as SPELL_SLOT_COUNT, so a card
    // in slot 0 comes before it and never after it.
    if (slotOfA < SPELL_SLOT_COUNT || slotOfB < SPELL_SLOT_COUNT) {
        return slotOfA < slotOfB;
    }
    switch (mode) {
    case SpellMode::Free:
        // Case is ignored, so ids that differ just in case tie. Bytes compare as signed: 0xC3
        // counts as -61 and sorts before 'a', which is 97, whatever the platform's plain char is.
        return std::ranges::lexicographical_compare(Utils::toLowerCase(a.id), Utils::toLowerCase(b.id),
                                                    std::less<signed char>());
    case SpellMode::SoftCurrency:
        return a.softCurrencyCost < b.softCurrencyCost;
    case SpellMode::HardCurrency:
        return a.hardCurrencyCost < b.hardCurrencyCost;
    default:
        // Calling every pair equal leaves the cards in their earlier order, as the caller's sort
        // is stable.
        return false;
    }
}

} // namespace

bool SpellHorizontalScroller::init() {
    m_content = Node::create();
    m_leftArrow = Sprite::create(ARROW_PICTURE);
    m_rightArrow = Sprite::create(ARROW_PICTURE);
    if (!m_leftArrow || !m_rightArrow) {
        return false;
    }
    m_rightArrow->setRotation(HALF_TURN);
    // The arrows are children of the content, so they travel with the cards and mark the ends of
    // the strip, not the edges of the frame.
    m_content->addChild(m_leftArrow);
    m_content->addChild(m_rightArrow);

    refreshSpellList();
    return true;
}

// Compares the cache with m_spellList by id, so repeated calls add no duplicates. A spell joins
// when it is marked as listed and the inventory has it unlocked; nothing here takes one out again.
bool SpellHorizontalScroller::refreshSpellList() {
    std::vector<SpellData> newcomers;
    for (const auto& [id, spell] : MagicSpellCache::getInstance()->getLookup()) {
        const bool listed = std::ranges::any_of(m_spellList, [&](const SpellData& known) { return known.id == id; });
        if (spell.listed && !listed && inventory().getUnlockedStatusForSpell(id)) {
            newcomers.push_back(spell);
        }
    }
    if (newcomers.empty()) {
        return false;
    }
    m_spellList.insert(m_spellList.end(), newcomers.begin(), newcomers.end());
    std::ranges::stable_sort(m_spellList, {}, &SpellData::id);
    // Once the cards exist, a spell learnt since then gets its own; the next filter shows it where it belongs.
    if (hasNodes() || !m_hiddenNodes.empty()) {
        // Before any card exists, loadData() is left to make them from the whole list. It returns
        // at once if it finds a card, so one made here too early would keep out the rest.
        for (const SpellData& spell : newcomers) {
            if (auto* card = SpellPickerNode::createWithSpellData(spell)) {
                card->setVisible(false);
                m_hiddenNodes.push_back(card);
                m_content->addChild(card);
            }
        }
    }
    return true;
}

// Half of the cards in view, measured in pitches: with cards 103 wide the pitch is 120, and the
// padding is 120 * 5 / 2 = 300.
float SpellHorizontalScroller::getStartingEdgePadding() const {
    return cardPitch() * CARDS_IN_VIEW / 2;
}

bool SpellHorizontalScroller::hasNodesForMode(SpellMode mode) const {
    return std::ranges::any_of(m_spellList, [mode](const SpellData& spell) {
        return !spell.empty() && fitsSlot(spell, mode) && inventory().getUnlockedStatusForSpell(spell.id);
    });
}

int SpellHorizontalScroller::getOwnedSpellsForMode(SpellMode mode) const {
    int owned = 0;
    for (const SpellData& spell : m_spellList) {
        if (mode != SpellMode::Free && !spell.empty() && fitsSlot(spell, mode)) {
            owned += inventory().getCountForSpell(spell.id);
        }
    }
    return owned;
}

// Reaches the visible cards alone, so it has to be repeated after a filter brings hidden ones out.
void SpellHorizontalScroller::setSpellSelectedCallback(const SpellPickerNode::SelectedCallback& callback) {
    for (SpellPickerNode* card : m_visibleNodes) {
        card->spellSelectedCallback = callback;
    }
}

void SpellHorizontalScroller::loadData() {
    // Both lists are checked, since a filter may have hidden every card that was already made.
    if (!m_visibleNodes.empty() || !m_hiddenNodes.empty()) {
        return;
    }
    for (const SpellData& spell : m_spellList) {
        if (auto* card = SpellPickerNode::createWithSpellData(spell)) {
            m_visibleNodes.push_back(card);
            m_content->addChild(card);
        }
    }
    if (hasNodes()) {
        // The first card's size stands for all of them in the pitch and the content's height.
        m_nodeContentSize = m_visibleNodes.front()->getContentSize();
    }
}

bool SpellHorizontalScroller::createSpellPicker(SpellMode mode, const SpellIds& selectedSpellIds) {
    // The mode and the picks are stored first because refreshCard() reads them during
    // updateContentPositions(). The view is sized last, from the content height that the call has
    // just set.
    m_mode = mode;
    m_selectedSpellIds = selectedSpellIds;
    loadData();
    updateContentPositions(mode, selectedSpellIds, SpellSortOrder::Normal);
    if (m_scrollView) {
        m_scrollView->setViewSize({m_frame->getContentSize().width, m_content->getContentSize().height});
    } else {
        createScrollView();
    }
    if (m_scrollBar) {
        refreshScrollBar();
        holdScrollBarWhileListRunsOn(m_scrollBar, *m_scrollView);
    }
    return true;
}

void SpellHorizontalScroller::createScrollView() {
    m_scrollView =
        SpellScrollView::create({m_frame->getContentSize().width, m_content->getContentSize().height}, m_content);
    m_scrollView->setDirection(ScrollArea::Direction::Horizontal);
    m_scrollView->updateInset();
    m_scrollView->setDelegate(this);
    m_scrollView->setBounceable(false);
    m_scrollBar = ScrollBar::create(m_scrollView, ScrollType::Horizontal);
    m_scrollView->setScrollBar(m_scrollBar);
    m_frame->addChild(m_scrollView);
    m_scrollView->setMinEdgePadding({-getStartingEdgePadding(), 0});
    m_scrollView->setMaxEdgePadding({getStartingEdgePadding(), 0});
    if (!hasNodes()) {
        std::cout << "No content.\n";
    }
}

bool SpellHorizontalScroller::updateContentPositions(SpellMode mode, const SpellIds& ids, SpellSortOrder order) {
    // The check keeps a mode without a slot from indexing past the end of ids.
    m_spellIdInUse = isSlot(mode) ? ids[slotOf(mode)] : std::string();
    filterCards(mode, ids);
    if (!hasNodes()) {
        m_content->setContentSize(Size::ZERO);
        return false;
    }
    std::ranges::stable_sort(m_visibleNodes, [&](const SpellPickerNode* a, const SpellPickerNode* b) {
        if (order == SpellSortOrder::Reversed) {
            // This swaps the comparator's own copies of the pointers, not the cards. The whole
            // order turns round, so chosen spells then come last.
            std::swap(a, b);
        }
        return sortsBefore(a->getData(), b->getData(), mode, ids);
    });
    placeCards();
    refreshScrollableContent();
    return true;
}

void SpellHorizontalScroller::filterCards(SpellMode mode, const SpellIds& ids) {
    std::vector<SpellPickerNode*> cards = std::exchange(m_visibleNodes, {});
    cards.insert(cards.end(), m_hiddenNodes.begin(), m_hiddenNodes.end());
    m_hiddenNodes.clear();
    for (SpellPickerNode* card : cards) {
        card->setVisible(isShown(card->getData(), mode, ids));
        (card->isVisible() ? m_visibleNodes : m_hiddenNodes).push_back(card);
    }
}

// Needs at least one visible card: with none, size() - 1 would wrap round to a huge width. Three
// cards at a pitch of 120 stand at 0, 120 and 240 in a content 240 wide.
void SpellHorizontalScroller::placeCards() {
    // The content runs from the middle of the first card to the middle of the last.
    const Size size(static_cast<float>(m_visibleNodes.size() - 1) * cardPitch(), m_nodeContentSize.height);
    m_content->setContentSize(size);

    Vec2 position(0, size.height / 2);
    for (SpellPickerNode* card : m_visibleNodes) {
        card->setPosition(position);
        position.x += cardPitch();
    }
    const Vec2 arrowOffset(CARD_GAP / 2 + m_nodeContentSize.width, 0);
    m_leftArrow->setPosition(m_visibleNodes.front()->getPosition() - arrowOffset);
    m_rightArrow->setPosition(m_visibleNodes.back()->getPosition() + arrowOffset);
}

int SpellHorizontalScroller::refreshScrollableContent() {
    const bool inLesson = ZVApp::playerData()->inTutorialSequence(ZVTutorial::Sequence::ChooseMagic);
    // -1 means nothing found yet, since 0 is a valid index. The first card that can be picked
    // takes it, the lesson's spell overrides that even when it can't be picked, and 0 is the
    // fallback.
    initialFocusIndex = -1;
    for (int index = 0; index < std::ssize(m_visibleNodes); ++index) {
        SpellPickerNode& card = *m_visibleNodes[index];
        if (refreshCard(card, inLesson)) {
            if (initialFocusIndex < 0) {
                initialFocusIndex = index;
            }
            lastAvailableIndex = index;
        }
        if (inLesson && card.getData().id == LESSON_SPELL) {
            initialFocusIndex = index;
        }
    }
    initialFocusIndex = std::max(initialFocusIndex, 0);
    return initialFocusIndex;
}

bool SpellHorizontalScroller::refreshCard(SpellPickerNode& card, bool inLesson) const {
    const std::string& id = card.getData().id;
    const bool counted = m_mode != SpellMode::Free;
    if (counted) {
        card.getNotificationBubble()->setAmount(inventory().getCountForSpell(id));
    }
    card.getNotificationBubble()->setVisible(counted);

    const bool unlocked = inventory().getUnlockedStatusForSpell(id);
    // m_spellIdInUse comes from the ids given to updateContentPositions(), which may differ from
    // the picks stored by createSpellPicker(), so both are checked.
    const bool inUse = slotHolding(card.getData(), m_selectedSpellIds) < SPELL_SLOT_COUNT || id == m_spellIdInUse;
    card.setDisabled(inLesson && id != LESSON_SPELL);
    card.setNew(!inLesson && inventory().getNewStatusForSpell(id));
    card.setUnlocked(unlocked);
    card.setInUse(inUse);
    return unlocked && !inUse;
}

void SpellHorizontalScroller::focusScrollableNode(int index, bool animated) {
    // The first test also covers an empty strip, where even index 0 is out of range. A negative
    // index isn't caught, so callers must pass 0 or more. An ignored call sends no report.
    if (index >= std::ssize(m_visibleNodes) || m_content->getActionByTag(SpellScrollView::CONTAINER_AUTO_CENTER_TAG)) {
        return;
    }
    // Later cards need the content further left: with a maximum offset of 300 and a pitch of 120,
    // card 2 is centred at 300 - 240 = 60.
    const Vec2 target(m_scrollView->maxContainerOffset().x - cardPitch() * static_cast<float>(index), 0);
    // The listener and the spell are captured by value, so filtering the strip during the move
    // doesn't change the report. The listener itself must outlive the move.
    auto report = [listener = delegate, focused = m_focusedIndex, spell = m_visibleNodes[index]->getData()] {
        listener->spellScrollerDidStop(focused, spell);
    };
    // The move is no scroll of the view's own, so the bar is told where the strip has come to.
    m_content->runAction(
        tagged(Sequence::create(MoveTo::create(animated ? SNAP_SECONDS : 0, target),
                                CallFunc::create(guarded(this, &SpellHorizontalScroller::refreshScrollBar)),
                                CallFunc::create(report)),
               SpellScrollView::CONTAINER_AUTO_CENTER_TAG));
}

void SpellHorizontalScroller::virtualScrollViewDidScroll(VirtualScrollView* /*view*/) {
    // Just a move by the player's finger counts as a start. It is told on each scroll step of a
    // drag, so the listener must bear repeats.
    if (delegate && !m_scrollView->getAnimated() && (m_scrollView->isDragging() || m_scrollView->isTouchMoved())) {
        delegate->spellScrollerDidStart();
    }
    refreshScrollBar();
}

void SpellHorizontalScroller::refreshScrollBar() {
    // createScrollView() sets the delegate before it makes the bar, so a scroll told in between
    // would find none.
    if (!m_scrollBar) {
        return;
    }
    m_scrollBar->refresh();
    // The strip runs on past both ends of its cards by its edge padding, so that the first and the last card can stand
    // in the bracket. The bar's own reckoning ends at the cards, and at the ends it would run out of its track, where
    // the frame cuts it short: it is sized and placed by the whole way the strip travels instead.
    const float view = m_scrollView->getViewSize().width;
    const float start = m_scrollView->maxContainerOffset().x;
    const float travel = start - m_scrollView->minContainerOffset().x;
    const float offset = m_scrollView->getContentOffset().x;
    // With a view of 600 and a travel of 600, the bar is 600 * 600 / 1200 = 300 long. Without
    // travel it fills the view, which also avoids dividing by zero.
    const float length = travel > 0 ? view * view / (travel + view) : view;
    const float fraction = travel > 0 ? std::clamp((start - offset) / travel, 0.f, 1.f) : 0;
    m_scrollBar->setContentSize({length, m_scrollBar->getContentSize().height});
    // The bar's middle runs from length / 2 at the start to view - length / 2 at the end, so it
    // stays inside the track. Subtracting the offset cancels the strip's own shift. With a start
    // of 300 and an offset of 150, the fraction is 0.25 and the position 150 + 75 - 150 = 75.
    m_scrollBar->setPositionX(fraction * view + (0.5f - fraction) * length - offset);
}

void SpellHorizontalScroller::virtualScrollViewDidStopScroll(VirtualScrollView* /*view*/) {
    if (m_scrollBar) {
        m_scrollBar->fadeOut();
    }
    if (!m_scrollView->getAnimated()) {
        findNearestCard();
        focusScrollableNode(m_focusedIndex, true);
    }
}

// Estimates the index from the share of the way travelled, then measures the cards around it. With
// six cards, a start of 300, a range of -600 and an offset of 60, the estimate is 2.4 and cards 0
// to 4 are measured. At the far end it is 6, one past the last card, hence the clamping. With no
// cards the loop doesn't run and m_focusedIndex stays.
void SpellHorizontalScroller::findNearestCard() {
    const int count = static_cast<int>(m_visibleNodes.size());
    const float offset = m_scrollView->getContentOffset().x;
    const float start = m_scrollView->maxContainerOffset().x;
    const float range = m_scrollView->minContainerOffset().x - start;
    const float estimate = range == 0 ? 0 : (offset - start) / range * static_cast<float>(count);

    const int first = std::max(0, static_cast<int>(std::lround(estimate)) - SNAP_SEARCH_RADIUS);
    const int last = std::min(count - 1, static_cast<int>(estimate) + SNAP_SEARCH_RADIUS);
    const float bracket = m_focusedBracket->getBoundingBox().getMinX();
    float nearest = std::numeric_limits<float>::max();
    for (int index = first; index <= last; ++index) {
        // A card's box is in the content's coordinates, so the offset is added before comparing it
        // with the bracket. On a tie the earlier card wins.
        const float distance = std::abs(bracket - (m_visibleNodes[index]->getBoundingBox().getMinX() + offset));
        if (distance < nearest) {
            nearest = distance;
            m_focusedIndex = index;
        }
    }
}
