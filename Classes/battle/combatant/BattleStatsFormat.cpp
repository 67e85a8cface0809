/*
 * Converts a combatant's battle statistics to a Value for saving, rebuilds them from such a Value,
 * and prints them as text. Export and import meet on the same map keys, so a key changed on one
 * side has to change on the other. Import starts from a cleared object and passes the counters,
 * the poker hands and the typed records to one helper each. The name tables are indexed by enum
 * value, which ties their order to the enums. Counters are written under the short names but read
 * under either the short or the long ones.
 */
#include "battle/combatant/BattleStats.h"

#include "data/SaveDataUtils.h"
#include "shell/util/Utils.h"

#include <algorithm>
#include <ostream>

using namespace engine;
using SaveDataUtils::savedNumber;

namespace {

// Column width for the poker hand rows; it must be no less than the longest name pokerHandKey
// gives, because printRow subtracts the name's length from it.
constexpr std::size_t HAND_KEY_WIDTH = 14;

// Fills the record while it is still mutable and then returns it as a pointer to const, so the
// stored records can be shared without being changed. Record needs a default constructor and
// fromString.
template <class Record>
std::shared_ptr<const BattleStatsData> parseRecord(const std::string& text) {
    auto record = std::make_shared<Record>();
    record->fromString(text);
    return record;
}

// Pads the name to width and prints the value, or dashes when present is false. The subtraction is
// unsigned, so name must not be longer than width: a 7-character name in a width of 16 gets 9
// spaces.
void printRow(std::ostream& out, std::string_view name, std::size_t width, bool present, const std::string& value) {
    out << '\t' << name << std::string(width - name.size(), ' ') << (present ? ": " + value : ": ---") << '\n';
}

} // namespace

// A name's position is the numeric value of its Keys member, as the casts in importCounters and
// operator<< rely on. These names are also keys in the save data, so renaming one cuts it off from
// data already written.
const NameTable<18> BattleStats::STAT_KEY_LOOKUP = {
    "t_dmg_out",    "t_dmg_in",    "t_mitigated", "t_wc_used", "t_turns",          "t_user_turns",
    "t_rounds",     "t_passes",    "s_hp",        "e_hp",      "m_shield_pct_out", "m_shield_pct_in",
    "m_hp_pct_out", "m_hp_pct_in", "m_dmg_out",   "m_dmg_in",  "m_pokerhand",      "t_o_dmg_out"};

// Long names for the same counters in the same order, used by importCounters as a fallback. An
// entry has to stay at the index of its short counterpart, or an old value lands in another
// counter.
const NameTable<18> BattleStats::STAT_KEY_LOOKUP_OLD = {
    "Total Damage Dealt",
    "Total Damage Taken",
    "Total Damage Mitigated",
    "Total Wild Card Gauge Used",
    "Total Turns",
    "Total User Turns",
    "Total Rounds",
    "Total Passes",
    "Starting Health",
    "Ending Health",
    "Highest Shield % Dealt",
    "Highest Shield % Taken",
    "Highest Health % Dealt",
    "Highest Health % Taken",
    "Highest Damage Dealt",
    "Highest Damage Taken",
    "Best Poker Hand Created",
    "Total Overkill Damage Dealt",
};

// Both category tables follow one order, so an index gives the short and the long name of the same
// category.
const NameTable<5> BattleStats::CATEGORY_KEY_LOOKUP = {"d_out", "d_in", "e_out", "e_in", "m_out"};
const NameTable<5> BattleStats::CATEGORY_KEY_LOOKUP_OLD = {"Damage Dealt", "Damage Taken", "Effects Dealt",
                                                           "Effects Taken", "Magic Casted"};

Value BattleStats::exportData() {
    std::string magic;
    // Each id is followed by a comma, the last one included: ids a and b give "a,b,", which
    // importData splits at the commas.
    for (const std::string& id : m_magic) {
        magic += id + ',';
    }
    ValueMap counters;
    for (const auto& [key, count] : m_counters) {
        counters.emplace(nameForValue(STAT_KEY_LOOKUP, key), savedNumber(count));
    }
    ValueMap hands;
    // Hands without a record are left out, which keeps the saved map small; importHands still
    // makes an entry for them when the map holds at least one other hand.
    for (const PokerHand hand : SCORING_HANDS) {
        if (checkRecord(hand)) {
            hands.emplace(pokerHandKey(hand), savedNumber(getRecordForKey(hand)));
        }
    }
    ValueVector records;
    // Records of these three categories are written, one string each, into a single flat list. The
    // category is not stored beside them: importRecord finds it from the first character of the
    // string.
    for (const Category category : {Category::EffectsDealt, Category::EffectsTaken, Category::MagicCast}) {
        if (const Records* list = getRecordForKey(category)) {
            std::ranges::transform(*list, std::back_inserter(records), &BattleStatsData::toString);
        }
    }

    ValueMap map = {{"owner", savedNumber(static_cast<int>(m_owner))},
                    {"weapon", m_weapon},
                    {"shield", m_shield},
                    {"magic", magic}};
    // The containers are moved in after the map is built, because elements of an initializer list
    // are const and would have to be copied.
    map["dataMap"] = std::move(counters);
    map["pokerHands"] = std::move(hands);
    map["battleStatData"] = std::move(records);
    return map;
}

