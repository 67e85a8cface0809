#pragma once

#include "battle/spells/SpellMode.h"
#include "battleui/loadout/SpellPickerNode.h"
#include "battleui/loadout/SpellScrollView.h"

/// The spell chosen for each slot; empty for none.
using SpellIds = std::array<std::string, SPELL_SLOT_COUNT>;

enum class SpellSortOrder { Normal = 0, Reversed = 1 };

class SpellHorizontalScrollerDelegate {
public:
    virtual ~SpellHorizontalScrollerDelegate() = default;
    virtual void spellScrollerDidStart() = 0;
    virtual void spellScrollerDidStop(int index, const MagicSpellCache::Data& spell) = 0;
};

/// The carousel of the player's spells. It snaps the nearest card into its bracket when a drag ends.
class SpellHorizontalScroller : public engine::Node, public GenericCCB, public VirtualScrollViewDelegate {
public:
    static SpellHorizontalScroller* create() { return engine::createObject<SpellHorizontalScroller>(); }
    bool init() override;

    /// Builds the strip for that slot, or filters and sorts it anew.
    bool createSpellPicker(SpellMode mode, const SpellIds& selectedSpellIds);
    void loadData();
    /// Takes in the spells unlocked since the strip was built, as a chest or a prize teaches them between two
    /// battles. True when there was one.
    bool refreshSpellList();
    /// False when no card fits the mode.
    bool updateContentPositions(SpellMode mode, const SpellIds& ids, SpellSortOrder order);
    /// Refreshes the cards' badges, and gives `initialFocusIndex`.
    int refreshScrollableContent();
    /// Centres the card and then reports it. Ignored while a snap runs.
    void focusScrollableNode(int index, bool animated);
    void setSpellSelectedCallback(const SpellPickerNode::SelectedCallback& callback);

    bool hasNodes() const { return !m_visibleNodes.empty(); }
    bool hasNodesForMode(SpellMode mode) const;
    int getOwnedSpellsForMode(SpellMode mode) const;
    SpellIds getAlreadyPickedSpellIds() const { return m_selectedSpellIds; }
    /// Null until the first createSpellPicker().
    SpellScrollView* getScrollView() const { return m_scrollView; }
    const std::string& getSpellIdInUse() const { return m_spellIdInUse; }
    const engine::Size& getNodeContentSize() const { return m_nodeContentSize; }
    engine::Node* getContent() const { return m_content; }
    float getTotalNodePadding() const { return CARD_GAP; }
    float getStartingEdgePadding() const;
    engine::Sprite* getFocusedBracket() const { return m_focusedBracket; }
    engine::Node* getFrame() const { return m_frame; }

    void virtualScrollViewDidScroll(VirtualScrollView* view) override;
    void virtualScrollViewDidStopScroll(VirtualScrollView* view) override;

    /// Not kept alive. It must be set before the first focus.
    SpellHorizontalScrollerDelegate* delegate = nullptr;
    /// The card to show first.
    int initialFocusIndex = 0;
    /// The last card that is unlocked and not in use.
    int lastAvailableIndex = 0;

private:
    static constexpr float CARD_GAP = 17;

    float cardPitch() const { return m_nodeContentSize.width + CARD_GAP; }
    void createScrollView();
    void filterCards(SpellMode mode, const SpellIds& ids);
    void placeCards();
    /// True when the spell can be picked.
    bool refreshCard(SpellPickerNode& card, bool inLesson) const;
    void findNearestCard();
    void refreshScrollBar();

    int m_focusedIndex = 0;
    SpellMode m_mode = SpellMode::Free;
    SpellIds m_selectedSpellIds;
    std::string m_spellIdInUse;
    std::vector<MagicSpellCache::Data> m_spellList;
    /// Each card is a child of the content, and in one of these two.
    std::vector<SpellPickerNode*> m_visibleNodes;
    std::vector<SpellPickerNode*> m_hiddenNodes;
    engine::Handle<engine::Node> m_content;
    engine::Sprite* m_leftArrow = nullptr;
    engine::Sprite* m_rightArrow = nullptr;
    engine::Size m_nodeContentSize;
    SpellScrollView* m_scrollView = nullptr;
    ScrollBar* m_scrollBar = nullptr;

    GenericCCBData<engine::Sprite> m_focusedBracket{this, "m_focusedBracket"};
    GenericCCBData<engine::Node> m_frame{this, "m_frame"};
};
