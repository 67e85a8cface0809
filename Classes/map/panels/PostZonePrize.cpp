/*
 * Runs a card game as a chain of states. Loading creates the cards and shows the prizes face up;
 * startAnimation deals them, and then each step's last action calls the next: turn face down,
 * gather, deal again, ask for a pick. prizePicked lays the prizes out so that the chosen card
 * shows the won one, and revealCards turns the rest and leads to the result page. The prizes and
 * the won one are copied from the player data at loading, and the OK button works only in the
 * final state.
 */
#include "map/panels/PostZonePrize.h"

#include "data/PlayerData.h"
#include "data/content/MagicSpellCache.h"
#include "engine/Engine.h"
#include "liveops/AnalyticsEvent.h"
#include "liveops/popups/DailyBonusPickerCard.h"
#include "map/panels/RewardLook.h"
#include "rurered/RUReredManager.h"
#include "shell/util/Utils.h"

#include <algorithm>

using namespace engine;

namespace {

// Has to name each card index exactly once, as a card left out would stay off the screen. The last
// entry is the card that triggers the next step.
constexpr std::array DEAL_ORDER = {4, 5, 6, 7, 8, 9, 3, 2, 1, 0};
constexpr std::array CARDS_FROM_THE_LEFT = {3, 7, 8, 9};
// Cards wait this much higher than their places, so they sink slightly as they slide in.
constexpr float DEAL_LIFT = 20;
constexpr float STAGGER_SECONDS = 0.1f;
constexpr float DEAL_SECONDS = 0.3f;
constexpr float GATHER_SECONDS = 0.15f;
constexpr float REDEAL_SECONDS = 0.1f;
constexpr float PAUSE_SECONDS = 0.1f;
/// How long the prizes lie face up, before the pick and after it.
constexpr float VIEWING_SECONDS = 2.5f;
constexpr float FADE_SECONDS = 0.5f;
constexpr float PROMPT_START_SCALE = 2;
constexpr float PROMPT_SCALE_SECONDS = 0.25f;

/// In parts of the picture's and the background's width.
constexpr float AMOUNT_GAP = 0.25f;
constexpr float RESULT_TEXT_WIDTH = 0.8f;

Sequence* after(float seconds, FiniteTimeAction* action) {
    return Sequence::create(DelayTime::create(seconds), action);
}

} // namespace

bool PostZonePrize::init() {
    m_type = Popup::Type::Alert;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_daily_bonus.plist");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/spells.plist");
    return PopupBase::init();
}

void PostZonePrize::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_okButton->setEnabled(false);
    // The cards and then the prizes must be there before the FaceUp state, which writes the prizes
    // onto the cards.
    createCards();
    const PlayerData* player = ZVApp::playerData();
    m_prizes = player->getPrizes();
    // The won prize is used as an index, so it is read only when valid. Otherwise m_wonPrize stays
    // empty and the result page lists nothing under its heading.
    if (player->hasValidPrize()) {
        m_wonPrize = m_prizes[player->getPrizeWon()];
    }
    configureState(State::FaceUp);
    m_okButton->enableExitOnBackButton();
    m_okButton->finalize();
}

void PostZonePrize::createCards() {
    const float offScreen = ZVApp::screenSize().width;
    for (int index = 0; index < CARD_COUNT; ++index) {
        DailyBonusPickerCard* card = DailyBonusPickerCard::createCCB();
        const bool fromLeft = std::ranges::count(CARDS_FROM_THE_LEFT, index) > 0;
        // A full screen width to either side of the parent's origin; only the height is taken from
        // the card's place.
        card->setPosition(fromLeft ? -offScreen : offScreen, m_places[index]->getPositionY() + DEAL_LIFT);
        card->setCardIdandCallback(index, guarded(this, &PostZonePrize::prizePicked), false);
        card->enableButton(false);
        m_animNode->addChild(card);
        m_cards[index] = card;
    }
}

void PostZonePrize::startAnimation(const std::function<void()>& callback) {
    configureState(State::Dealing);
    // Called as soon as the deal has started, not when it ends.
    callback();
}

void PostZonePrize::finish(const std::function<void()>& callback) {
    callback();
}

// Stores the state and does the work of entering it. Nothing here checks which state came before,
// so the callers keep the order.
void PostZonePrize::configureState(State state) {
    m_state = state;
    switch (state) {
    case State::FaceUp:
        showPrizesFaceUp();
        break;
    case State::Dealing:
        dealCards();
        break;
    case State::Picking:
        for (DailyBonusPickerCard* card : m_cards) {
            card->enableButton(true);
            card->startFlash();
        }
        break;
    case State::Result:
        setupRewardPage();
        // The revealed cards stay for 2.5 seconds and fade for 0.5, so the result page appears
        // after 3 seconds.
        m_animNode->runAction(Sequence::create(DelayTime::create(VIEWING_SECONDS), FadeOut::create(FADE_SECONDS),
                                               CallFunc::create(this, &PostZonePrize::onPrizeFadeOutFinished)));
        break;
    case State::Done:
        m_okButton->setEnabled(true);
        break;
    }
}

