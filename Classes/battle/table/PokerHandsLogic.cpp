/*
 * Judges five cards as a poker hand in which jokers stand in for other cards. One pass fills a
 * Shape with bit sets of the values seen at least once, twice, three and four times, the suits,
 * and the number of jokers; each pattern is then a test on those sets, so the order of the cards
 * does not matter. getPokerHand tries the patterns from strongest to weakest, while the single
 * checks go through holds. Both reject cards that Shape finds incomplete.
 */
#include "battle/table/PokerHandsLogic.h"

#include "battle/table/CardUtils.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int HAND_SIZE = POKER_HAND_SIZE;
constexpr int HIGH_ACE = static_cast<int>(CardValue::King) + 1;

/// A set of card values, one bit each, with the ace above the king.
using Ranks = unsigned;

constexpr int rankOf(CardValue value) {
    return value == CardValue::Ace ? HIGH_ACE : static_cast<int>(value);
}

constexpr Ranks bitOf(CardValue value) {
    // A joker adds no bit, so it never pairs with or breaks anything by itself; the patterns allow
    // for it through m_jokers.
    return value == CardValue::Joker ? 0 : 1U << rankOf(value);
}

constexpr Ranks FIVE_IN_A_ROW = (1U << HAND_SIZE) - 1;
constexpr Ranks TEN_TO_ACE = FIVE_IN_A_ROW << rankOf(CardValue::Ten);
// With the ace above the king this run has a gap in its bits, so it needs a mask of its own.
constexpr Ranks ACE_TO_FIVE = bitOf(CardValue::Ace) | bitOf(CardValue::Two) | bitOf(CardValue::Three) |
                              bitOf(CardValue::Four) | bitOf(CardValue::Five);

constexpr bool hasAtMostOne(unsigned set) {
    // The subtraction and the mask clear the lowest bit: 0b1010 becomes 0b1000, so more than one
    // was set. The empty set passes as well.
    return (set & (set - 1)) == 0;
}

/// All that the rules need to know of five cards, gathered in one pass and without sorting.
class Shape {
public:
    // The size is settled before the body runs, because taking the first five of a shorter span is
    // undefined.
    explicit Shape(PokerHandsLogic::Cards cards) : m_complete(cards.size() >= POKER_HAND_SIZE) {
        if (m_complete) {
            for (const PokerCard& card : cards.first<POKER_HAND_SIZE>()) {
                add(card);
            }
        }
    }

    bool isComplete() const { return m_complete; }
    bool isFiveOfAKind() const { return hasAtMostOne(m_once); }
    bool isRoyalFlush() const { return isFlush() && m_twice == 0 && (m_once & ~TEN_TO_ACE) == 0; }
    bool isStraightFlush() const { return isFlush() && isStraight(); }
    // Jokers lower the size of the natural group that is needed: with two of them, a pair is
    // enough.
    bool isFourOfAKind() const { return hasGroupOf(4 - m_jokers); }
    bool isFlush() const { return hasAtMostOne(m_suits); }
    bool isThreeOfAKind() const { return hasGroupOf(3 - m_jokers); }
    bool isOnePair() const { return m_jokers > 0 || m_twice != 0; }

    // With two jokers a natural pair will do: 9 9 4 becomes 9 9 9 4 4. Without jokers, 9 9 9 4 4
    // puts 9 and 4 in both sets, which makes them equal.
    bool isFullHouse() const { return m_jokers > 2 || (m_jokers == 2 ? m_twice != 0 : m_once == m_twice); }

    bool isStraight() const {
        // Jokers fill the gaps, so the natural values need only differ and lie within five ranks:
        // 5 6 8 9 and a joker shift down to 0b11011, which is 27 and not above 31. Five jokers
        // leave m_once empty and pass the first test, which also avoids a shift by the full width.
        return m_twice == 0 && ((m_once & ~ACE_TO_FIVE) == 0 || (m_once >> std::countr_zero(m_once)) <= FIVE_IN_A_ROW);
    }

    bool isTwoPair() const {
        // One joker pairs up a loose card beside a natural pair. Without jokers, four equal cards
        // also count as two pairs.
        return m_jokers > 1 || (m_jokers == 1 ? m_twice != 0 : !hasAtMostOne(m_twice) || m_fourTimes != 0);
    }

private:
    void add(const PokerCard& card) {
        const Ranks bit = bitOf(card.value);
        // The highest count is updated first, so that each set reads the one below it as it was
        // before this card. In the reverse order a single seven would enter all four sets at once.
        m_fourTimes |= m_thrice & bit;
        m_thrice |= m_twice & bit;
        m_twice |= m_once & bit;
        m_once |= bit;
        // A joker shifts a zero and so adds no suit, which lets it fit any flush.
        m_suits |= static_cast<unsigned>(!card.isJoker()) << static_cast<int>(card.suit);
        m_jokers += card.isJoker();
        m_complete &= card.value != CardValue::None;
    }

