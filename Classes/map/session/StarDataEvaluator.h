#pragma once

#include "battle/spells/StatusEffectId.h"
#include "battle/table/PokerHand.h"
#include "map/session/StarData.h"

/// The set tests of star goals: one value, or a list of them, against the names in a goal's range.
namespace StarDataEvaluator {

using Range = std::vector<std::string>;

bool evaluate(const Range& range, const std::string& value, StarData::RangeOp op);
bool evaluate(const Range& range, PokerHand value, StarData::RangeOp op);
bool evaluate(const Range& range, StatusEffectId value, StarData::RangeOp op);

bool evaluate(const Range& range, const std::vector<std::string>& values, StarData::RangeOp op);
bool evaluate(const Range& range, const std::vector<PokerHand>& values, StarData::RangeOp op);
bool evaluate(const Range& range, const std::vector<StatusEffectId>& values, StarData::RangeOp op);

} // namespace StarDataEvaluator
