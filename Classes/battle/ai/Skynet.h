#pragma once

#include "battle/ai/AIResult.h"
#include "battle/ai/AIScenario.h"
#include "battle/table/PokerHand.h"

#include <memory>
#include <span>
#include <vector>

class Card;
class CharacterData;
class Spell;

/// Switches that travel with the opponent. No decision consults them.
struct AIBehavior {
    std::array<bool, 3> flags = {true, false, false};
};

/// The computer opponent. It lists every play on a copy of the table, with and without its spells, and picks the best.
/// Its estimates are rougher than the real rules, which is part of its difficulty.
class Skynet {
public:
    enum class Decision { TooFewCards, PlaceCards, Pass, CastSpell };
    using Plays = std::vector<AIResult>;
    using Spells = std::vector<const Spell*>;

    /// Listing stops once it holds more plays than this.
    static constexpr std::size_t MAX_HITS = 60;

    static std::unique_ptr<Skynet> online(Source own, CharacterData* ownCharacter, Source opponent,
                                          CharacterData* opponentCharacter, const AIBehavior& behavior = {});
    void configure(Source own, CharacterData* ownCharacter, Source opponent, CharacterData* opponentCharacter,
                   const AIBehavior& behavior = {});

    /// An empty cell or slot is null. The spells must live until the next decision has been made.
    void remember(const std::vector<Card*>& board, const std::vector<Card*>& activeHand,
                  const std::vector<Card*>& otherHand, const GaugeData& activeGauge, const GaugeData& otherGauge,
                  int turn, Spells spellsInPlay);
    void remember(std::span<const PokerCard> board, std::span<const PokerCard> activeHand,
                  std::span<const PokerCard> otherHand, const GaugeData& activeGauge, const GaugeData& otherGauge,
                  int turn, Spells spellsInPlay);

    Decision exterminate();
    const AIResult& getChosenPlay() const { return m_chosen; }
    /// Board card, hand card, hand card, board card.
    std::array<AICard, 4> getSwappedData() const;

    /// The hint: the hand slots of any play that the remembered hand allows, or -1 for both.
    bool meatBagHasOptions(int& first, int& second) const;

    const AIScenario& getTable() const { return m_table; }
    Plays getPokerHandOptions(const AIScenario& scenario, const CharacterData* attacker, const CharacterData* defender,
                              const Spell* spell) const;
    /// Adds the border lines that the plays complete to their readouts.
    void getChainsFromResults(const AIScenario& scenario, const CharacterData* attacker, const CharacterData* defender,
                              Plays& plays, const Spell* spell) const;
    static AIScenario createSpellScenarioFrom(const AIScenario& scenario, const Spell& spell);

private:
    using FiveCards = std::array<PokerCard, POKER_HAND_SIZE>;

    /// Who would hit whom, on which table, after which spell.
    struct Attack {
        const AIScenario& scenario;
        const CharacterData* attacker;
        const CharacterData* defender;
        const Spell* spell;
    };

    bool isClosed(PokerLine line) const { return m_closedLines[static_cast<std::size_t>(line)]; }
    bool wouldCompleteBorder(PokerLine line) const;

    AIResult makePlay(const Attack& attack, PokerLine line, const AICard& first, const AICard& second,
                      const FiveCards& cards, PokerHand hand) const;
    int estimateDamage(const Attack& attack, PokerHand hand, const FiveCards& cards) const;
    int estimateChainDamage(const Attack& attack, PokerHand hand, const FiveCards& cards) const;
    void evaluateHandForChain(const Attack& attack, const AICard& placed, int firstCell, int step,
                              AIResult& play) const;
    Plays listPlays(const Attack& attack) const;

    const Spell* usableSpell(int slot) const;
    bool shouldHeal(const Spell& spell) const;
    bool shouldSwapShields(const Spell& spell) const;
    bool shouldQuicken(const Spell& spell) const;
    Decision searchAndDestroy();
    void trySpell(int slot);
    void trySwaps(const AIScenario& scenario, const Spell& spell);
    bool evaluateOptions(const Plays& plays);

    AIResult m_chosen;
    /// The strongest play if the opponent held this hand.
    AIResult m_threat;
    AIBehavior m_behavior;
    AIScenario m_table;
    bool m_swapShield = false;
    std::array<bool, POKER_LINE_COUNT> m_closedLines{};
    /// Closing the line now completes a border line.
    std::array<bool, POKER_LINE_COUNT> m_bonusLines{};
    Spells m_spellsInPlay;
    CharacterData* m_own = nullptr;
    CharacterData* m_opponent = nullptr;
    int m_turn = 0;
};
