/*
 * Judges a star goal against the battle statistics of a zone, with one validator for each kind of
 * criterion. A validator uses the goal's operators, sub-criterion and ruleset to pick the
 * statistic to read. The test of a single battle goes to metRepeatedly, which decides how many
 * battles must pass, while some goals pool their values over the battles and test them once. Tests
 * on names end in StarDataEvaluator, tests on numbers in countHolds or evaluate. The zone's battle
 * count and session come from ZVApp::playerData(), which must still describe the zone being
 * judged.
 */
#include "map/session/StarData.h"

#include "battle/combatant/BattleStats.h"
#include "data/PlayerData.h"
#include "data/content/ShieldData.h"
#include "data/content/WeaponData.h"
#include "map/session/StarDataEvaluator.h"
#include "map/session/ZoneSessionData.h"
#include "shell/ZVApp.h"
#include "shop/ShopManager.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

using Keys = BattleStats::Keys;
using Category = BattleStats::Category;
using Names = std::vector<std::string>;

/// True when that many battles are all that the zone has.
bool coversZone(std::size_t battles) {
    // Compares by value even if one side is signed, so a negative maximum cannot turn into a huge
    // unsigned number.
    return std::cmp_greater_equal(battles, ZVApp::playerData()->getMaxBattles());
}

// Empty ids are skipped and may recur. The insert reports false for an id already seen, which ends
// the walk: a, empty, b, empty passes, while a, b, a fails at the third battle. An empty list
// passes too.
template <class Getter>
bool neverRepeats(const StarData::Battles& battles, Getter equippedId) {
    std::set<std::string> seen;
    return std::ranges::all_of(battles, [&](const auto& battle) {
        const std::string& id = ((*battle).*equippedId)();
        return id.empty() || seen.insert(id).second;
    });
}

/// The item's type, or nothing for an id that the catalogue lacks.
template <class Item>
Names subTypeOf(const std::string& id) {
    const std::string path = ZVApp::getShopManager()->getResourcePathById(id);
    if (path.empty()) {
        return {};
    }
    Item item;
    item.importDataFromPath(path);
    return {item.getItemSubType()};
}

/// The records of status effects that pass the set test.
BattleStats::Records passingEffects(const BattleStats::Records& records, const Names& range, StarData::RangeOp op) {
    BattleStats::Records passing;
    std::ranges::copy_if(records, std::back_inserter(passing), [&](const auto& record) {
        // The cast is unchecked, so the records must come from the EffectsDealt or EffectsTaken
        // category, as they do in the callers below.
        return StarDataEvaluator::evaluate(range, static_cast<const EffectsStatData&>(*record).effect, op);
    });
    return passing;
}

} // namespace

// Once needs a single passing battle. Any other repetition counts the passing battles against the
// zone's maximum: with a maximum of 5, four passes fail, and a failed battle does no harm as long
// as five others pass.
template <class Test>
bool StarData::metRepeatedly(const Battles& battles, Test isMet) const {
    const auto battleIsMet = [&isMet](const auto& battle) { return isMet(*battle); };
    if (m_repetition == Repetition::Once) {
        return std::ranges::any_of(battles, battleIsMet);
    }
    return coversZone(std::ranges::count_if(battles, battleIsMet));
}

bool StarData::validateCriteriaHealth(const Battles& battles) const {
    // Rejecting other sub-criteria here matters because the choice of key below would read them as
    // Remaining.
    if (!isValidExprOp(m_exprOp) ||
        (m_subCriteria != SubCriteria::Affected && m_subCriteria != SubCriteria::Remaining)) {
        return false;
    }
    const Keys key = m_subCriteria == SubCriteria::Affected ? Keys::TotalDamageTaken : Keys::EndingHealth;
    return metRepeatedly(battles, [&](const BattleStats& battle) { return countHolds(battle.getRecordForKey(key)); });
}

bool StarData::validateCriteriaPokerHand(const Battles& battles) const {
    return m_subCriteria == SubCriteria::Usage &&
           metRepeatedly(battles, [this](const BattleStats& battle) { return handsMeet(battle); });
}