/// A card beyond the end of a short list is blank.
void PostZonePrize::showPrize(int card, int prize) {
    m_cards[card]->setItemImg(prize < std::ssize(m_prizes) ? m_prizes[prize] : Prize(), true);
}

void PostZonePrize::showPrizesFaceUp() {
    m_resultNode->setVisible(false);
    m_animNode->setVisible(true);
    m_pickACard->setVisible(false);
    m_watchCaption->setVisible(true);
    for (int index = 0; index < CARD_COUNT; ++index) {
        showPrize(index, index);
        m_cards[index]->flipOut(true);
    }
}

// Cards leave 0.1 seconds apart. The tenth starts at 0.9, lands at 1.2 and, after the viewing
// time, calls onCardsDealt at 3.7 seconds.
void PostZonePrize::dealCards() {
    float delay = 0;
    for (const int index : DEAL_ORDER) {
        const bool last = index == DEAL_ORDER.back();
        m_cards[index]->runAction(Sequence::create(
            DelayTime::create(delay), MoveTo::create(DEAL_SECONDS, m_places[index]->getPosition()),
            last ? after(VIEWING_SECONDS, CallFunc::create(this, &PostZonePrize::onCardsDealt)) : nullptr));
        delay += STAGGER_SECONDS;
    }
}

void PostZonePrize::onCardsDealt() {
    m_watchCaption->setVisible(false);
    for (DailyBonusPickerCard* card : m_cards) {
        card->stopAllActions();
        if (card == m_cards.back()) {
            // One card alone carries the callback, so that the next step starts once and not ten
            // times.
            card->flip(false, guarded(this, &PostZonePrize::onCardsHidden));
        } else {
            card->flip(false);
        }
    }
}

void PostZonePrize::onCardsHidden() {
    for (DailyBonusPickerCard* card : m_cards) {
        const bool last = card == m_cards.back();
        card->stopAllActions();
        card->runAction(Sequence::create(
            MoveTo::create(GATHER_SECONDS, Vec2::ZERO),
            last ? after(PAUSE_SECONDS, CallFunc::create(this, &PostZonePrize::onCardsShuffled)) : nullptr));
    }
}

// Only positions change here, each card returning to its own place; which prize a card shows is
// settled in prizePicked. Card 9 starts at 0.9 seconds, lands at 1.0 and calls onCardsRedealt at
// 1.1.
void PostZonePrize::onCardsShuffled() {
    for (int index = 0; index < CARD_COUNT; ++index) {
        const bool last = index == CARD_COUNT - 1;
        m_cards[index]->stopAllActions();
        m_cards[index]->runAction(Sequence::create(
            DelayTime::create(index * STAGGER_SECONDS), MoveTo::create(REDEAL_SECONDS, m_places[index]->getPosition()),
            last ? after(PAUSE_SECONDS, CallFunc::create(this, &PostZonePrize::onCardsRedealt)) : nullptr));
    }
}

void PostZonePrize::onCardsRedealt() {
    m_pickACard->setScale(PROMPT_START_SCALE);
    m_pickACard->setOpacity(0);
    m_pickACard->setVisible(true);
    // Picking opens when the shrinking ends, after 0.25 seconds, while the separate fade-in still
    // has as long to go.
    m_pickACard->runAction(Sequence::create(ScaleTo::create(PROMPT_SCALE_SECONDS, 1),
                                            CallFunc::create(this, &PostZonePrize::configureState, State::Picking)));
    m_pickACard->runAction(FadeIn::create(FADE_SECONDS));
}

std::array<int, PostZonePrize::CARD_COUNT> PostZonePrize::arrangePrizes(int first, int picked, int won) {
    std::array<int, CARD_COUNT> order{};
    for (int card = 0; card < CARD_COUNT; ++card) {
        // Odd cards step forward from first and even ones backward, so all ten prizes appear once.
        // With first 2 the order is 2, 3, 1, 4, 0, 5, 9, 6, 8, 7.
        const int step = card % 2 == 1 ? (card + 1) / 2 : CARD_COUNT - card / 2;
        order[card] = (first + step) % CARD_COUNT;
    }
    // Swaps two prizes, so none is lost or doubled. In that order, with card 4 picked and prize 7
    // won, card 9 takes the 0 from card 4, and card 4 gets the 7. If the picked card already has
    // the won prize, nothing changes.
    std::ranges::replace(order, won, int{order[picked]});
    order[picked] = won;
    return order;
}

void PostZonePrize::prizePicked(int index) {
    trackPick();
    m_pickedCard = index;
    // The card is picked: the call to pick one goes while the cards turn.
    m_pickACard->stopAllActions();
    m_pickACard->runAction(Sequence::create(FadeOut::create(FADE_SECONDS / 2), Hide::create()));
    // A negative number can't serve as a prize index, so it falls back to prize 0.
    const int won = std::max(ZVApp::playerData()->getPrizeWon(), 0);
    const auto order = arrangePrizes(Utils::randomInt(0, CARD_COUNT - 1), index, won);
    for (int card = 0; card < CARD_COUNT; ++card) {
        showPrize(card, order[card]);
        // All buttons go off at once, before any card turns, so that no second card can be picked.
        m_cards[card]->enableButton(false);
        m_cards[card]->stopFlash();
        m_cards[card]->setToPicked(card == index);
    }
    m_cards[index]->flashFast();
    // The other cards wait for this one: revealCards runs from its callback.
    m_cards[index]->flip(true, guarded(this, &PostZonePrize::revealCards));
}

