/*
 * Records rewards as text ids in three sets: permanent, temporary and event. The add and has
 * methods build a record id from a kind's prefix and suffix, so both sides of a lookup must use
 * the same builder. mergeTemp moves the temporary set into the permanent one, while the event set
 * stays apart from both. For saving, each set becomes a map from a kind's letter to its short ids,
 * and loading assembles the whole ids again.
 */
#include "data/RewardRecordData.h"

#include "data/SaveDataUtils.h"

#include <algorithm>
#include <cctype>

using namespace engine;

namespace {

using InternalType = RewardRecordData::InternalType;
using IdSet = std::set<std::string>;

/// How the ids of one kind are built, and the letter they are saved under.
struct Kind {
    InternalType type;
    // Must differ between kinds: the map keeps the first entry under a key, so a second kind with
    // the same letter would not be written.
    const char* letter;
    std::string_view prefix;
    std::string_view suffix;
    /// The length that a loaded id is filled to with zeros; 0 for none.
    std::size_t width;
};

// Three kinds share the prefix "z_" and are told apart by their suffix alone. The letters and
// widths are part of the save format; changing one alters how existing saves are read.
constexpr Kind KINDS[] = {
    {InternalType::ZoneCompletion, "u", "z_", "_u", 7},
    {InternalType::ZoneFullCompletion, "g", "z_", "_g", 7},
    {InternalType::Message, "m", "z_", "_m", 7},
    {InternalType::Magic, "s", "s_", "", 0},
    {InternalType::NPC, "n", "n_", "", 10},
    {InternalType::EventBundle, "e", "e_", "", 0},
};

const Kind* kindOf(InternalType type) {
    const auto found = std::ranges::find(KINDS, type, &Kind::type);
    return found == std::end(KINDS) ? nullptr : found;
}

/// Empty for an empty id and for a type that names no kind.
std::string recordId(InternalType type, const std::string& id) {
    const Kind* kind = kindOf(type);
    // The empty result is the signal for "no such record": insertId skips it, so no set ever holds
    // it and every lookup of it fails.
    if (!kind || id.empty()) {
        return {};
    }
    return std::string(kind->prefix).append(id).append(kind->suffix);
}

std::string zoneRecordId(const std::string& zoneUid, RewardRecordData::ZoneType type) {
    switch (type) {
    case RewardRecordData::ZoneType::Completion:
        return recordId(InternalType::ZoneCompletion, zoneUid);
    case RewardRecordData::ZoneType::FullCompletion:
        return recordId(InternalType::ZoneFullCompletion, zoneUid);
    }
    return {};
}

std::string magicRecordId(std::string spellId) {
    // Whitespace becomes an underscore, so "Fire Ball" gives "s_Fire_Ball", and adding and asking
    // agree for either spelling. The letter is taken as unsigned char because isspace is undefined
    // for negative values.
    std::ranges::replace_if(
        spellId, [](unsigned char letter) { return std::isspace(letter) != 0; }, '_');
    return recordId(InternalType::Magic, spellId);
}

void insertId(IdSet& ids, const std::string& id) {
    if (!id.empty()) {
        ids.insert(id);
    }
}

void insertWholeIds(IdSet& ids, const Value& list) {
    for (const Value& id : list.asValueVector()) {
        insertId(ids, id.asString());
    }
}

ValueMap writeLetterMap(const IdSet& ids) {
    std::map<InternalType, SaveData::SVComponent> lists;
    for (const std::string& id : ids) {
        const auto [shortId, type] = RewardRecordData::disassemble(id);
        // Ids come out of the set in sorted order and are spread over one list per kind. Those of
        // type Unknown land in a list that the loop over KINDS does not visit, so they are not
        // written.
        SaveDataUtils::appendItem(lists[type], shortId);
    }
    ValueMap map;
    for (const Kind& kind : KINDS) {
        // Indexing creates an empty list for a kind without ids; skipEmpty then keeps its letter
        // out of the map.
        SaveDataUtils::appendSaveMapWithSVComponent(map, kind.letter, &lists[kind.type], true);
    }
    return map;
}

void readLetterMap(IdSet& ids, const ValueMap& map) {
    for (const Kind& kind : KINDS) {
        for (const std::string& shortId : SaveDataUtils::readItems(map.get(kind.letter))) {
            insertId(ids, RewardRecordData::assemble(shortId, kind.type));
        }
    }
}

} // namespace

std::pair<std::string, InternalType> RewardRecordData::disassemble(const std::string& recordId) {
    for (const Kind& kind : KINDS) {
        const std::size_t frame = kind.prefix.size() + kind.suffix.size();
        // The length check keeps prefix and suffix from overlapping: "z_u" starts with "z_" and
        // ends with "_u", but is shorter than the 4 characters of both.
        if (recordId.size() < frame || !recordId.starts_with(kind.prefix) || !recordId.ends_with(kind.suffix)) {
            continue;
        }
        std::string id = recordId.substr(kind.prefix.size(), recordId.size() - frame);
        const std::size_t zeros = id.find_first_not_of('0');
        // Leading zeros are cut to shorten the save: "z_0000042_u" gives "0000042" and then "42",
        // which assemble fills up to 7 digits again. An id of zeros only is kept whole, as cutting
        // it would leave nothing. Event bundles have no width to refill, so their zeros must stay.
        if (kind.type != InternalType::EventBundle && zeros != std::string::npos) {
            id.erase(0, zeros);
        }
        return {id, kind.type};
    }
    return {recordId, InternalType::Unknown};
}

