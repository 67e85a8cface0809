/*
 * Describes a star goal as data and declares the tests that decide whether it is met. The
 * definition's words are matched against the name tables to fill the enum fields, beside a count
 * and a range of names. validate() then chooses one of the validateCriteria methods by m_criteria
 * and keeps a success in m_completed. Those methods are const and only give an answer, so calling
 * one directly records nothing.
 */
#pragma once

#include "data/content/NameTable.h"
#include "data/content/ZVLoadableData.h"

#include <memory>
#include <string>
#include <vector>

class AggregateBattleStats;
// The incomplete type is enough for the list's alias and the member pointer below; code that
// destroys a Battles list or reads a battle needs the full class.
class BattleStats;

/// One star goal of a zone, and the test of whether the zone's battles have met it.
class StarData : public ZVLoadableData {
public:
    // Selects the test that meetsCriteria() runs, so a new value needs a case there as well as a
    // name in the table. As in the other enums, Invalid stands last and has no name.
    enum class Criteria { Health, PokerHand, Weapon, Shield, Magic, Effect, Efficiency, Score, RefillChip, Invalid };
    enum class SubCriteria {
        Affected,
        Remaining,
        Dealt,
        Taken,
        Usage,
        EquipId,
        Turns,
        Leaderboard,
        EquipType,
        Composition,
        Invalid,
    };
    enum class RangeOp { Or, And, Not, Invalid };
    enum class ExprOp { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Invalid };
    enum class CustomRuleset { NoRepeat, SubType, Friend, Percentage, Average, Invalid };
    enum class Scope { Battle, Zone, Invalid };
    enum class Repetition { Once, All, Invalid };
    enum class Execution { Combat, OutOfCombat, Invalid };

    using Battles = std::vector<std::unique_ptr<BattleStats>>;

    // The tables hold names alone, so a name's place is its only link to the enum: "weapon" is
    // third, as Weapon is. A value added in the middle of an enum needs its name at the same
    // place, and the table's size grows with it.
    static constexpr NameTable<9> CRITERIA_LOOKUP = {"health", "pokerHand",  "weapon", "shield",    "magic",
                                                     "effect", "efficiency", "score",  "refillChip"};
    static constexpr NameTable<10> SUB_CRITERIA_LOOKUP = {"affected",  "remaining",  "dealt", "taken",
                                                          "usage",     "equipId",    "turns", "leaderboard",
                                                          "equipType", "composition"};
    static constexpr NameTable<3> RANGE_OP_LOOKUP = {"or", "and", "not"};
    static constexpr NameTable<6> EXPR_OP_LOOKUP = {"eq", "neq", "lt", "lte", "gt", "gte"};
    static constexpr NameTable<5> CUSTOM_RULESET_LOOKUP = {"noRepeat", "subType", "friend", "percentage", "average"};
    static constexpr NameTable<2> SCOPE_LOOKUP = {"battle", "zone"};
    static constexpr NameTable<2> REPETITION_LOOKUP = {"once", "all"};
    static constexpr NameTable<2> EXECUTION_LOOKUP = {"combat", "outOfCombat"};

    static bool isValidExprOp(ExprOp op) { return op != ExprOp::Invalid; }
    static bool isValidRangeOp(RangeOp op) { return op != RangeOp::Invalid; }
    /// Compares the measured value with the goal's count.
    static bool evaluate(int count, int value, ExprOp op);
    // Chosen by the type of the value, so a measured share or average keeps its fraction.
    static bool evaluate(int count, float value, ExprOp op);
    /// The set test of one name, with allowance for an empty one.
    static bool evaluate(const std::vector<std::string>& range, const std::string& value, RangeOp op);

    StarData() = default;
    /// A goal that is only shown.
    StarData(std::string id, std::string name, std::string description, bool completed);
    // The completed mark comes from the caller, as the definition is not asked for one.
    StarData(const engine::ValueMap& definition, std::string id, bool completed);

    // Gives false for anything but a map, and then leaves the goal untouched.
    bool importData(const engine::Value& value) override;
    void clear();

    const std::string& getId() const { return m_id; }
    void setId(const std::string& id) { m_id = id; }
    const std::string& getName() const { return m_name; }
    const std::string& getDescription() const { return m_description; }
    Criteria getCriteria() const { return m_criteria; }
    const std::vector<std::string>& getRange() const { return m_range; }
    bool getCompleted() const { return m_completed; }
    // Setting false makes validate() test the goal afresh.
    void setCompleted(bool completed) { m_completed = completed; }

    /// Tests a goal that is not completed yet, by default against the player's own battles.
    bool validate(const AggregateBattleStats* stats = nullptr);

    bool validateCriteriaHealth(const Battles& battles) const;
    bool validateCriteriaPokerHand(const Battles& battles) const;
    bool validateCriteriaWeapon(const Battles& battles) const;
    bool validateCriteriaShield(const Battles& battles) const;
    bool validateCriteriaMagic(const Battles& battles) const;
    bool validateCriteriaEffect(const Battles& battles) const;
    bool validateCriteriaEfficiency(const Battles& battles) const;
    bool validateCriteriaScore(const Battles& battles) const;
    bool validateCriteriaRefillChip(const Battles& battles) const;

private:
    using EquippedId = const std::string& (BattleStats::*)() const;

    void readDefinition(const engine::ValueMap& definition);
    bool meetsCriteria(const Battles& battles) const;
    // With a count of 3 and "gte", a value of 4 holds and 2 does not. Without a valid operator
    // nothing holds.
    bool countHolds(int value) const { return evaluate(m_count, value, m_exprOp); }
    /// Met by one battle under "once", otherwise by as many as the zone has.
    template <class Test>
    bool metRepeatedly(const Battles& battles, Test isMet) const;
    bool handsMeet(const BattleStats& battle) const;
    template <class Item>
    bool equipmentMeets(const Battles& battles, EquippedId equippedId) const;
    bool effectsDealtMeet(const Battles& battles) const;
    bool effectsTakenMeet(const BattleStats& battle) const;
    bool dealtEffectEveryTurn(const BattleStats& battle) const;

    Criteria m_criteria = Criteria::Invalid;
    SubCriteria m_subCriteria = SubCriteria::Invalid;
    // May be empty, which matters for an empty name: "or" and "and" then accept it.
    std::vector<std::string> m_range;
    RangeOp m_rangeOp = RangeOp::Invalid;
    // Stays at -1 when the definition gives no count. A value of 0 then passes "gte", as 0 is not
    // below -1, but fails "eq" and "lt".
    int m_count = -1;
    ExprOp m_exprOp = ExprOp::Invalid;
    CustomRuleset m_customRuleset = CustomRuleset::Invalid;
    Scope m_scope = Scope::Invalid;
    Repetition m_repetition = Repetition::Invalid;
    Execution m_execution = Execution::Invalid;
    std::string m_id;
    std::string m_name;
    std::string m_description;
    // Goes from false to true in validate(), which never takes it back.
    bool m_completed = false;
};