// Without a comparison operator the goal asks which hands were made, and each hand is listed once
// however often it was played. With one, it asks how often the hands that pass the range test were
// made in total.
bool StarData::handsMeet(const BattleStats& battle) const {
    if (!isValidRangeOp(m_rangeOp)) {
        return false;
    }
    if (!isValidExprOp(m_exprOp)) {
        std::vector<PokerHand> made;
        std::ranges::copy_if(SCORING_HANDS, std::back_inserter(made),
                             [&battle](PokerHand hand) { return battle.getRecordForKey(hand) > 0; });
        return StarDataEvaluator::evaluate(m_range, made, m_rangeOp);
    }
    // The sum is compared as it grows, so only "at least" goals mean what they say.
    int sum = 0;
    // For a goal of at least 3 with two hands in range, made 2 times and 1 time, the sum goes from
    // 2 to 3 and the loop stops there.
    for (const PokerHand hand : SCORING_HANDS) {
        if (StarDataEvaluator::evaluate(m_range, hand, m_rangeOp)) {
            sum += battle.getRecordForKey(hand);
        }
        if (countHolds(sum)) {
            return true;
        }
    }
    return false;
}

// With All, the values of all battles form one list that is tested once: Or then needs one match
// anywhere, while And needs each value to be in the range. Other repetitions test each battle
// alone through metRepeatedly.
template <class Item>
bool StarData::equipmentMeets(const Battles& battles, EquippedId equippedId) const {
    const bool byId = m_subCriteria == SubCriteria::EquipId;
    if (!isValidRangeOp(m_rangeOp) || (!byId && m_subCriteria != SubCriteria::EquipType)) {
        return false;
    }
    const auto valuesOf = [&](const BattleStats& battle) {
        const std::string& id = (battle.*equippedId)();
        return byId ? Names{id} : subTypeOf<Item>(id);
    };
    if (m_repetition != Repetition::All) {
        return metRepeatedly(battles, [&](const BattleStats& battle) {
            return StarDataEvaluator::evaluate(m_range, valuesOf(battle), m_rangeOp);
        });
    }
    Names values;
    for (const auto& battle : battles) {
        std::ranges::copy(valuesOf(*battle), std::back_inserter(values));
    }
    if (byId) {
        // An empty id left in the pool would make an And goal fail. Types need no such step,
        // because subTypeOf adds nothing for an id without a path.
        std::erase(values, std::string());
    }
    return StarDataEvaluator::evaluate(m_range, values, m_rangeOp);
}

bool StarData::validateCriteriaWeapon(const Battles& battles) const {
    if (m_customRuleset == CustomRuleset::NoRepeat) {
        // The ids alone could pass after a single battle, so the zone's full number of battles is
        // required as well.
        return neverRepeats(battles, &BattleStats::getEquippedWeapon) && coversZone(battles.size());
    }
    return equipmentMeets<WeaponData>(battles, &BattleStats::getEquippedWeapon);
}

bool StarData::validateCriteriaShield(const Battles& battles) const {
    if (m_customRuleset == CustomRuleset::NoRepeat) {
        return neverRepeats(battles, &BattleStats::getEquippedShield);
    }
    const bool measuresDamage = m_subCriteria == SubCriteria::Dealt || m_subCriteria == SubCriteria::Taken;
    // A percentage goal without a valid operator falls through to equipmentMeets, which refuses
    // Dealt and Taken.
    if (m_customRuleset == CustomRuleset::Percentage && isValidExprOp(m_exprOp) && measuresDamage) {
        const Keys key =
            m_subCriteria == SubCriteria::Dealt ? Keys::HighestShieldPercentDealt : Keys::HighestShieldPercentTaken;
        return metRepeatedly(battles,
                             [&](const BattleStats& battle) { return countHolds(battle.getRecordForKey(key)); });
    }
    // The pooled test in equipmentMeets does not look at the number of battles, so an All goal is
    // held back here until the zone is covered.
    if (m_repetition == Repetition::All && !coversZone(battles.size())) {
        return false;
    }
    return equipmentMeets<ShieldData>(battles, &BattleStats::getEquippedShield);
}

bool StarData::validateCriteriaMagic(const Battles& battles) const {
    const auto spellsPass = [this](const BattleStats& battle) {
        Names spells = battle.getEquippedMagic();
        // Empty slots are dropped first, since they would count as names outside the range and
        // spoil an And goal.
        std::erase(spells, std::string());
        return StarDataEvaluator::evaluate(m_range, spells, m_rangeOp);
    };
    // coversZone(0) holds only for a zone whose maximum is zero or less. It lets such a zone pass
    // under Once too, where metRepeatedly finds no battle to accept.
    return m_subCriteria == SubCriteria::Usage && (metRepeatedly(battles, spellsPass) || coversZone(0));
}

