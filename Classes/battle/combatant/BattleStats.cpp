/*
 * Gathers the statistics of one side as a battle reports them. The record methods feed three
 * stores: counters for totals and highest values, a tally of poker hands, and lists of records
 * stamped with round and turn. Totals are added up, while highest values go through keepHighest.
 * clear gives the counters their starting state, and the const getters read all three stores
 * without creating entries.
 */
#include "battle/combatant/BattleStats.h"

#include "battle/spells/Spell.h"
#include "data/content/ShieldData.h"
#include "data/content/WeaponData.h"
#include "shell/ZVApp.h"
#include "shop/ShopManager.h"

#include <algorithm>
#include <utility>

namespace {

using Keys = BattleStats::Keys;

// Lets a battle whose end was not recorded be told from one that ended on 0 health.
constexpr int HEALTH_NOT_RECORDED = -1;

// Cuts off the fraction, so 1 of 3 gives 33. A total of 0 gives 0 instead of a division by zero.
int percentage(int amount, int total) {
    return total == 0 ? 0 : static_cast<int>(static_cast<float>(amount) / static_cast<float>(total) * 100.0f);
}

std::string catalogueId(const ItemData* item, ItemType type) {
    return item ? ZVApp::getShopManager()->getItemIdByResoucePath(item->getResourcePath(), type) : std::string();
}

// Record must declare TYPE, so the shared bases DamageStatData and EffectsStatData cannot be used
// here. The result is still mutable, which lets the caller fill in the detail before storing it as
// const.
template <class Record>
std::shared_ptr<Record> makeRecord(int round, int turn) {
    auto record = std::make_shared<Record>();
    record->type = Record::TYPE;
    record->round = round;
    record->turn = turn;
    return record;
}

// Uses find rather than operator[], which would insert the key and make checkRecord report it from
// then on.
template <class Key>
int countIn(const std::map<Key, int>& counts, Key key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

} // namespace

BattleStats::BattleStats(Source owner) : m_owner(owner) {
    clear();
}

BattleStats::BattleStats(const engine::Value& saved) {
    // Named with its class because virtual dispatch does not reach a derived override during
    // construction.
    BattleStats::importData(saved);
}

BattleStats::BattleStats(BattleStats&& other) noexcept : ZVLoadableData() {
    *this = std::move(other);
}

BattleStats& BattleStats::operator=(const BattleStats& other) {
    // The target's records are moved into the copy and come back with it, while counters, hands,
    // owner and equipment come from the other side. A target with 4 spell records thus keeps those
    // 4, whatever the source holds. Self-assignment works too, as the copy is made first.
    BattleStats copy(other);
    copy.m_records = std::move(m_records);
    return *this = std::move(copy);
}

// exchange leaves the source empty, with owner None, instead of in an unspecified state. Its
// counters are gone as well, so EndingHealth then reads as 0, not -1, until clear is called.
BattleStats& BattleStats::operator=(BattleStats&& other) noexcept {
    m_records = std::exchange(other.m_records, {});
    m_counters = std::exchange(other.m_counters, {});
    m_hands = std::exchange(other.m_hands, {});
    m_owner = std::exchange(other.m_owner, Source::None);
    m_weapon = std::exchange(other.m_weapon, {});
    m_shield = std::exchange(other.m_shield, {});
    m_magic = std::exchange(other.m_magic, {});
    return *this;
}

// The owner stays. Overkill damage and the four percentage keys are not seeded, so checkRecord is
// false for them until something is recorded.
void BattleStats::clear() {
    m_magic.clear();
    m_weapon.clear();
    m_shield.clear();
    m_hands.clear();
    m_records.clear();
    m_counters = {{Keys::EndingHealth, HEALTH_NOT_RECORDED}};
    for (const Keys key :
         {Keys::TotalDamageDealt, Keys::TotalDamageTaken, Keys::TotalDamageMitigated, Keys::TotalWildCardGaugeUsed,
          Keys::TotalTurns, Keys::TotalUserTurns, Keys::TotalRounds, Keys::TotalPasses, Keys::StartingHealth,
          Keys::HighestDamageDealt, Keys::HighestDamageTaken, Keys::BestPokerHand}) {
        m_counters[key] = 0;
    }
}

int BattleStats::getRecordForKey(Keys key) const {
    return countIn(m_counters, key);
}

int BattleStats::getRecordForKey(PokerHand hand) const {
    return countIn(m_hands, hand);
}

const BattleStats::Records* BattleStats::getRecordForKey(Category category) const {
    const auto found = m_records.find(category);
    return found == m_records.end() ? nullptr : &found->second;
}

void BattleStats::keepHighest(Keys key, int value) {
    // An absent key starts at 0, so a negative value never becomes the highest, though the key
    // exists afterwards.
    int& highest = m_counters[key];
    highest = std::max(highest, value);
}

void BattleStats::recordHealthStarting(int health) {
    m_counters[Keys::StartingHealth] = health;
}

void BattleStats::recordHealthEnding(int health) {
    m_counters[Keys::EndingHealth] = health;
}

// Hits of 5 and then 3 give a total of 8 and a highest of 5.
void BattleStats::recordDamageDealt(int amount) {
    m_counters[Keys::TotalDamageDealt] += amount;
    keepHighest(Keys::HighestDamageDealt, amount);
}

void BattleStats::recordDamageTaken(int amount) {
    m_counters[Keys::TotalDamageTaken] += amount;
    keepHighest(Keys::HighestDamageTaken, amount);
}

void BattleStats::recordDamageMitigated(int amount) {
    if (amount >= 0) {
        m_counters[Keys::TotalDamageMitigated] += amount;
    }
}

void BattleStats::recordOverkillDamage(int amount) {
    // An amount of 0 passes and creates the key, which clear leaves out.
    if (amount >= 0) {
        m_counters[Keys::TotalOverkillDamageDealt] += amount;
    }
}

void BattleStats::recordShieldDamageDealt(int amount, int total) {
    keepHighest(Keys::HighestShieldPercentDealt, percentage(amount, total));
}

void BattleStats::recordShieldDamageTaken(int amount, int total) {
    keepHighest(Keys::HighestShieldPercentTaken, percentage(amount, total));
}

void BattleStats::recordHealthDamageDealt(int amount, int total) {
    keepHighest(Keys::HighestHealthPercentDealt, percentage(amount, total));
}

void BattleStats::recordHealthDamageTaken(int amount, int total) {
    keepHighest(Keys::HighestHealthPercentTaken, percentage(amount, total));
}

void BattleStats::recordPokerHandCreated(PokerHand hand) {
    ++m_hands[hand];
    // Compares the enum's numeric values, so PokerHand has to be ordered from weakest to
    // strongest.
    keepHighest(Keys::BestPokerHand, static_cast<int>(hand));
}

void BattleStats::recordTurnUsed(bool userTurn) {
    ++m_counters[Keys::TotalTurns];
    if (userTurn) {
        ++m_counters[Keys::TotalUserTurns];
    }
}

void BattleStats::decrementTurnUsedFromHackyReviveSequence() {
    int& turns = m_counters[Keys::TotalTurns];
    // The floor keeps the count at 0 when no turn has been recorded yet.
    turns = std::max(0, turns - 1);
}

void BattleStats::recordRoundUsed() {
    ++m_counters[Keys::TotalRounds];
}

void BattleStats::recordPassUsed() {
    ++m_counters[Keys::TotalPasses];
}

void BattleStats::recordWildCardGaugeUsed() {
    ++m_counters[Keys::TotalWildCardGaugeUsed];
}

void BattleStats::recordItemsEquipped(const WeaponData* weapon, const ShieldData* shield) {
    m_weapon = catalogueId(weapon, ItemType::weapon);
    m_shield = catalogueId(shield, ItemType::shield);
}

// Leaves exactly three entries, with an empty string for a null spell, so that a position in the
// list still tells the slot.
void BattleStats::recordMagicEquipped(const Spell* first, const Spell* second, const Spell* third) {
    m_magic.clear();
    for (const Spell* spell : {first, second, third}) {
        m_magic.push_back(spell ? spell->getSpellId() : std::string());
    }
}

void BattleStats::recordMagicUsed(int round, int turn, const std::string& spellId) {
    const auto record = makeRecord<MagicStatData>(round, turn);
    // Has to be set before the push, since the list holds its records as const.
    record->spellId = spellId;
    m_records[Category::MagicCast].push_back(record);
}

void BattleStats::recordEffectDealt(int round, int turn, StatusEffectId effect) {
    const auto record = makeRecord<EffectsDealtStatData>(round, turn);
    record->effect = effect;
    m_records[Category::EffectsDealt].push_back(record);
}

void BattleStats::recordEffectTaken(int round, int turn, StatusEffectId effect) {
    const auto record = makeRecord<EffectsTakenStatData>(round, turn);
    record->effect = effect;
    m_records[Category::EffectsTaken].push_back(record);
}