// Replaces the whole content. Clearing comes first, so a value that is not a map gives false and
// leaves empty statistics, not those of an earlier battle.
bool BattleStats::importData(const Value& value) {
    clear();
    if (!value.isMap()) {
        return false;
    }
    const ValueMap& map = value.asValueMap();
    m_owner = static_cast<Source>(map.getInt("owner"));
    m_weapon = map.getString("weapon");
    m_shield = map.getString("shield");
    m_magic = Utils::stripComponents(map.getString("magic"), ',');
    importCounters(map.getMap("dataMap"));
    importHands(map.getMap("pokerHands"));
    for (const std::string& text : map.getStrings("battleStatData")) {
        importRecord(text);
    }
    return true;
}

// An empty map adds no entries. Otherwise each of the 18 keys gets one, including those that the
// map lacks.
void BattleStats::importCounters(const ValueMap& counters) {
    if (counters.empty()) {
        return;
    }
    for (std::size_t index = 0; index < STAT_KEY_LOOKUP.size(); ++index) {
        // The long-named value serves as the default for the short name, so the short name wins
        // when both are present.
        const int older = counters.getInt(STAT_KEY_LOOKUP_OLD[index]);
        m_counters[static_cast<Keys>(index)] = counters.getInt(STAT_KEY_LOOKUP[index], older);
    }
}

void BattleStats::importHands(const ValueMap& hands) {
    if (hands.empty()) {
        return;
    }
    for (const PokerHand hand : SCORING_HANDS) {
        m_hands[hand] = hands.getInt(pokerHandKey(hand));
    }
}

void BattleStats::importRecord(const std::string& text) {
    // The leading character selects the record class and its list. An empty text is no special
    // case: text[0] is then the null character, which can be read without going out of bounds.
    // Unknown kinds are skipped without failing the import.
    switch (text[0]) {
    case DamageDealtStatData::TYPE:
        m_records[Category::DamageDealt].push_back(parseRecord<DamageDealtStatData>(text));
        break;
    case DamageTakenStatData::TYPE:
        m_records[Category::DamageTaken].push_back(parseRecord<DamageTakenStatData>(text));
        break;
    case EffectsDealtStatData::TYPE:
        m_records[Category::EffectsDealt].push_back(parseRecord<EffectsDealtStatData>(text));
        break;
    case EffectsTakenStatData::TYPE:
        m_records[Category::EffectsTaken].push_back(parseRecord<EffectsTakenStatData>(text));
        break;
    case MagicStatData::TYPE:
        m_records[Category::MagicCast].push_back(parseRecord<MagicStatData>(text));
        break;
    default:
        break;
    }
}

std::ostream& operator<<(std::ostream& out, const BattleStats& stats) {
    out << "[BattleStats for " << stats.getOwner() << "]\n";
    out << "Weapon:" << stats.getEquippedWeapon() << "\nShield:" << stats.getEquippedShield() << "\nSpells:";
    for (const std::string& id : stats.getEquippedMagic()) {
        out << id << ' ';
    }
    out << '\n';

    const auto& names = BattleStats::STAT_KEY_LOOKUP;
    // The projection compares names by length and max returns the longest name itself, hence the
    // final size(). With the present table that is "m_shield_pct_out", 16 characters.
    const std::size_t width = std::ranges::max(names, {}, [](std::string_view name) { return name.size(); }).size();
    for (std::size_t index = 0; index < names.size(); ++index) {
        const auto key = static_cast<BattleStats::Keys>(index);
        const int value = stats.getRecordForKey(key);
        // This counter holds the numeric value of a PokerHand and not an amount, so it is cast
        // back and printed by name.
        const bool isHand = key == BattleStats::Keys::BestPokerHand;
        printRow(out, names[index], width, stats.checkRecord(key),
                 isHand ? pokerHandKey(static_cast<PokerHand>(value)) : std::to_string(value));
    }
    out << "\t[Poker Hands Created]\n";
    for (const PokerHand hand : SCORING_HANDS) {
        printRow(out, pokerHandKey(hand), HAND_KEY_WIDTH, stats.checkRecord(hand),
                 std::to_string(stats.getRecordForKey(hand)));
    }
    return out;
}