bool StarData::validateCriteriaEffect(const Battles& battles) const {
    if (m_subCriteria == SubCriteria::Usage) {
        return effectsDealtMeet(battles);
    }
    return m_subCriteria == SubCriteria::Affected &&
           metRepeatedly(battles, [this](const BattleStats& battle) { return effectsTakenMeet(battle); });
}

bool StarData::effectsDealtMeet(const Battles& battles) const {
    // This combination is judged by the turns inside a battle, and one battle that keeps the
    // effect up is enough.
    if (m_repetition == Repetition::All && m_execution == Execution::Combat) {
        return std::ranges::any_of(battles, [this](const auto& battle) { return dealtEffectEveryTurn(*battle); });
    }
    return metRepeatedly(battles, [this](const BattleStats& battle) {
        const BattleStats::Records* dealt = battle.getRecordForKey(Category::EffectsDealt);
        if (!dealt) {
            // Without a list of dealt effects, the battle passes if the range names effects and
            // the operator is Not, or if the range is empty and the operator is something else.
            return m_range.empty() != (m_rangeOp == RangeOp::Not);
        }
        const std::size_t passing = passingEffects(*dealt, m_range, m_rangeOp).size();
        if (m_repetition == Repetition::Once) {
            return passing == dealt->size();
        }
        return m_repetition == Repetition::Invalid || (m_execution == Execution::OutOfCombat && passing > 0);
    });
}

bool StarData::dealtEffectEveryTurn(const BattleStats& battle) const {
    const BattleStats::Records* dealt = battle.getRecordForKey(Category::EffectsDealt);
    if (!dealt) {
        return false;
    }
    // Keyed by round and turn, so several effects in one turn count once: records at (1,1), (1,1)
    // and (2,1) make two turns, enough for a battle of two user turns but not of three.
    std::set<std::pair<int, int>> turns;
    for (const auto& record : passingEffects(*dealt, m_range, m_rangeOp)) {
        turns.emplace(record->round, record->turn);
    }
    // The check for an empty set keeps a battle with zero user turns from passing on 0 >= 0.
    return !turns.empty() && std::cmp_greater_equal(turns.size(), battle.getRecordForKey(Keys::TotalUserTurns));
}

bool StarData::effectsTakenMeet(const BattleStats& battle) const {
    const BattleStats::Records* taken = battle.getRecordForKey(Category::EffectsTaken);
    if (!taken) {
        return !(m_range.empty() && m_rangeOp == RangeOp::Not);
    }
    // One record that fails the set test fails the battle: 3 of 3 passes, 2 of 3 does not.
    return passingEffects(*taken, m_range, m_rangeOp).size() == taken->size();
}

bool StarData::validateCriteriaEfficiency(const Battles& battles) const {
    // Needed for the average below, which could otherwise be met by the first few battles of the
    // zone.
    if (m_repetition == Repetition::All && !coversZone(battles.size())) {
        return false;
    }
    if (!isValidExprOp(m_exprOp) || m_subCriteria != SubCriteria::Turns) {
        return false;
    }
    if (m_scope != Scope::Zone || m_customRuleset != CustomRuleset::Average) {
        return metRepeatedly(battles, [this](const BattleStats& battle) {
            return countHolds(battle.getRecordForKey(Keys::TotalTurns));
        });
    }
    // No battles give no average, and 0 / 0 would be a NaN. Only NotEqual is taken to hold.
    if (battles.empty()) {
        return m_exprOp == ExprOp::NotEqual;
    }
    int turns = 0;
    for (const auto& battle : battles) {
        turns += battle->getRecordForKey(Keys::TotalTurns);
    }
    // The casts keep the fraction: 7 turns over 2 battles are compared as 3.5, not 3.
    return evaluate(m_count, static_cast<float>(turns) / static_cast<float>(battles.size()), m_exprOp);
}

bool StarData::validateCriteriaScore(const Battles& /*battles*/) const {
    return false;
}

bool StarData::validateCriteriaRefillChip(const Battles& battles) const {
    // The coins spent are a session total, so this must run before ZoneSessionData::clear sets
    // them to zero. Waiting for the whole zone keeps a goal with an upper limit from being met
    // early.
    return coversZone(battles.size()) && m_subCriteria == SubCriteria::Usage &&
           countHolds(ZVApp::playerData()->getZoneSessionData()->refillCoinSpent);
}