void PostZonePrize::trackPick() const {
    const PlayerData* player = ZVApp::playerData();
    const std::string tableId = std::to_string(player->getLastZonePrizeId());
    // Prizes are counted from 1 in the event and from 0 in the game, so index 0 is sent as
    // Prize_1.
    AnalyticsEvent event("Prize_" + std::to_string(player->getPrizeWon() + 1));
    event.value(1).subtypes("End_Zone_Gacha", "Zone_" + std::to_string(player->getCurrentZone()),
                            "ZonePrize" + tableId);
    event.with("ZonePrizeId", tableId);
    for (std::size_t index = 0; index < m_prizes.size(); ++index) {
        for (const DailyBonusItemInfo& item : m_prizes[index]) {
            event.with("Prize" + std::to_string(index + 1), std::to_string(item.amount) + " " + item.itemID);
        }
    }
    event.send();
}

void PostZonePrize::revealCards() {
    std::function<void()> showResult = guarded(this, [this] { configureState(State::Result); });
    for (int index = 0; index < CARD_COUNT; ++index) {
        if (index != m_pickedCard) {
            m_cards[index]->flashFast();
            // The exchange hands the callback to the first card turned and leaves null for the
            // rest, so the Result state is entered once. That is card 0, or card 1 if card 0 was
            // picked.
            m_cards[index]->flip(true, std::exchange(showResult, nullptr));
        }
    }
    // Needed for the Result state, which fades m_animNode alone: the cards beneath it follow only
    // if opacity cascades.
    Utils::recursiveSetCascadeOpacity(m_animNode, true);
}

void PostZonePrize::setupRewardPage() {
    m_prizeNode->setVisible(true);
    std::string text = "You received:";
    // Two prizes go one above and one below the middle, the sign turning after each; a single
    // prize sits in the middle.
    float row = m_wonPrize.size() == 2 ? 1 : 0;
    for (const DailyBonusItemInfo& item : m_wonPrize) {
        text += "\n" + addRewardPicture(item, row);
        row = -row;
    }
    m_resultLabel->setString(text);
    m_resultLabel->setWidth(RESULT_TEXT_WIDTH * m_background->getContentSize().width);
    m_resultLabel->setAlignment(TextHAlignment::Center, TextVAlignment::Top);
}

std::string PostZonePrize::addRewardPicture(const DailyBonusItemInfo& item, float row) {
    if (item.itemType == DailyBonusItemType::Magic) {
        const MagicSpellCache::Data spell = MagicSpellCache::getInstance()->getMagicSpell(item.itemID);
        if (Sprite* picture = spriteOfFrame(spell.spriteFrameName)) {
            picture->setPositionY(row * picture->getContentSize().height / 2);
            m_prizeNode->addChild(picture);
        }
        // The spell's line is given even when its picture can't be found.
        return spell.name + " Magic";
    }

    // Any type other than Magic and HardCurrency is shown as coins.
    const bool gems = item.itemType == DailyBonusItemType::HardCurrency;
    const std::string amount = std::to_string(item.amount);
    Sprite* picture = Sprite::createWithSpriteFrameName(gems ? "currency_hc_lg.png" : "currency_sc_lg.png");
    Label* label = Label::createWithBMFont("textures/font_zerudar_60.fnt", amount);
    label->setColor(Color3B::BLACK);

    const Size size = picture->getContentSize();
    const float labelWidth = label->getContentSize().width;
    // Half the width of picture, gap and amount together, which centres the pair. With a picture
    // 80 wide and a label of 60, the gap is 20 and the edge 80: the picture is centred at -40 and
    // the label at 50.
    const int edge = static_cast<int>(size.width + labelWidth + size.width * AMOUNT_GAP) / 2;
    const float y = row * size.height / 2;
    picture->setPosition(size.width / 2 - edge, y);
    label->setPosition(edge - labelWidth / 2, y);
    m_prizeNode->addChild(picture);
    m_prizeNode->addChild(label);
    return gems ? Utils::countOf(item.amount, "Gem", "Gems") : Utils::countOf(item.amount, "Coin", "Coins");
}

void PostZonePrize::onPrizeFadeOutFinished() {
    m_animNode->setVisible(false);
    m_resultNode->setVisible(true);
    configureState(State::Done);
}

void PostZonePrize::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender != m_okButton) {
        return;
    }
    // Disabled before the callback, so that a second press can't call it again.
    m_okButton->setEnabled(false);
    RUReredManager::getInstance()->play("se_menu_collapse");
    // The callback is optional, and calling an empty std::function would throw.
    if (okCallback) {
        okCallback();
    }
}
