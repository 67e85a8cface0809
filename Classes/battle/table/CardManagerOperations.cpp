// What passing, spells and status effects do to the places of cards.

#include "battle/table/Card.h"
#include "battle/table/CardManager.h"
#include "engine/Engine.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVInstantActions.h"
#include "shell/effects/ZVParticleNode.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVPrint.h"

#include <algorithm>
#include <iostream>

using namespace engine;

namespace {

// Moves cards between hands, board and deck in two layers: the place lists are usually changed at
// once, and the flights that show it are started afterwards with staggered delays. Cards are taken
// out with disown or a whole-list exchange, then seated elsewhere or given to returnToDeck.
// moveCardsInPlay is the exception, as it changes the lists when the last card arrives.
// Completions ride on the last flight, or run directly in the paths here that find nothing to
// move.
constexpr float SWEEP_SECONDS = 0.255f;
constexpr float SWEEP_STAGGER = 0.05f;
constexpr float MOVE_SECONDS = 0.17f;
constexpr float MOVE_STAGGER = 0.15f;
/// After a remap the board's icons wait as long again for the cards that refill it, and then this much more.
constexpr float REFILL_ALLOWANCE = 0.68f;

// The list must not be empty. The drawn place is erased, so repeated draws cannot give the same
// one twice: drawing the middle of 0, 2, 4 returns 2 and leaves 0, 4.
int drawFrom(std::vector<int>& places) {
    const auto drawn = places.begin() + Utils::randomInt(0, static_cast<int>(places.size()) - 1);
    const int place = *drawn;
    places.erase(drawn);
    return place;
}

} // namespace

void CardManager::pass(Source side, CallFunc* completion) {
    if (!isSide(side)) {
        return;
    }
    clearActiveCardParticles();
    clearAllObserverParticleSystems();
    // The mode has to be tested before resetEffectsMode.
    if (hasEffectsModeEnabled(EffectsMode::Swap)) {
        resyncBoardEffects(true);
    }
    resetEffectsMode();
    clearAllOverlays();

    // A card selected for robbing is not swept away with the rest, and would stay raised in its owner's tray.
    if (const CardInfo from = m_selectedCardInfo; m_selectedCard && from.sSource == opponentOf(side)) {
        Card* raised = m_selectedCard;
        dropSelection();
        addChildToContainer(raised, Z_CARDS);
        executeCardMovementTimed(raised, getCardPositionAt(from.sSource, from.sIndex), nullptr, SWEEP_SECONDS, 0,
                                 nullptr, true);
    }

    // The hand is replaced by a list of SLOT_COUNT nulls rather than an empty one, since the slots
    // are addressed by index and the list must keep its length.
    Cards cards = std::exchange(infoOf(side).cards, Cards(SLOT_COUNT));
    std::erase(cards, nullptr);
    for (int cell : placesOf(Source::Board, true)) {
        // Locked cards stay on the board; those still unlocked are swept up with the hand.
        if (!m_board[cell]->getLocked()) {
            cards.push_back(disown(m_board, cell));
        }
    }
    if (!cards.empty()) {
        playSound("se_card_dispose");
    }
    returnToDeck(cards);
    flyToDeck(cards, SWEEP_SECONDS, SWEEP_STAGGER, true, completion);
}

// Takes locked cards too, unlike pass. The board keeps its size and is left with nulls, and the
// shuffle hides which cell each card came from.
void CardManager::reclaimAllFromGameBoard(CallFunc* completion) {
    Cards cards = std::exchange(m_board, Cards(m_board.size()));
    std::erase(cards, nullptr);
    Utils::shuffleVector(cards);
    returnToDeck(cards);
    clearAllOverlays();
    flyToDeck(cards, SWEEP_SECONDS, SWEEP_STAGGER, false, completion);
}

// Hand cards, including those in bonus slots, jump to the deck without a flight. The board cards
// are then flown back by reclaimAllFromGameBoard.
void CardManager::reset() {
    for (PlayerInfo& side : m_playerInfo) {
        for (int slot = 0; slot < SLOT_COUNT; ++slot) {
            if (Card* card = disown(side.cards, slot)) {
                card->revert(0);
                card->setPosition(m_deckPosition);
                returnToDeck({card});
            }
        }
    }
    reclaimAllFromGameBoard(nullptr);
}

