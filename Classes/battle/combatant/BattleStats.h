/*
 * Declares the statistics of one side in a battle, kept in maps under three kinds of key: Keys for
 * plain numbers, PokerHand for tallies and Category for lists of timed records. Overloads of
 * getRecord, getRecordForKey and checkRecord pick the map by the key's type. Copying shares the
 * timed records through their pointers, whereas copy assignment leaves the target's own in place.
 * Equipment is held as ids, so no pointer to a weapon, shield or spell is kept.
 */
#pragma once

#include "battle/combatant/BattleStatsData.h"
#include "battle/table/PokerHand.h"
#include "battle/table/Source.h"
#include "data/content/ZVLoadableData.h"

#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ShieldData;
class Spell;
class WeaponData;

/// What one side did and suffered in one battle.
class BattleStats : public ZVLoadableData {
public:
    // Values starting with Total are running sums, and those starting with Highest, like
    // BestPokerHand, only rise until the next clear.
    enum class Keys {
        TotalDamageDealt,
        TotalDamageTaken,
        TotalDamageMitigated,
        TotalWildCardGaugeUsed,
        TotalTurns,
        TotalUserTurns,
        TotalRounds,
        TotalPasses,
        StartingHealth,
        EndingHealth,
        HighestShieldPercentDealt,
        HighestShieldPercentTaken,
        HighestHealthPercentDealt,
        HighestHealthPercentTaken,
        HighestDamageDealt,
        HighestDamageTaken,
        BestPokerHand,
        TotalOverkillDamageDealt,
    };
    enum class Category { DamageDealt, DamageTaken, EffectsDealt, EffectsTaken, MagicCast };

    /// A record never changes once it is made, so copies of the statistics share them.
    using Records = std::vector<std::shared_ptr<const BattleStatsData>>;

    // The table sizes match the 18 keys and 5 categories, so a new enumerator needs room in both
    // tables of its kind.
    static const NameTable<18> STAT_KEY_LOOKUP;
    static const NameTable<18> STAT_KEY_LOOKUP_OLD;
    static const NameTable<5> CATEGORY_KEY_LOOKUP;
    static const NameTable<5> CATEGORY_KEY_LOOKUP_OLD;

    explicit BattleStats(Source owner);
    explicit BattleStats(const engine::Value& saved);
    BattleStats(const BattleStats&) = default;
    // Being noexcept, this lets a std::vector of statistics move its elements when it grows rather
    // than copy them.
    BattleStats(BattleStats&& other) noexcept;
    /// The target keeps its own timed records.
    BattleStats& operator=(const BattleStats& other);
    BattleStats& operator=(BattleStats&& other) noexcept;

    engine::Value exportData() override;
    bool importData(const engine::Value& value) override;
    void clear();

    Source getOwner() const { return m_owner; }
    const std::string& getEquippedWeapon() const { return m_weapon; }
    const std::string& getEquippedShield() const { return m_shield; }
    const std::vector<std::string>& getEquippedMagic() const { return m_magic; }
    const std::map<PokerHand, int>& getPokerHands() const { return m_hands; }

    /// getRecord creates what is absent, getRecordForKey reads it as 0 or null, and checkRecord tells whether it
    /// exists.
    int getRecord(Keys key) { return m_counters[key]; }
    int getRecordForKey(Keys key) const;
    bool checkRecord(Keys key) const { return m_counters.contains(key); }
    int getRecord(PokerHand hand) { return m_hands[hand]; }
    int getRecordForKey(PokerHand hand) const;
    bool checkRecord(PokerHand hand) const { return m_hands.contains(hand); }
    // Not const, because asking for an absent category inserts an empty list, after which
    // checkRecord returns true.
    const Records& getRecord(Category category) { return m_records[category]; }
    // Points into m_records, so the result must not be kept across clear or a move assignment.
    const Records* getRecordForKey(Category category) const;
    bool checkRecord(Category category) const { return m_records.contains(category); }

    void recordHealthStarting(int health);
    void recordHealthEnding(int health);
    void recordDamageDealt(int amount);
    void recordDamageTaken(int amount);
    void recordDamageMitigated(int amount);
    void recordOverkillDamage(int amount);
    // This and the next three keep only the highest whole percentage, not the amounts: 30 of 120
    // is stored as 25 unless a higher value is already there.
    void recordShieldDamageDealt(int amount, int total);
    void recordShieldDamageTaken(int amount, int total);
    void recordHealthDamageDealt(int amount, int total);
    void recordHealthDamageTaken(int amount, int total);
    void recordPokerHandCreated(PokerHand hand);
    // A user turn counts in both TotalUserTurns and TotalTurns.
    void recordTurnUsed(bool userTurn);
    /// A revive replays the turn.
    void decrementTurnUsedFromHackyReviveSequence();
    void recordRoundUsed();
    void recordPassUsed();
    void recordWildCardGaugeUsed();
    // Either pointer may be null, which stores an empty id.
    void recordItemsEquipped(const WeaponData* weapon, const ShieldData* shield);
    void recordMagicEquipped(const Spell* first, const Spell* second, const Spell* third);
    void recordMagicUsed(int round, int turn, const std::string& spellId);
    void recordEffectDealt(int round, int turn, StatusEffectId effect);
    void recordEffectTaken(int round, int turn, StatusEffectId effect);

private:
    void keepHighest(Keys key, int value);
    void importCounters(const engine::ValueMap& counters);
    void importHands(const engine::ValueMap& hands);
    void importRecord(const std::string& text);

    // Within a category the records stand in the order in which they were added.
    std::map<Category, Records> m_records;
    std::map<Keys, int> m_counters;
    std::map<PokerHand, int> m_hands;
    // This default shows only in the constructor that takes a saved value; the others set the
    // owner themselves.
    Source m_owner = Source::Player1;
    std::string m_weapon;
    std::string m_shield;
    // Empty after clear, and three entries long after recordMagicEquipped.
    std::vector<std::string> m_magic;
};

// Not a friend, and the statistics are const, so it can read through getRecordForKey and
// checkRecord but not through getRecord or exportData.
std::ostream& operator<<(std::ostream& out, const BattleStats& stats);
