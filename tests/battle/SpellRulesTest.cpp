/*
 * Pins down the arithmetic and the choices of spells, status effects and abilities without running
 * a battle. Definitions are written as JSON and parsed by the game's own factories; spell() hands
 * back a cloned spell of the wanted kind, and monsterWith() a character that carries the ability.
 * The rules are then called directly with cards, a simulated board or a roll. Some tests call one
 * object repeatedly or carry a damage value from call to call, so the order of their lines
 * matters.
 */
#include "tests/support/SmallWorld.h"

#include "battle/spells/Abilities.h"
#include "battle/spells/CustomSpell.h"
#include "battle/spells/RearrangementSpell.h"
#include "battle/spells/ReciprocativeSpell.h"
#include "battle/spells/ReinforcementSpell.h"
#include "battle/spells/ReplacementSpell.h"
#include "battle/spells/RestorationSpell.h"
#include "battle/spells/StatusEffects.h"
#include "data/content/WeaponData.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr int JOKER = 0;
constexpr int CLUBS_2 = 2;
constexpr int CLUBS_5 = 5;
// Ids are 13 for each suit before it plus the value: two suits and an ace give 26 + 1.
constexpr int HEARTS_ACE = 27;
constexpr int HEARTS_5 = 31;
constexpr int SPADES_KING = 52;

std::vector<PokerCard> cards(std::initializer_list<int> ids) {
    return {ids.begin(), ids.end()};
}

class SpellRules : public SmallWorld {
protected:
    // The definition must be of this kind, or the cast throws. The spell is returned by value
    // because the clone is gone once the statement ends.
    template <class Kind>
    Kind spell(const std::string& definition) {
        // Through a clone, as the battle has it.
        return dynamic_cast<Kind&>(*Spell::newSpellFromPath(write("spell", definition))->clone());
    }

    /// A monster of 150 health with a club, a sword in reserve and the ability.
    std::unique_ptr<CharacterData> monsterWith(const std::string& ability) {
        // The monster refers to this file by name, so it is written before the character is
        // loaded.
        write("ability", ability);
        return std::make_unique<CharacterData>(write(
            "monster", R"({"npc": 1, "bag": "sack", "weapon": "club", "altWeapon": "sword", "ability": "ability"})"));
    }
};

TEST_F(SpellRules, UnknownKindsGiveNothing) {
    // The names of kinds are matched with their case: these are spelled in lower case, and the
    // result is null rather than a default.
    EXPECT_FALSE(Spell::newSpellFromPath(write("a", R"({"behavior": "reinforcement"})")));
    EXPECT_FALSE(StatusEffect::parse(write("b", R"({"name": "suit bonus"})")));
    EXPECT_FALSE(AbilityData::parse(write("c", R"({"type": "none"})")));
    EXPECT_FALSE(Spell::newSpellFromPath("missing"));
}

TEST_F(SpellRules, BuffsGrowWithTheMatchingCards) {
    const auto hand = cards({HEARTS_ACE, JOKER, CLUBS_5, HEARTS_5, SPADES_KING});
    const std::string steps = R"("buffPerType": ["0.1", "0.3", "0.5", "0.7", "0.9", "99"]})";
    const auto hearts = spell<ReinforcementSpell>(R"({"behavior": "Reinforcement", "buffTarget": "Hearts", )" + steps);
    std::vector<int> matched = {99};
    // Two hearts match, so the second step applies. The joker is not taken for a heart, and the 99
    // left in the list is cleared before the positions are written.
    EXPECT_FLOAT_EQ(hearts.getModifier(hand, matched), 0.3f);
    EXPECT_THAT(matched, ElementsAre(0, 3));
    // Twelve matches are held to five, the size of a hand, so the sixth step, 99, is not reached.
    EXPECT_FLOAT_EQ(hearts.getModifier(12), 0.9f);

    // Flat buffs multiply the first step by the number of matches: two fives give 2 * 0.1 = 0.2.
    const std::string flat = R"("buffModifierFlat": true, )" + steps;
    EXPECT_FLOAT_EQ(
        spell<ReinforcementSpell>(R"({"behavior": "Reinforcement", "buffTarget": "Five", )" + flat).getModifier(hand),
        0.2f);
    // The joker has the suit of clubs by its number, but only the five counts here.
    EXPECT_FLOAT_EQ(
        spell<ReinforcementSpell>(R"({"behavior": "Reinforcement", "buffTarget": "Clubs", )" + flat).getModifier(hand),
        0.1f);
    EXPECT_FLOAT_EQ(
        spell<ReinforcementSpell>(R"({"behavior": "Reinforcement", "buffTarget": "Joker", )" + flat).getModifier(hand),
        0);
    // The same target and hand gave 0 above: a joker counts for a restoration but not for a
    // reinforcement.
    EXPECT_FLOAT_EQ(
        spell<RestorationSpell>(R"({"behavior": "Restoration", "buffTarget": "Joker", )" + flat).getModifier(hand),
        0.1f);
}