void CardManager::revokeCardsFromPlayer(Source side, int count, CallFunc* completion) {
    std::vector<int> slots = isSide(side) ? placesOf(side, true) : std::vector<int>();
    std::cout << "valid indices => ";
    for (int slot : slots) {
        std::cout << slot << ' ';
    }
    std::cout << '\n';

    Cards revoked;
    // Stops at count or when the hand runs out, so asking for 3 from a hand of 2 takes both. A
    // count of zero or less takes none, as does a source that is not a side.
    while (std::ssize(revoked) < count && !slots.empty()) {
        const int slot = drawFrom(slots);
        revoked.push_back(disown(side, slot));
        std::cout << "index removal order: " << slot << '\n'
                  << "disown at index: " << slot << " => " << revoked.back()->toCString() << '\n';
    }
    returnToDeck(revoked);
    flyToDeck(revoked, MOVE_SECONDS, MOVE_STAGGER, true, completion);
}

// Takes a random card to a random free slot. The completion is run on each path: directly when
// there is no card or no room, otherwise by the flight.
void CardManager::siphon(Source from, Source to, CallFunc* completion) {
    std::cout << "siphon: from " << from << " to " << to << (completion ? ", with" : ", without") << " a callback\n";
    std::vector<int> held = placesOf(from, true);
    std::vector<int> free = placesOf(to, false);
    if (held.empty()) {
        std::cout << "siphon: " << from << " doesn't have any cards to steal. Too bad, quitting.\n";
        complete(completion);
        return;
    }
    if (free.empty()) {
        std::cerr << "siphon: " << to
                  << " has nowhere to put stolen cards. Quitting and PS, this shouldn't really ever happen.\n";
        complete(completion);
        return;
    }

    const int fromSlot = drawFrom(held);
    const int toSlot = drawFrom(free);
    std::cout << "siphon: " << from << '[' << fromSlot << "] => " << to << '[' << toSlot << "]\n";
    Card* card = disown(from, fromSlot);
    // mapCardTo leaves the card's lock as it was, where seatCard would set it.
    mapCardTo(to, toSlot, card);
    executeCardMovementTimed(card, getCardPositionAt(to, toSlot), nullptr, MOVE_SECONDS, MOVE_STAGGER, completion);
}

void CardManager::remap(Source source, const std::vector<int>& sourceIndices, Source destination,
                        const std::vector<int>& destinationIndices, float delay, bool, CallFunc* completion,
                        const std::string& effect, float effectDuration, const std::string& sound, bool redeal,
                        bool redraw) {
    if (source != Source::Board && !isSide(source)) {
        complete(completion);
        return;
    }
    // Must come before the exchange, because the redraw bursts are placed over the cards that the
    // source holds now.
    playRemapEffects(source, effect, effectDuration, sound, redeal, redraw);
    const bool boardTakesPart = source == Source::Board || destination == Source::Board;
    if (boardTakesPart) {
        resyncBoardEffects(false);
    }

    // A destination that is neither the board nor a side means the deck.
    const std::vector<Flight> flights = destination == Source::Board || isSide(destination)
                                            ? exchangeCards(source, sourceIndices, destination, destinationIndices)
                                            : discardCards(source, sourceIndices);
    float start = delay;
    for (const Flight& flight : flights) {
        // The address comparison picks out the last flight, so the completion is attached once, to
        // the card that starts last.
        int__executeCardMovement(redeal || redraw ? MoveType::Fade : MoveType::Timed, flight.card, flight.target,
                                 nullptr, MOVE_SECONDS, start, true, &flight == &flights.back() ? completion : nullptr);
        start += MOVE_STAGGER;
    }
    if (boardTakesPart) {
        const float staggered = static_cast<float>(flights.size()) * MOVE_STAGGER;
        // With 4 flights and no delay, the stagger is 0.6, giving 0.6 + 0.17 + 0.6 + 0.68 = 2.05
        // seconds before the board effects are synced again.
        resyncBoardEffectsAfter(delay + staggered + MOVE_SECONDS + staggered + REFILL_ALLOWANCE);
    }
    if (flights.empty()) {
        complete(completion);
    }
}