    /// Whether some value occurs that often, jokers aside.
    bool hasGroupOf(int size) const {
        const Ranks groups[] = {m_once, m_twice, m_thrice, m_fourTimes};
        // With enough jokers no natural card is needed; the test also keeps the index from going
        // below zero.
        return size < 1 || groups[size - 1] != 0;
    }

    // The values that occur at least so often.
    Ranks m_once = 0;
    Ranks m_twice = 0;
    Ranks m_thrice = 0;
    Ranks m_fourTimes = 0;
    unsigned m_suits = 0;
    int m_jokers = 0;
    bool m_complete;
};

bool holds(PokerHandsLogic::Cards cards, bool (Shape::*pattern)() const) {
    const Shape shape(cards);
    return shape.isComplete() && (shape.*pattern)();
}

} // namespace

bool PokerHandsLogic::SetSorter::operator()(const PokerCard& first, const PokerCard& second) const {
    return rankOf(first.value) < rankOf(second.value);
}

PokerHand PokerHandsLogic::getPokerHand(Cards cards) {
    const Shape shape(cards);
    if (!shape.isComplete()) {
        return PokerHand::NoPair;
    }
    // The patterns overlap, so the first match must be the strongest. K K 7 with two jokers is
    // both four of a kind and a full house, and has to be caught as the former.
    if (shape.isFiveOfAKind()) {
        return PokerHand::FiveOfAKind;
    }
    if (shape.isRoyalFlush()) {
        return PokerHand::RoyalFlush;
    }
    if (shape.isStraightFlush()) {
        return PokerHand::StraightFlush;
    }
    if (shape.isFourOfAKind()) {
        return PokerHand::FourOfAKind;
    }
    if (shape.isFullHouse()) {
        return PokerHand::FullHouse;
    }
    if (shape.isFlush()) {
        return PokerHand::Flush;
    }
    if (shape.isStraight()) {
        return PokerHand::Straight;
    }
    if (shape.isThreeOfAKind()) {
        return PokerHand::ThreeOfAKind;
    }
    if (shape.isTwoPair()) {
        return PokerHand::TwoPair;
    }
    return shape.isOnePair() ? PokerHand::OnePair : PokerHand::NoPair;
}

PokerHand PokerHandsLogic::getPokerHand(const std::vector<Card*>& cards) {
    // The array has five slots however short the vector is, so the size check in Shape passes and
    // only its check for empty cards can turn a short hand away.
    std::array<PokerCard, POKER_HAND_SIZE> faces;
    for (std::size_t index = 0; index < std::min(cards.size(), faces.size()); ++index) {
        faces[index] = PokerCard(CardUtils::faceOf(cards[index]).id);
    }
    return getPokerHand(faces);
}

bool PokerHandsLogic::isFiveOfAKind(Cards cards) {
    return holds(cards, &Shape::isFiveOfAKind);
}

bool PokerHandsLogic::isRoyalFlush(Cards cards) {
    return holds(cards, &Shape::isRoyalFlush);
}

bool PokerHandsLogic::isStraightFlush(Cards cards) {
    return holds(cards, &Shape::isStraightFlush);
}

bool PokerHandsLogic::isFourOfAKind(Cards cards) {
    return holds(cards, &Shape::isFourOfAKind);
}

bool PokerHandsLogic::isFullHouse(Cards cards) {
    return holds(cards, &Shape::isFullHouse);
}

bool PokerHandsLogic::isFlush(Cards cards) {
    return holds(cards, &Shape::isFlush);
}

bool PokerHandsLogic::isStraight(Cards cards) {
    return holds(cards, &Shape::isStraight);
}

bool PokerHandsLogic::isThreeOfAKind(Cards cards) {
    return holds(cards, &Shape::isThreeOfAKind);
}

bool PokerHandsLogic::isTwoPair(Cards cards) {
    return holds(cards, &Shape::isTwoPair);
}

bool PokerHandsLogic::isOnePair(Cards cards) {
    return holds(cards, &Shape::isOnePair);
}

bool PokerHandsLogic::countForValue(Cards cards, CardValue value, int count) {
    const auto counts = [value](const PokerCard& card) { return card.value == value || card.isJoker(); };
    return std::ranges::count_if(cards, counts) == count;
}

bool PokerHandsLogic::countForValue(Cards cards, int start, CardValue value, int count) {
    // A start past the end, or a negative one that turns into a huge unsigned number, is cut to
    // the size. The rest is then empty and matches only a count of zero.
    return countForValue(cards.subspan(std::min<std::size_t>(start, cards.size())), value, count);
}

bool PokerHandsLogic::isFaceCard(CardValue value) {
    // The ace is tested apart because this compares the raw enum values, not the ranks from
    // rankOf.
    return value == CardValue::Ace || (value >= CardValue::Ten && value <= CardValue::King);
}

bool PokerHandsLogic::isFaceCard(const PokerCard& card) {
    return card.isJoker() || isFaceCard(card.value);
}