TEST_F(SpellRules, SortingLeavesJokersUnlessTheyAreIncluded) {
    const auto row = cards({SPADES_KING, JOKER, PokerCard::NO_ID, CLUBS_5, HEARTS_ACE, CLUBS_2});
    auto sorted = row;
    spell<RearrangementSpell>(R"({"behavior": "Rearrangement", "sortCardSuit": true, "sortCardValue": true})")
        .rearrange(sorted);
    // The joker keeps its place, second in the row, and the others are sorted around it. The empty
    // slot goes to the end, not to the front as its id might suggest.
    EXPECT_EQ(sorted, cards({CLUBS_2, JOKER, CLUBS_5, HEARTS_ACE, SPADES_KING, PokerCard::NO_ID}));
    sorted = row;
    spell<RearrangementSpell>(R"({"behavior": "Rearrangement", "sortCardValue": true, "includeJoker": true})")
        .rearrange(sorted);
    // Once included, the joker sorts by its value of 0, ahead of the ace.
    EXPECT_EQ(sorted, cards({JOKER, HEARTS_ACE, CLUBS_2, CLUBS_5, SPADES_KING, PokerCard::NO_ID}));
}

TEST_F(SpellRules, SimulationsMoveFacesAndLeaveTheirPlaces) {
    AIBoard board;
    // Cell 99 is off the board and is skipped, along with the 1 paired with it. Cell 6 becomes the
    // king.
    const auto replacement = spell<ReplacementSpell>(R"({"behavior": "Replacement", "src": [6, 99], "dst": [52, 1]})");
    EXPECT_TRUE(replacement.replace(board));
    // The king is already there, so nothing changes and the answer is false.
    EXPECT_FALSE(replacement.replace(board));

    std::vector<AICard> hand = {{Source::Player2, 0, PokerCard(CLUBS_2)}};
    const std::string exchange = R"({"behavior": "Reciprocative", "srcSpellTarget": "Board", "src": [6], "dst": [0], )";
    // An exchange with the deck cannot be foreseen, so it moves nothing. Had it done so, the
    // exchange with the player below would not find the king in cell 6.
    spell<ReciprocativeSpell>(exchange + R"("dstSpellTarget": "Deck"})").remap(Source::Player2, board, hand, {});
    spell<ReciprocativeSpell>(exchange + R"("dstSpellTarget": "Player"})").remap(Source::Player2, board, hand, {});
    EXPECT_EQ(board[6].card, PokerCard(CLUBS_2));
    EXPECT_EQ(hand[0].card, PokerCard(SPADES_KING));
    // Only the face has moved. The slot still belongs to its hand, which a later placement relies
    // on.
    EXPECT_EQ(hand[0].source, Source::Player2);
}

TEST_F(SpellRules, TheRandomHandIsThatOfTheFirstThresholdAboveTheRoll) {
    auto random = spell<CustomSpell>(R"({"behavior": "Custom", "customBehavior": "Random",
        "data": [0, 0.5, 0.8, 0.8, 0.95, 0.97, 0.98, 0.99, 0.995, 0.999, 1]})");
    // A roll equal to a threshold has passed it: 0 gets beyond the leading 0 and gives one pair,
    // and 0.5 goes on to 0.8. A roll of 1 has no threshold above it and still gives the last hand.
    EXPECT_EQ(random.getPokerHandForRoll(0), PokerHand::OnePair);
    EXPECT_EQ(random.getPokerHandForRoll(0.5f), PokerHand::ThreeOfAKind);
    EXPECT_EQ(random.getPokerHandForRoll(1), PokerHand::FiveOfAKind);

    random.setUsed(true);
    EXPECT_TRUE(random.cloneWithOwner(Source::Player2, true)->isUsed()) << "a custom spell stays spent";
    // The same call on another kind of spell gives the opposite result: this clone is ready for
    // use again.
    ReplacementSpell replacement;
    replacement.setUsed(true);
    EXPECT_FALSE(replacement.cloneWithOwner(Source::Player2, true)->isUsed());
}