// Swaps the places pair by pair and returns a flight for each card seated. Surplus indices in the
// longer list are ignored, as are pairs with an index outside its container. Pairs are worked in
// order, so a place named twice is read as the earlier pair left it.
std::vector<CardManager::Flight> CardManager::exchangeCards(Source source, const std::vector<int>& sourceIndices,
                                                            Source destination,
                                                            const std::vector<int>& destinationIndices) {
    const auto exists = [this](Source container, int index) {
        return index >= 0 && index < std::ssize(getContentsOf(container, true));
    };
    std::vector<Flight> flights;
    // A null card still has to be seated, as that is what empties the place; it just gets no
    // flight.
    const auto send = [&](Card* card, Source container, int index) {
        seatCard(container, index, card);
        if (card) {
            flights.push_back({card, getCardPositionAt(container, index)});
        }
    };
    for (std::size_t pair = 0; pair < std::min(sourceIndices.size(), destinationIndices.size()); ++pair) {
        const int from = sourceIndices[pair];
        const int to = destinationIndices[pair];
        if (exists(source, from) && exists(destination, to)) {
            // Read before the first send overwrites it. With A at source 1 and B at destination 4,
            // A goes to 4 and B to 1; if 4 was empty, source 1 ends up null and there is one
            // flight.
            Card* displaced = getCardAt(destination, to);
            send(getCardAt(source, from), destination, to);
            send(displaced, source, from);
        }
    }
    return flights;
}

// A repeated index finds null the second time, so no card is returned to the deck twice.
std::vector<CardManager::Flight> CardManager::discardCards(Source source, const std::vector<int>& indices) {
    Cards cards;
    std::vector<Flight> flights;
    for (int index : indices) {
        if (Card* card = disown(source, index)) {
            cards.push_back(card);
            flights.push_back({card, m_deckPosition});
        }
    }
    returnToDeck(cards);
    return flights;
}

void CardManager::playRemapEffects(Source source, const std::string& effect, float duration, const std::string& sound,
                                   bool redeal, bool redraw) {
    // A redeal shows one burst in the middle of the screen; a redraw shows one over each card. The
    // sound belongs to the redeal branch alone.
    if (redeal && !effect.empty()) {
        if (ZVParticleNode* burst = addBurst(effect, "redeal_effect", ZVApp::screenCenter())) {
            playBurstLater(burst, 0, duration);
        }
        if (!sound.empty()) {
            playSound(sound.c_str());
        }
    } else if (redraw) {
        const Cards cards = getContentsOf(source, true);
        float delay = 0;
        for (int index = 0; index < std::ssize(cards); ++index) {
            // Empty places and bonus cards are skipped without advancing the delay, so the bursts
            // follow one another without gaps.
            if (cards[index] && !cards[index]->getBonus()) {
                const std::string name = ZVPrint::stringWithFormat("redraw_at_index_%d", index);
                playBurstLater(addBurst(effect, name, getCardPositionAt(source, index)), delay, duration);
                delay += MOVE_STAGGER;
            }
        }
    }
}

void CardManager::moveCardsInPlay(Source source, const std::vector<int>& from, const std::vector<int>& to,
                                  float duration, float stagger, CallFunc* completion) {
    // The lists stay unchanged until this runs. The Handle keeps the completion alive while the
    // cards are in flight.
    CallFunc* arrived =
        CallFunc::create(this, &CardManager::moveIndicesCompleted, source, from, to, Handle<CallFunc>(completion));
    std::vector<int> moving;
    for (int position = 0; position < std::min(std::ssize(from), std::ssize(to)); ++position) {
        if (getCardAt(source, from[position])) {
            moving.push_back(position);
        }
    }
    // The delay follows the position in the lists, not the number of cards moving. If position 1
    // of three is empty and the stagger is 0.1, the others start at 0 and 0.2, and position 2
    // carries the callback.
    for (int position : moving) {
        const Vec2 target = getCardPositionAt(source, source == Source::Board ? to[position] : position);
        executeCardMovementTimed(getCardAt(source, from[position]), target, nullptr, duration,
                                 static_cast<float>(position) * stagger, position == moving.back() ? arrived : nullptr);
    }
    if (moving.empty()) {
        arrived->execute();
    }
}

void CardManager::moveIndicesCompleted(Source source, const std::vector<int>& from, const std::vector<int>& to,
                                       CallFunc* completion) {
    std::cout << "moveIndicesCompleted: " << source << '\n';
    // All cards are lifted before any is put down, because the index lists may overlap. Moving 0
    // to 1 and 1 to 2 one at a time would write the first card over the second.
    Cards cards;
    for (std::size_t position = 0; position < std::min(from.size(), to.size()); ++position) {
        cards.push_back(disown(source, from[position]));
    }
    for (std::size_t position = 0; position < cards.size(); ++position) {
        mapCardTo(source, to[position], cards[position]);
    }
    complete(completion);
}

// Gives the cards their container as parent again; the place lists are not changed.
void CardManager::reseatCards(Source source) {
    for (Card* card : getContentsOf(source, true)) {
        if (card) {
            addChildToContainer(card, Z_CARDS);
        }
    }
}
