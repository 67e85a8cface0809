/*
 * Tests names against the range of a goal. Hands and status effects are first turned into their
 * names, so the string overloads do the matching and passes applies the operator to the number of
 * matches. The total differs: a single value is measured against the size of the range, a list
 * against its own size.
 */
#include "map/session/StarDataEvaluator.h"

#include <algorithm>

namespace StarDataEvaluator {

namespace {

using RangeOp = StarData::RangeOp;

/// The set test itself, given how many of the compared pairs matched.
bool passes(RangeOp op, std::size_t matches, std::size_t total) {
    // With a total of zero, And and Not both pass and Or fails.
    switch (op) {
    case RangeOp::Or:
        return matches > 0;
    case RangeOp::And:
        return matches == total;
    case RangeOp::Not:
        return matches == 0;
    case RangeOp::Invalid:
        break;
    }
    return false;
}

template <class Enum, std::size_t Count>
std::vector<std::string> namesOf(const NameTable<Count>& table, const std::vector<Enum>& values) {
    std::vector<std::string> names;
    for (const Enum value : values) {
        names.emplace_back(nameForValue(table, value));
    }
    return names;
}

} // namespace

bool evaluate(const Range& range, const std::string& value, RangeOp op) {
    // And passes only if each name in the range equals the value, so a range of two different
    // names can never pass it.
    return passes(op, std::ranges::count(range, value), range.size());
}

bool evaluate(const Range& range, PokerHand value, RangeOp op) {
    return evaluate(range, pokerHandKey(value), op);
}

bool evaluate(const Range& range, StatusEffectId value, RangeOp op) {
    return evaluate(range, std::string(nameForValue(STATUS_EFFECT_NAMES, value)), op);
}

bool evaluate(const Range& range, const std::vector<std::string>& values, RangeOp op) {
    // An empty range accepts only an empty list, whatever the operator.
    if (range.empty()) {
        return values.empty();
    }
    // Without this, And would pass on 0 of 0.
    if (values.empty()) {
        return op == RangeOp::Not;
    }
    const auto inRange = [&range](const std::string& value) { return std::ranges::count(range, value) > 0; };
    // Range a, b with values a, a, c gives 2 matches of 3: Or passes, And and Not fail.
    return passes(op, std::ranges::count_if(values, inRange), values.size());
}

bool evaluate(const Range& range, const std::vector<PokerHand>& values, RangeOp op) {
    return evaluate(range, namesOf(POKER_HAND_KEYS, values), op);
}

bool evaluate(const Range& range, const std::vector<StatusEffectId>& values, RangeOp op) {
    return evaluate(range, namesOf(STATUS_EFFECT_NAMES, values), op);
}

} // namespace StarDataEvaluator