TEST_F(SpellRules, SuitBonusCountsTheLongestSuitWithJokers) {
    const auto effect =
        StatusEffect::parse(write("bonus", R"({"name": "Suit Bonus", "suit": "Spades", "multipliers": [0, 0, 0.5]})"));
    const auto& bonus = dynamic_cast<const SuitBonusEffect&>(*effect);
    // Two hearts and the joker make three, which selects the third multiplier. The king of spades
    // with the joker would make only two, whose multiplier is 0.
    EXPECT_FLOAT_EQ(bonus.getMultiplier(cards({HEARTS_ACE, HEARTS_5, JOKER, CLUBS_2, SPADES_KING})), 0.5f);
    // A second joker makes four, more than the list has entries for, and the multiplier is then 1.
    EXPECT_FLOAT_EQ(bonus.getMultiplier(cards({HEARTS_ACE, HEARTS_5, JOKER, JOKER, SPADES_KING})), 1);
    EXPECT_TRUE(bonus.isSelfApplicable());
}

TEST_F(SpellRules, AbilitiesScaleOnlyTheirHandsAndRoundUp) {
    const auto monster = monsterWith(
        R"({"type": "protection", "hands": ["flush"], "inDamageMultiplier": 0.5, "outDamageMultiplier": 1.5})");
    const AbilityData& ability = *monster->getAbilityData();
    int damage = 7;
    // A straight is not among the hands, so the damage must still be 7 for the next line.
    EXPECT_FALSE(ability.filterOutgoing(PokerHand::Straight, damage));
    EXPECT_TRUE(ability.filterOutgoing(PokerHand::Flush, damage));
    // 7 * 1.5 = 10.5 becomes 11. The incoming filter then works on that same value: 11 * 0.5 = 5.5
    // becomes 6.
    EXPECT_EQ(damage, 11);
    EXPECT_TRUE(ability.filterIncoming(PokerHand::Flush, damage));
    EXPECT_EQ(damage, 6);
}

TEST_F(SpellRules, FeedbackComesOnItsTriggerAsAShareOrAnAmount) {
    using Trigger = AbilityData::Trigger;
    const auto troll = monsterWith(R"({"type": "naturalHealing", "trigger": "roundEnd", "regenPercent": 0.25})");
    // A quarter of 150 health is 37.5, rounded up to 38. Healing is feedback with a minus sign,
    // and a trigger other than the ability's own gives 0.
    EXPECT_EQ(troll->getAbilityData()->doFeedback(troll.get(), Trigger::RoundEnd), -38);
    EXPECT_EQ(troll->getAbilityData()->doFeedback(troll.get(), Trigger::TurnEnd), 0);

    const std::vector<Card*> twoEmptySlots(2);
    // Below 1 the feedback is a share of the 150 health, and at 1 it is an amount. A hand curse
    // counts slots, even empty ones: 2 * 37.5 = 75, or 2 * 1 = 2. The armor curse takes its share
    // once and drops the fraction, 37.5 to 37.
    const std::pair<std::string, int> curses[] = {{R"("subType": "hand", "feedback": 0.25})", 75},
                                                  {R"("subType": "hand", "feedback": 1})", 2},
                                                  {R"("subType": "armor", "feedback": 0.25})", 37}};
    for (const auto& [keys, damage] : curses) {
        const auto monster = monsterWith(R"({"type": "curse", "trigger": "pass", )" + keys);
        const auto& curse = dynamic_cast<const CurseAbility&>(*monster->getAbilityData());
        EXPECT_EQ(curse.doFeedback(monster.get(), Trigger::Pass, twoEmptySlots), damage) << keys;
    }
}

TEST_F(SpellRules, ARefreshDrawsNewCursedHandsOrChangesTheWeapon) {
    const auto cursed = monsterWith(R"({"type": "curse", "subType": "ancient", "numRandomHands": 3})");
    std::set<PokerHand> everCursed;
    for (int round = 0; round < 20; ++round) {
        cursed->getAbilityData()->refresh(cursed.get());
        std::vector<PokerHand> hands;
        std::ranges::copy_if(SCORING_HANDS, std::back_inserter(hands),
                             [&](PokerHand hand) { return cursed->getAbilityData()->isAffectedBy(hand); });
        // Exactly three each time: a refresh replaces the former hands instead of adding to them,
        // and draws no hand twice.
        EXPECT_EQ(hands.size(), 3U);
        everCursed.insert(hands.begin(), hands.end());
    }
    // Without a new draw the set would stay at three. Twenty random draws that all agree are next
    // to impossible.
    EXPECT_GT(everCursed.size(), 3U);

    const auto duellist = monsterWith(R"({"type": "dualWeapon"})");
    // After the first refresh, each further one exchanges the weapon in use for the reserve, so
    // the third brings back the 5.
    for (const int damage : {5, 9, 5}) {
        duellist->getAbilityData()->refresh(duellist.get());
        EXPECT_EQ(duellist->getWeaponData()->getDamageForHand(PokerHand::OnePair), damage);
    }
}

} // namespace
