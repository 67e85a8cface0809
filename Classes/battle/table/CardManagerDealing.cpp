// The deck, and the movement that every operation is made of.

#include "battle/table/Card.h"
#include "battle/table/CardManager.h"
#include "battle/table/CardOverlay.h"
#include "engine/Engine.h"
#include "shell/effects/ZVInstantActions.h"
#include "shell/util/Utils.h"

#include <algorithm>

using namespace engine;

namespace {

// Seconds between the starts of two dealt cards. It is shorter than both deal durations, so the
// next card leaves before the last one has landed.
constexpr float DEAL_STAGGER = 0.15f;
constexpr float BOARD_DEAL_SECONDS = 0.17f;
constexpr float HAND_DEAL_SECONDS = 0.68f;
constexpr float BONUS_RETURN_SECONDS = 0.255f;
constexpr float EASE_RATE = 1;
constexpr float GLOBAL_Z_MOVING = 1;
constexpr int LAST_ACTION_NUMBER = 2147483644;

// Needs at least one point. Every leg gets the same share of the time, whatever its length: three
// points in 0.75 s make 0.25 s each, so a longer leg runs faster.
FiniteTimeAction* travelAlong(const CardManager::Path& path, float duration) {
    if (path.size() == 1) {
        return EaseInOut::create(MoveTo::create(duration, path.front()), EASE_RATE);
    }
    ActionVector legs;
    for (const Vec2& point : path) {
        legs.push_back(MoveTo::create(duration / static_cast<float>(path.size()), point));
    }
    legs.front() = EaseIn::create(legs.front(), EASE_RATE);
    legs.back() = EaseOut::create(legs.back(), EASE_RATE);
    return Sequence::create(legs);
}

// Only a timed movement follows the whole path; the other two go straight to its last point.
// Instant ignores the duration, while Fade spends all of it fading out at the old place and then
// reappears at the new one at once.
FiniteTimeAction* travel(CardManager::MoveType type, const CardManager::Path& path, float duration) {
    switch (type) {
    case CardManager::MoveType::Instant:
        return Place::create(path.back());
    case CardManager::MoveType::Fade:
        return Sequence::create(FadeOut::create(duration), Place::create(path.back()), FadeIn::create(0));
    default:
        return travelAlong(path, duration);
    }
}

} // namespace

void CardManager::shuffle() {
    Utils::shuffleVector(m_deck);
}

// Searches from the top and takes the first card the restriction does not contain; skipped cards
// keep their order. The card leaves the deck here, so the caller must seat it. Null when no card
// qualifies.
Card* CardManager::dealCard(const CardRestriction& restriction) {
    const auto top = std::ranges::find_if(m_deck, [&](const Card* card) {
        return card && !restriction.contains(card->getPokerCard().suit, card->getPokerCard().value);
    });
    if (top == m_deck.end()) {
        return nullptr;
    }
    Card* card = *top;
    m_deck.erase(top);
    return card;
}

void CardManager::deal(const std::vector<Flight>& flights, float duration, CallFunc* completion) {
    if (flights.empty()) {
        runAction(completion);
    }
    float delay = 0;
    // Iterates by reference because the last flight is recognised by its address. All flights last
    // equally long and start in list order, so the last one also lands last: four hand cards start
    // at 0, 0.15, 0.30 and 0.45 s, and the completion runs at about 1.13 s.
    for (const Flight& flight : flights) {
        flight.card->setVisible(true);
        executeCardMovementTimed(flight.card, flight.target, CallFunc::create(this, &CardManager::cardDealtDelayEnded),
                                 duration, delay, &flight == &flights.back() ? completion : nullptr);
        delay += DEAL_STAGGER;
    }
}

// Runs as the start step, after the card's own delay, so each sound marks a departure and not a
// landing.
void CardManager::cardDealtDelayEnded() {
    playSound("se_card_deal");
}

void CardManager::startRound(CallFunc* completion) {
    // The qualified call bypasses any override in a derived class. The turn then starts at once,
    // without waiting for the cards to land.
    CardManager::fillMissingCardsInCenterBlock(completion);
    startTurn();
}

void CardManager::fillMissingCardsInCenterBlock(CallFunc* completion) {
    // Centres the block: a board side of 5 and a centre of 3 give 1, hence cells 6 to 8, 11 to 13
    // and 16 to 18.
    const int first = (m_boardSize - m_centerSize) / 2;
    std::vector<Flight> flights;
    for (int row = first; row < first + m_centerSize; ++row) {
        for (int column = first; column < first + m_centerSize; ++column) {
            const int cell = m_boardSize * row + column;
            // An occupied cell draws nothing from the deck, and a cell stays empty once the deck
            // has run out.
            if (Card* card = m_board[cell] ? nullptr : dealCard()) {
                seatCard(Source::Board, cell, card);
                flights.push_back({card, m_boardPositions[cell]});
            }
        }
    }
    deal(flights, BOARD_DEAL_SECONDS, completion);
}

void CardManager::fillHand(Source side, int reserved, CallFunc* completion) {
    if (!isSide(side)) {
        return;
    }
    m_dealtSlots.clear();
    std::vector<Flight> flights;
    for (int slot : placesOf(side, false)) {
        // With one slot reserved, only slots 0 to 2 are filled. Slots that really got a card are
        // recorded for later use.
        if (Card* card = slot < HAND_SIZE - reserved ? dealCard() : nullptr) {
            seatCard(side, slot, card);
            m_dealtSlots.push_back(slot);
            flights.push_back({card, getCardPositionAt(side, slot)});
        }
    }
    deal(flights, HAND_DEAL_SECONDS, completion);
}

