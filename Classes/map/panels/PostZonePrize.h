#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "liveops/DailyBonusItemInfo.h"
#include "shell/popups/PopupBase.h"

#include <array>

class DailyBonusPickerCard;

/// The card game after a zone. It decides nothing: whichever card is picked shows the prize that was rolled when the
/// run began.
class PostZonePrize : public PopupBase {
public:
    static constexpr int CARD_COUNT = 10;

    enum class State { FaceUp = 0, Dealing = 1, Picking = 2, Result = 3, Done = 4 };

    static PostZonePrize* create() { return engine::createObject<PostZonePrize>(); }
    static PostZonePrize* createCCB() { return loadPopup<PostZonePrize>("PostZonePrize.ccbi"); }
    /// Which prize each card shows in the end: they fan out from `first`, but the picked card has the one won.
    static std::array<int, CARD_COUNT> arrangePrizes(int first, int picked, int won);

    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    /// Both call back at once.
    void startAnimation(const std::function<void()>& callback);
    void finish(const std::function<void()>& callback);
    void configureState(State state);
    State getState() const { return m_state; }
    void prizePicked(int index);

    std::function<void()> okCallback;

private:
    using Prize = std::vector<DailyBonusItemInfo>;

    void createCards();
    void showPrize(int card, int prize);
    void showPrizesFaceUp();
    void dealCards();
    void onCardsDealt();
    void onCardsHidden();
    void onCardsShuffled();
    void onCardsRedealt();
    void trackPick() const;
    void revealCards();
    void setupRewardPage();
    /// Gives the item's line of the result text. `row` is 1 above the middle, 0 in it, -1 below.
    std::string addRewardPicture(const DailyBonusItemInfo& item, float row);
    void onPrizeFadeOutFinished();

    std::array<DailyBonusPickerCard*, CARD_COUNT> m_cards{};
    std::vector<Prize> m_prizes;
    Prize m_wonPrize;
    int m_pickedCard = 0;
    State m_state = State::FaceUp;

    GenericCCBData<ZVControlButton> m_okButton{this, "okButton"};
    GenericCCBData<engine::Node> m_headerNode{this, "headerNode"};
    GenericCCBData<engine::Node> m_resultNode{this, "resultNode"};
    GenericCCBData<engine::Node> m_prizeNode{this, "prizeNode"};
    GenericCCBData<engine::Node> m_animNode{this, "animNode"};
    GenericCCBData<engine::Label> m_headerLabel{this, "headerLabel"};
    GenericCCBData<engine::Label> m_resultLabel{this, "resultLabel"};
    GenericCCBData<engine::Label> m_okLabel{this, "okLabel", OPTIONAL_MEMBER};
    GenericCCBData<engine::Label> m_buttonLabel{this, "buttonLabel"};
    GenericCCBData<engine::Label> m_pickACard{this, "pickACard"};
    /// Tells what the face-up prizes are for until they turn face down.
    GenericCCBData<engine::Label> m_watchCaption{this, "watchCaption"};
    GenericCCBData<engine::Sprite> m_background{this, "bg"};
    std::vector<GenericCCBData<engine::Sprite>> m_places = numberedMembers<engine::Sprite>("card", 0, CARD_COUNT - 1);
};