std::string RewardRecordData::assemble(const std::string& shortId, InternalType type) {
    const Kind* kind = kindOf(type);
    if (!kind || kind->width == 0) {
        return recordId(type, shortId);
    }
    // Without this check the subtraction below would wrap around, as both sizes are unsigned, and
    // ask for an enormous run of zeros.
    if (shortId.size() > kind->width) {
        return {};
    }
    // For a zone completion "42" gets 7 - 2 = 5 zeros and becomes "z_0000042_u".
    return recordId(type, std::string(kind->width - shortId.size(), '0') + shortId);
}

Value RewardRecordData::exportData() {
    return ValueMap{
        {"prm", writeLetterMap(m_permanent)}, {"tmp", writeLetterMap(m_temporary)}, {"evt", writeLetterMap(m_event)}};
}

bool RewardRecordData::importData(const Value& value) {
    m_permanent.clear();
    m_temporary.clear();
    m_event.clear();
    // The oldest saves hold one list of whole ids, and later ones two.
    if (value.isVector()) {
        // This form has no temporary or event part, so those two sets stay empty.
        insertWholeIds(m_permanent, value);
        return true;
    }
    const ValueMap& map = value.asValueMap();
    // The keys "perm" and "temp" hold whole ids, while "prm", "tmp" and "evt" hold the letter maps
    // that exportData writes. Both forms feed the same sets, where duplicates collapse.
    insertWholeIds(m_permanent, map.get("perm"));
    insertWholeIds(m_temporary, map.get("temp"));
    readLetterMap(m_permanent, map.getMap("prm"));
    readLetterMap(m_temporary, map.getMap("tmp"));
    readLetterMap(m_event, map.getMap("evt"));
    return value.isMap();
}

std::string RewardRecordData::getSaveKey() const {
    return "rewardRecord";
}

void RewardRecordData::wipeData() {
    m_permanent.clear();
    m_temporary.clear();
    ZVLoadableData::wipeData();
}

void RewardRecordData::addZone(const std::string& zoneUid, ZoneType type) {
    _addId(zoneRecordId(zoneUid, type));
}

void RewardRecordData::addTempZone(const std::string& zoneUid, ZoneType type) {
    _addTempId(zoneRecordId(zoneUid, type));
}

bool RewardRecordData::hasZoneId(const std::string& zoneUid, ZoneType type, bool permanent, bool temporary) const {
    return hasId(zoneRecordId(zoneUid, type), permanent, temporary);
}

void RewardRecordData::addMessage(const std::string& id) {
    _addId(recordId(InternalType::Message, id));
}

void RewardRecordData::addTempMessage(const std::string& id) {
    _addTempId(recordId(InternalType::Message, id));
}

bool RewardRecordData::hasMessageId(const std::string& id) const {
    return hasId(recordId(InternalType::Message, id));
}

void RewardRecordData::addMagic(const std::string& id) {
    _addId(magicRecordId(id));
}

void RewardRecordData::addTempMagic(const std::string& id) {
    _addTempId(magicRecordId(id));
}

bool RewardRecordData::hasMagicId(const std::string& id) const {
    return hasId(magicRecordId(id));
}

void RewardRecordData::addNPC(const std::string& id) {
    _addId(recordId(InternalType::NPC, id));
}

void RewardRecordData::addTempNPC(const std::string& id) {
    _addTempId(recordId(InternalType::NPC, id));
}

bool RewardRecordData::hasNPCId(const std::string& id, bool permanent, bool temporary) const {
    return hasId(recordId(InternalType::NPC, id), permanent, temporary);
}

void RewardRecordData::addEventRewardBundleId(const std::string& id) {
    _addEventRewardId(recordId(InternalType::EventBundle, id));
}

bool RewardRecordData::hasEventRewardBundleId(const std::string& id) const {
    // Looks in the event set alone; hasId never searches it, and mergeTemp never changes it.
    return _hasEventId(recordId(InternalType::EventBundle, id));
}

void RewardRecordData::mergeTemp() {
    // merge leaves behind the ids that the permanent set already has, so the temporary set must
    // still be cleared, or hasTempData would stay true.
    m_permanent.merge(m_temporary);
    clearTemp();
}

bool RewardRecordData::hasId(const std::string& recordId, bool permanent, bool temporary) const {
    // With both flags false the answer is false, whatever the sets hold.
    return (permanent && _hasId(recordId)) || (temporary && _hasTempId(recordId));
}

void RewardRecordData::_addId(const std::string& recordId) {
    insertId(m_permanent, recordId);
}

void RewardRecordData::_addTempId(const std::string& recordId) {
    insertId(m_temporary, recordId);
}

void RewardRecordData::_addEventRewardId(const std::string& recordId) {
    insertId(m_event, recordId);
}
