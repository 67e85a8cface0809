/*
 * Reads a star goal from its definition and tests it against the battles of a zone.
 * readDefinition() turns names into enum values, validate() picks the battles, and meetsCriteria()
 * hands them to the test for the goal's criteria. The evaluate() overloads hold the comparisons,
 * with the measured value on the left and the goal's count on the right.
 */
#include "map/session/StarData.h"

#include "battle/combatant/AggregateBattleStats.h"
#include "data/PlayerData.h"
#include "map/session/StarDataEvaluator.h"
#include "shell/ZVApp.h"

using namespace engine;

namespace {

template <class Number>
bool compare(Number count, Number value, StarData::ExprOp op) {
    switch (op) {
    case StarData::ExprOp::Equal:
        return value == count;
    case StarData::ExprOp::NotEqual:
        return value != count;
    case StarData::ExprOp::Less:
        return value < count;
    case StarData::ExprOp::LessOrEqual:
        return value <= count;
    case StarData::ExprOp::Greater:
        return value > count;
    case StarData::ExprOp::GreaterOrEqual:
        return value >= count;
    case StarData::ExprOp::Invalid:
        break;
    }
    // An operator that was not recognised holds for no value.
    return false;
}

} // namespace

bool StarData::evaluate(int count, int value, ExprOp op) {
    return compare(count, value, op);
}

// The count becomes a float and the value is not rounded: 49.5 against a count of 50 fails "gte".
bool StarData::evaluate(int count, float value, ExprOp op) {
    return compare(static_cast<float>(count), value, op);
}

bool StarData::evaluate(const std::vector<std::string>& range, const std::string& value, RangeOp op) {
    // With no name to look up, "not" holds, while "or" and "and" hold only for an empty range. An
    // invalid operator goes on to the evaluator.
    if (value.empty() && isValidRangeOp(op)) {
        return op == RangeOp::Not || range.empty();
    }
    return StarDataEvaluator::evaluate(range, value, op);
}

StarData::StarData(std::string id, std::string name, std::string description, bool completed)
    : m_id(std::move(id)), m_name(std::move(name)), m_description(std::move(description)), m_completed(completed) {}

StarData::StarData(const ValueMap& definition, std::string id, bool completed)
    : m_id(std::move(id)), m_completed(completed) {
    readDefinition(definition);
}

bool StarData::importData(const Value& value) {
    if (value.isMap()) {
        readDefinition(value.asValueMap());
    }
    return value.isMap();
}

void StarData::readDefinition(const ValueMap& definition) {
    const auto read = [&definition]<class Enum>(const char* key, const auto& names, Enum& field) {
        field = valueForName(names, definition.getString(key), Enum::Invalid);
    };
    read("criteria", CRITERIA_LOOKUP, m_criteria);
    read("subCriteria", SUB_CRITERIA_LOOKUP, m_subCriteria);
    read("rangeOp", RANGE_OP_LOOKUP, m_rangeOp);
    read("exprOp", EXPR_OP_LOOKUP, m_exprOp);
    read("customRuleset", CUSTOM_RULESET_LOOKUP, m_customRuleset);
    read("scope", SCOPE_LOOKUP, m_scope);
    read("repetition", REPETITION_LOOKUP, m_repetition);
    read("execution", EXECUTION_LOOKUP, m_execution);
    m_name = definition.getString("name");
    m_description = definition.getString("description");
    // Without the key the count stays as it was, which is -1 in a new goal.
    m_count = definition.getInt("count", m_count);
    for (const std::string& name : definition.getStrings("range")) {
        // Names are added to those already held, so a goal that is read again needs clear() first,
        // which also drops its id and its completed mark.
        m_range.push_back(name);
    }
}

void StarData::clear() {
    *this = StarData();
}

bool StarData::validate(const AggregateBattleStats* stats) {
    // A met goal stays met: once completed, it is not tested again, whatever battles are passed.
    if (!m_completed) {
        const AggregateBattleStats* source = stats ? stats : ZVApp::playerData()->getAggregateBattleStats();
        m_completed = meetsCriteria(source->getBattleSessionData());
    }
    return m_completed;
}

bool StarData::meetsCriteria(const Battles& battles) const {
    switch (m_criteria) {
    case Criteria::Health:
        return validateCriteriaHealth(battles);
    case Criteria::PokerHand:
        return validateCriteriaPokerHand(battles);
    case Criteria::Weapon:
        return validateCriteriaWeapon(battles);
    case Criteria::Shield:
        return validateCriteriaShield(battles);
    case Criteria::Magic:
        return validateCriteriaMagic(battles);
    case Criteria::Effect:
        return validateCriteriaEffect(battles);
    case Criteria::Efficiency:
        return validateCriteriaEfficiency(battles);
    case Criteria::Score:
        return validateCriteriaScore(battles);
    case Criteria::RefillChip:
        return validateCriteriaRefillChip(battles);
    // A goal without known criteria is never met here; only setCompleted() or its constructor can
    // mark it.
    case Criteria::Invalid:
        break;
    }
    return false;
}