void CardManager::dealBonusCard(Source side, CallFunc* completion) {
    if (!isSide(side) || getCardAt(side, BONUS_SLOT)) {
        return;
    }
    if (Card* card = dealCard()) {
        seatCard(side, BONUS_SLOT, card);
        // The mark stays on the card until returnToDeck clears it.
        card->setBonus(true);
        deal({{card, getCardPositionAt(side, BONUS_SLOT)}}, HAND_DEAL_SECONDS, completion);
    }
}

void CardManager::removeBonusCard(Source side, CallFunc* completion) {
    if (!isSide(side)) {
        return;
    }
    if (Card* card = disown(side, BONUS_SLOT)) {
        returnToDeck({card});
        flyToDeck({card}, BONUS_RETURN_SECONDS, 0, true, completion);
    } else {
        complete(completion);
    }
}

// Takes a copy, so the caller's order survives the shuffle. The cards are mixed only among
// themselves and go to the bottom, behind everything already in the deck.
void CardManager::returnToDeck(Cards cards) {
    Utils::shuffleVector(cards);
    for (Card* card : cards) {
        card->setBonus(false);
        card->setLocked(false);
        addChildToContainer(card, Z_CARDS);
        m_deck.push_back(card);
    }
}

// Only animates; the cards must have been put into the deck before. No card may be listed twice,
// because the last one is found by pointer and a duplicate would carry the completion too.
void CardManager::flyToDeck(const Cards& cards, float duration, float stagger, bool keepFaces, CallFunc* completion) {
    if (cards.empty()) {
        complete(completion);
    }
    float delay = 0;
    for (Card* card : cards) {
        card->setVisible(true);
        executeCardMovementTimed(card, m_deckPosition, CallFunc::create(this, &CardManager::cardPassDelayEnded),
                                 duration, delay, card == cards.back() ? completion : nullptr, keepFaces);
        delay += stagger;
    }
}

// Yields 1 to 2147483645 and then starts again at 1, so the increment never overflows an int.
int CardManager::nextActionNumber() {
    if (s_actionNumber > LAST_ACTION_NUMBER) {
        s_actionNumber = 0;
    }
    return ++s_actionNumber;
}

void CardManager::CARD_ACTION_BEGAN(int) {
    ++m_busyCount;
}

void CardManager::CARD_ACTION_ENDED(int) {
    // Stops at zero because forceTouchesEnabled may clear the count while cards are still flying.
    // A negative count would hide a later movement from isBusy.
    m_busyCount = std::max(m_busyCount - 1, 0);
}

void CardManager::int__executeCardMovement(MoveType type, Card* card, const Path& path, CallFunc* startStep,
                                           float duration, float delay, bool keepFaces, CallFunc* completion) {
    // Without a card or a point nothing moves, and the completion does not run.
    if (!card || path.empty()) {
        return;
    }
    const int number = nextActionNumber();
    if (m_tapPlacementEnabled && m_touchMoved && m_selectedCard) {
        m_selectionOverlay->stopAllOutlineActions();
        m_selectionOverlay->stopAllOverlayActions();
        dropSelection();
    }
    // Raised before the delay, so a card waiting for its start already lies above the resting
    // ones.
    card->setLocalZOrder(Z_MOTION);

    // The count goes up before the delay, so waiting cards block touches too. It goes down before
    // the completion, which therefore no longer finds this card counted. Cutting the sequence
    // short in between would leave the count raised.
    Sequence* movement = Sequence::create(CallFunc::create(this, &CardManager::CARD_ACTION_BEGAN, number),
                                          DelayTime::create(delay), startStep, ZVGlobalZ::create(GLOBAL_Z_MOVING),
                                          travel(type, path, duration), ZVLocalZ::create(Z_CARDS), ZVGlobalZ::create(0),
                                          CallFunc::create(this, &CardManager::CARD_ACTION_ENDED, number),
                                          keepFaces ? nullptr : CallFunc::create(card, &Card::revert, 0), completion);
    card->runAction(tagged(movement, CARD_MOVE_ACTION_ID));
}

void CardManager::int__executeCardMovement(MoveType type, Card* card, const Vec2& point, CallFunc* startStep,
                                           float duration, float delay, bool keepFaces, CallFunc* completion) {
    int__executeCardMovement(type, card, Path{point}, startStep, duration, delay, keepFaces, completion);
}

void CardManager::executeCardMovementTimed(Card* card, const Path& path, CallFunc* startStep, float duration,
                                           float delay, CallFunc* completion, bool keepFaces) {
    int__executeCardMovement(MoveType::Timed, card, path, startStep, duration, delay, keepFaces, completion);
}

void CardManager::executeCardMovementTimed(Card* card, const Vec2& point, CallFunc* startStep, float duration,
                                           float delay, CallFunc* completion, bool keepFaces) {
    int__executeCardMovement(MoveType::Timed, card, point, startStep, duration, delay, keepFaces, completion);
}

void CardManager::executeCardMovementInstant(Card* card, const Vec2& point, CallFunc* startStep, float duration,
                                             float delay, CallFunc* completion, bool keepFaces) {
    int__executeCardMovement(MoveType::Instant, card, point, startStep, duration, delay, keepFaces, completion);
}

void CardManager::executeCardMovementFade(Card* card, const Vec2& point, CallFunc* startStep, float duration,
                                          float delay, CallFunc* completion, bool keepFaces) {
    int__executeCardMovement(MoveType::Fade, card, point, startStep, duration, delay, keepFaces, completion);
}
