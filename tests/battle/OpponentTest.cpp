/*
 * Puts the computer opponent before small, fixed positions and checks what it decides and which
 * cards it picks. Both sides carry the same weapon, and the middle of the board is laid so that
 * nothing scores by itself; a test then tips the balance with a hand, jokers on the board or a
 * spell. decide() passes the position to the AI and lets it choose, and chosen() reads the play
 * from that last decision. The final test leaves the AI out and ranks ready-made results in pairs.
 */
#include "tests/support/SmallWorld.h"

#include "battle/ai/PersonalityData.h"
#include "battle/ai/Skynet.h"
#include "battle/ai/SkynetCompare.h"
#include "battle/spells/Spell.h"
#include "data/content/ShieldData.h"

#include <sstream>

namespace {

using Decision = Skynet::Decision;
using Effect = StatusEffectId;

constexpr PokerCard JOKER(PokerCard::JOKER_ID);

PokerCard card(CardSuit suit, int value) {
    return {suit, static_cast<CardValue>(value)};
}

class Opponent : public SmallWorld {
protected:
    Opponent() {
        // Damage rises with the rank of the hand, so the better hand is also the harder hit. The
        // ranking test uses the same 5, 18 and 30.
        write("axe", R"({"name": "Axe", "pokerHands": {"onePair": {"damage": 5}, "twoPair": {"damage": 8, "tier": 1},
            "threeOfAKind": {"damage": 12, "tier": 1}, "straight": {"damage": 15, "tier": 2},
            "flush": {"damage": 18, "tier": 2}, "fullHouse": {"damage": 20, "tier": 2},
            "fourOfAKind": {"damage": 30, "tier": 3}}})");
        m_monster.loadConfiguration(write("monster", R"({"npc": 1, "bag": "pouch", "weapon": "axe"})"));
        m_player.loadConfiguration(write("hero", R"({"bag": "pouch", "weapon": "axe"})"));
        m_monster.resetHealth();
        m_player.resetHealth();
        // No line of the centre holds a pair, or three cards of a straight or a flush.
        const std::pair<int, PokerCard> center[] = {
            {6, card(CardSuit::Clubs, 2)},   {7, card(CardSuit::Hearts, 7)},     {8, card(CardSuit::Spades, 12)},
            {11, card(CardSuit::Hearts, 8)}, {12, card(CardSuit::Diamonds, 13)}, {13, card(CardSuit::Clubs, 3)},
            {16, card(CardSuit::Spades, 4)}, {17, card(CardSuit::Clubs, 9)},     {18, card(CardSuit::Hearts, 10)}};
        for (const auto& [cell, face] : center) {
            m_board[cell] = face;
        }
    }

    // Uses the same slot each time, so a newly taught spell takes the place of the one before.
    void teach(const std::string& spell) {
        m_monster.setActiveSpellForMode(Spell::newSpellFromPath(write("spell", spell)), SpellMode::SoftCurrency);
    }

    // Hands over the whole position again, with fresh gauges, so changes made to m_board since the
    // last call are seen. Without a second argument the other side holds no cards.
    Decision decide(const std::vector<PokerCard>& hand, const std::vector<PokerCard>& otherHand = {}) {
        m_ai->remember(m_board, hand, otherHand, GaugeData(), GaugeData(), 1, {});
        return m_ai->exterminate();
    }

    const AIResult& chosen() const { return m_ai->getChosenPlay(); }

    CharacterData m_monster;
    CharacterData m_player;
    // Five rows of five, numbered along the rows from 0. The constructor fills the inner nine and
    // leaves the border as default, empty cards, so a line through the middle lacks its two end
    // cells.
    std::array<PokerCard, AI_BOARD_CELLS> m_board;
    // Created before the constructor's body loads the two characters. It gets their addresses, so
    // they are declared first and outlive it.
    std::unique_ptr<Skynet> m_ai = Skynet::online(Source::Player2, &m_monster, Source::Player1, &m_player);
    const std::vector<PokerCard> m_uselessHand = {card(CardSuit::Spades, 5), card(CardSuit::Diamonds, 11)};
};

