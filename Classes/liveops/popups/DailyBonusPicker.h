#pragma once

#include "engine/text/Label.h"
#include "liveops/popups/DailyBonusPickerCard.h"

/// The fifth day's five cards and the panel that names the prize. Whichever card is tapped turns out to hold the prize
/// that the server has chosen.
class DailyBonusPicker : public engine::Node, public GenericCCB {
public:
    using Items = std::vector<DailyBonusItemInfo>;
    using Callback = std::function<void(const bool&)>;

    static DailyBonusPicker* create() { return engine::createObject<DailyBonusPicker>(); }
    static DailyBonusPicker* createCCB();

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    /// False, with no card set up, unless there is one candidate for each card and the prize is among them.
    bool setItemData(const std::vector<Items>& candidates, int prizeIndex);
    /// Runs when the other cards start to turn.
    void setPickDoneCallback(const Callback& callback) { m_pickDoneCallback = callback; }
    /// Runs when the prize panel has replaced the cards.
    void setClaimDoneCallback(const Callback& callback) { m_claimDoneCallback = callback; }
    bool isPicked() const { return m_pickedCard != NO_CARD; }
    void showPickedItemInPrizeNode();

private:
    static constexpr int CARD_COUNT = 5;
    static constexpr int NO_CARD = -1;

    void setPickedItem(const Items& items);
    void cardSelected(int cardId);
    void setItemsOnCards();
    void showPickedItem(float);
    void showPickedItemFlash();
    void showAllOtherCards();
    void pickFinished();

    std::vector<GenericCCBData<DailyBonusPickerCard>> m_cards =
        numberedMembers<DailyBonusPickerCard>("card", 0, CARD_COUNT - 1);
    int m_pickedCard = NO_CARD;
    Callback m_pickDoneCallback;
    Callback m_claimDoneCallback;
    std::vector<Items> m_candidates;
    int m_prizeIndex = 0;

    GenericCCBData<engine::Node> m_pickerNode{this, "pickerNode"};
    GenericCCBData<engine::Node> m_prizeNode{this, "prizeNode"};
    GenericCCBData<engine::Node> m_prizeAnchor{this, "prizeImgAnchor"};
    GenericCCBData<engine::Label> m_firstLine{this, "prizeSubHeader1Label"};
    GenericCCBData<engine::Label> m_secondLine{this, "prizeSubHeader2Label"};
};