TEST_F(Opponent, PlaysItsBestOpenLineAndPassesWithoutOne) {
    const std::vector hand = {card(CardSuit::Spades, 5), card(CardSuit::Spades, 2), {}, card(CardSuit::Clubs, 7)};
    ASSERT_EQ(decide(hand), Decision::PlaceCards);
    // The row from 5 to 9 holds a two, a seven and a queen between its open ends. The two from
    // slot 1 goes to cell 5 and the seven from slot 3 to cell 9, which makes two pairs for 8.
    // Slots are counted with the empty one, so the seven is 3, not 2.
    EXPECT_EQ(chosen().hand, PokerHand::TwoPair);
    EXPECT_EQ(chosen().firstPlacement.first.index, 1);
    EXPECT_EQ(chosen().firstPlacement.second.index, 5);
    EXPECT_EQ(chosen().secondPlacement.first.index, 3);
    EXPECT_EQ(chosen().secondPlacement.second.index, 9);

    // Jokers fill both ends of that row. It is no longer open, and the best line left gives one
    // pair.
    m_board[5] = m_board[9] = JOKER;
    ASSERT_EQ(decide(hand), Decision::PlaceCards);
    EXPECT_EQ(chosen().hand, PokerHand::OnePair);

    // The empty slot is no card, so one joker is too few for a placement, which takes two.
    EXPECT_EQ(decide({JOKER, {}}), Decision::TooFewCards);
    EXPECT_EQ(decide(m_uselessHand), Decision::Pass);
    // Both start at 0 so that the -1s can only come from the call, which overwrites them even when
    // it finds nothing.
    int first = 0;
    int second = 0;
    EXPECT_FALSE(m_ai->meatBagHasOptions(first, second));
    EXPECT_EQ(std::pair(first, second), std::pair(-1, -1));
}

TEST_F(Opponent, TurnsItsCardsRoundToScoreBorderLines) {
    // Only the middle column is open. The top row wants the six, and the bottom row the seven.
    for (const int cell : {5, 9, 10, 14, 15, 19}) {
        m_board[cell] = JOKER;
    }
    // The top row gets a six, ace, three and ten around cell 2, the bottom row a seven, two, four
    // and jack around cell 22. With both diagonals and the other columns full, those two cells are
    // the only gaps.
    for (const auto& [cell, id] :
         std::map<int, int>{{0, 6}, {1, 14}, {3, 29}, {4, 49}, {20, 7}, {21, 15}, {23, 30}, {24, 50}}) {
        m_board[cell] = PokerCard(id);
    }
    ASSERT_EQ(decide({card(CardSuit::Spades, 7), card(CardSuit::Spades, 6)}), Decision::PlaceCards);
    // The sevens pair up in the middle column whichever end the card takes. Only with the six on
    // top do both border rows score as well, so the cards go down in reverse: slot 1 to cell 2.
    EXPECT_FALSE(chosen().inOrder);
    EXPECT_EQ(chosen().firstPlacement.first.index, 1);
    EXPECT_EQ(chosen().firstPlacement.second.index, 2);
    std::ostringstream text;
    text << chosen().readout;
    // Three pairs at 5 each make 15: the column itself and the two rows it completes, which are
    // listed as chains.
    EXPECT_EQ(text.str(), "Chains: [onePair,onePair] Damage: 15, Status Effects: []");
}

TEST_F(Opponent, ListingStopsJustPastItsLimit) {
    // Jokers fit any open line, so there are more options than the limit. The decision itself does
    // not matter here; the call sets up the table that is listed next.
    decide(std::vector(5, JOKER));
    EXPECT_EQ(m_ai->getPokerHandOptions(m_ai->getTable(), &m_monster, &m_player, nullptr).size(), Skynet::MAX_HITS + 1);
}

TEST_F(Opponent, CastsASpellOnlyWhenItGainsByIt) {
    teach(R"({"behavior": "Custom", "customBehavior": "Rob"})");
    // With two jokers it can score by itself, so the spell is kept.
    EXPECT_EQ(decide({JOKER, JOKER}, m_uselessHand), Decision::PlaceCards);
    // Its own cards are useless, so it robs. The joker is in slot 1 of the other hand, and the
    // empty slot 0 still counts.
    ASSERT_EQ(decide(m_uselessHand, {{}, JOKER}), Decision::CastSpell);
    EXPECT_EQ(chosen().secondPlacement.first.source, Source::Player1);
    EXPECT_EQ(chosen().secondPlacement.first.index, 1);

    teach(R"({"id": "swap", "behavior": "Custom", "customBehavior": "Swap"})");
    // Gives the board jokers worth swapping for. The AI takes one in exchange for a card of its
    // own.
    m_board[5] = m_board[9] = JOKER;
    ASSERT_EQ(decide(m_uselessHand), Decision::CastSpell);
    EXPECT_TRUE(m_ai->getSwappedData()[0].card.isJoker());
    EXPECT_EQ(m_ai->getSwappedData()[1].source, Source::Player2);

    teach(R"({"id": "redraw", "behavior": "Reciprocative", "srcSpellTarget": "Player", "dstSpellTarget": "Deck",
              "src": [0, 1]})");
    // The jokers still lie on the board, but this spell draws from the deck, which promises no
    // known card, so the AI passes.
    EXPECT_EQ(decide(m_uselessHand), Decision::Pass);
}

TEST_F(Opponent, HealsAndTakesShieldsByRule) {
    m_monster.getPersonalityData()->importData(json(R"({"healThreshold": 0.3})"));
    teach(R"({"behavior": "Restoration", "buffType": "Boost", "buffTargetType": "Health", "buffTarget": "Spades",
              "buffPerType": [0.1]})");
    // At full health the heal is held back, useless hand or not. At 20 the monster is under its
    // threshold and casts.
    EXPECT_EQ(decide(m_uselessHand), Decision::Pass);
    m_monster.setHealth(20);
    EXPECT_EQ(decide(m_uselessHand), Decision::CastSpell);
    EXPECT_TRUE(chosen().directChoice);

    teach(R"({"id": "exchange", "behavior": "Reinforcement", "buffType": "Swap", "buffTargetType": "Shield"})");
    EXPECT_EQ(decide({JOKER, JOKER}), Decision::PlaceCards);
    m_player.getShieldData()->importDataFromPath("lid");
    // The shield is loaded first, and then the defence is reset to match it. Only now is there
    // something to take, and the swap is preferred to scoring with two jokers.
    m_player.resetDefense();
    EXPECT_EQ(decide({JOKER, JOKER}), Decision::CastSpell);
    EXPECT_FALSE(chosen().directChoice);
}

TEST_F(Opponent, RanksPlaysByKillParalysisAndPersonality) {
    const auto play = [](PokerHand hand, int damage, std::vector<Effect> effects = {}) {
        AIResult result;
        result.hand = hand;
        result.readout.damage = damage;
        result.readout.statusEffects = std::move(effects);
        return result;
    };
    const AIResult pair = play(PokerHand::OnePair, 5);
    const AIResult flush = play(PokerHand::Flush, 18);
    const AIResult four = play(PokerHand::FourOfAKind, 30);
    const AIResult killing = play(PokerHand::OnePair, 100);
    const AIResult paralysing = play(PokerHand::OnePair, 5, {Effect::Paralysis});
    const AIResult burning = play(PokerHand::OnePair, 5, {Effect::Burn});
    const AIResult absorbing = play(PokerHand::OnePair, 5, {Effect::Absorb});
    const char* plain = R"({"affinities": []})";
    const char* schemer = R"({"affinities": ["statusEffects"], "effectsPriority": {"Burn": 5, "Bleed": 2}})";
    const char* guardian = R"({"affinities": ["defensive"]})";
    // Each row gives a personality, the threat from the other side, and two plays of which the
    // second must win. A kill with one pair beats 30, while paralysis beats 18 but not 30. Burn
    // outweighs damage only for the schemer, whose priorities also put it before Bleed. The
    // guardian takes absorption over 18 damage only when the threat would kill.
    const struct {
        const char* personality;
        AIResult threat, worse, better;
    } cases[] = {
        {plain, pair, pair, flush},
        {plain, pair, four, killing},
        {plain, pair, flush, paralysing},
        {plain, pair, paralysing, four},
        {plain, pair, burning, flush},
        {schemer, pair, play(PokerHand::Flush, 18, {Effect::Bleed}), burning},
        {schemer, pair, flush, absorbing},
        {guardian, pair, absorbing, flush},
        {guardian, killing, flush, absorbing},
    };
    for (const auto& entry : cases) {
        // Adds the row's index to a failure, since all rows share the same checks.
        SCOPED_TRACE(&entry - cases);
        m_monster.getPersonalityData()->importData(json(entry.personality));
        const SkynetCompare isImprovedBy(m_monster.getPersonalityData(), 1, &m_monster, &m_player, entry.threat);
        EXPECT_TRUE(isImprovedBy(entry.worse, entry.better));
        // Asked the other way round the answer must be no, so the order is strict and a comparison
        // that always agrees fails.
        EXPECT_FALSE(isImprovedBy(entry.better, entry.worse));
    }
}

} // namespace
