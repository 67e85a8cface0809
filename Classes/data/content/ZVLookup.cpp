/*
 * Answers questions about spells, effects, worlds and towers from one manifest map that is taken
 * in at construction and not changed afterwards. A query picks a section by type and then mostly
 * works on parallel lists in it: the index found in one list is used in the other, so names,
 * bounds and unlock zones must be kept in the same order. Missing entries lead to an empty text, 0
 * or NO_ZONE instead of an error.
 */
#include "data/content/ZVLookup.h"

#include "data/content/ContentFile.h"
#include "data/content/NameTable.h"
#include "shell/util/Utils.h"

#include <algorithm>
#include <cctype>

using namespace engine;

namespace {

constexpr const char* MANIFEST_PATH = "plist/manifest.plist";
// Kept in the order of the enumerators of ZVLookupType, so a new section needs its key at the same
// place here and a larger table size.
constexpr NameTable<7> SECTION_KEYS = {
    ZVLookup::MAIN_MAGIC_KEY, ZVLookup::MAIN_EFFECTS_KEY,   ZVLookup::MAIN_STARS_KEY, ZVLookup::MAIN_ABILITIES_KEY,
    ZVLookup::MAIN_MAPS_KEY,  ZVLookup::MAIN_PARTICLES_KEY, ZVLookup::MAIN_INFO_KEY};

constexpr const char* ZONE_ORDER = "zone_order";
constexpr const char* ZONE_BOUNDS = "zone_bounds";
constexpr const char* ZONE_BOUNDS_MIN = "zone_bounds_min";
constexpr const char* ZONE_BUNDLES = "zone_bundles";
constexpr const char* TOWER_ORDER = "tower_order";
constexpr const char* TOWER_UNLOCK = "tower_unlock";

constexpr const char* BUILT_IN_BUNDLE = "APP";
constexpr std::string_view TOWER_PREFIX = "tower_";
constexpr int MAX_PARTICLE_ALIAS_STEPS = 5;

/// The size of the list when no entry lies above the zone.
std::size_t firstIndexAbove(const std::vector<int>& zones, int zone) {
    // Strictly above, so a zone equal to an entry moves past it: with {10, 20}, zone 9 gives 0,
    // zone 10 gives 1 and zone 20 gives 2. The list has to rise, because the search stops at the
    // first larger entry.
    return std::ranges::find_if(zones, [zone](int entry) { return entry > zone; }) - zones.begin();
}

std::size_t indexOf(const std::vector<std::string>& names, const std::string& name) {
    // A name that is not found gives names.size(), which callers recognise as out of range.
    return std::ranges::find(names, name) - names.begin();
}

/// An entry too short to hold the prefix names no tower.
void nameTower(const std::string& entry, int& unlockZone, std::string& towerId) {
    if (entry.size() < TOWER_PREFIX.size()) {
        unlockZone = ZVLookup::NO_ZONE;
    } else {
        // The prefix is cut off by its length and not compared: "tower_fire" gives "fire".
        towerId = entry.substr(TOWER_PREFIX.size());
    }
}

} // namespace

ZVLookup::ZVLookup() : ZVLookup(readContentFile(MANIFEST_PATH)) {}

ZVLookup::ZVLookup(ValueMap manifest) : m_manifest(std::move(manifest)) {}

const ValueMap& ZVLookup::manifestForType(Type type) const {
    return m_manifest.getMap(nameForValue(SECTION_KEYS, type));
}

const ValueMap& ZVLookup::getInnerManifestMapForType(Type type, const std::string& key) const {
    return manifestForType(type).getMap(key);
}

const Value& ZVLookup::getValueForSubKey(const std::string& key, const std::string& subKey) const {
    return m_manifest.getMap(key).get(subKey);
}

std::string ZVLookup::pathOfEntryFile(Type type, const std::string& key, const char* folder) const {
    const std::string file = getInnerManifestMapForType(type, key).getString(SUB_FILE_KEY);
    // An empty file name stays empty instead of becoming the bare folder path, so that callers can
    // test for it.
    return file.empty() ? file : folder + file;
}

std::string ZVLookup::resourcePathForMagic(const std::string& id) const {
    return pathOfEntryFile(Type::Magic, id, MAGIC_PATH);
}

std::string ZVLookup::resourcePathForEffect(const std::string& name) const {
    return pathOfEntryFile(Type::Effects, name, EFFECTS_PATH);
}

std::string ZVLookup::resourcePathForAbility(const std::string& name) const {
    const ValueMap& abilities = manifestForType(Type::Abilities);
    // An unlisted ability has to end here, or the folder put in front below would make a path that
    // is not empty.
    if (!abilities.contains(name)) {
        return {};
    }
    const std::string file = abilities.getString(name);
    // The entry may be a bare file name or already hold the folder: "a.plist" becomes
    // "plist/abilities/a.plist", while a text containing the folder is returned unchanged.
    return file.find(ABILITIES_PATH) == std::string::npos ? ABILITIES_PATH + file : file;
}

int ZVLookup::particleCountForEffect(const std::string& name) const {
    const ValueMap& particles = manifestForType(Type::Particles);
    std::string key = name;
    // An entry holds either a count or the name of another effect whose entry counts instead. With
    // A naming "B" and B holding "12", the first step moves on to B and the second returns 12. The
    // step limit ends aliases that point at each other, which then give 0.
    for (int step = 0; step < MAX_PARTICLE_ALIAS_STEPS && particles.contains(key); ++step) {
        const Value& entry = particles.get(key);
        key = entry.asString();
        // An empty entry is no special case: key[0] is then the null character, which is not a
        // digit. The cast is needed because isdigit is undefined for negative char values.
        if (std::isdigit(static_cast<unsigned char>(key[0]))) {
            return entry.asInt();
        }
    }
    return 0;
}

int ZVLookup::boundForEnvironment(const std::string& name, const char* boundsKey) const {
    const ValueMap& maps = manifestForType(Type::Maps);
    const std::vector<std::string> order = maps.getStrings(ZONE_ORDER);
    const std::vector<int> bounds = maps.getInts(boundsKey);
    // Only the given name is lowered, so the names in the manifest's order have to be in lower
    // case to be found.
    const std::size_t found = indexOf(order, Utils::toLowerCase(name));
    // An unknown name falls back to the first environment and gets its bound, not NO_ZONE.
    const std::size_t index = found < order.size() ? found : 0;
    return index < bounds.size() ? bounds[index] : NO_ZONE;
}

int ZVLookup::getMaxZoneForEnvironment(const std::string& name) const {
    return boundForEnvironment(name, ZONE_BOUNDS);
}

int ZVLookup::getMinZoneForEnvironment(const std::string& name) const {
    return boundForEnvironment(name, ZONE_BOUNDS_MIN);
}

int ZVLookup::getMaxZoneBounds() const {
    const ValueVector& bounds = manifestForType(Type::Maps).getVector(ZONE_BOUNDS);
    // The last bound is taken as the highest, which relies on the list rising.
    return bounds.empty() ? NO_ZONE : bounds.back().asInt();
}

std::string ZVLookup::getEnvironmentKeyForZone(int zone, bool /*flag*/) const {
    const ValueMap& maps = manifestForType(Type::Maps);
    const std::vector<std::string> order = maps.getStrings(ZONE_ORDER);
    // Also protects the order.size() - 1 below, which would wrap around for an empty list.
    if (order.empty()) {
        return {};
    }
    // Zones at or past the last bound stay in the last environment. With two environments and
    // bounds {10, 20}, zone 10 gives index 1, and zone 25 gives 2, which is cut to 1.
    return order[std::min(firstIndexAbove(maps.getInts(ZONE_BOUNDS), zone), order.size() - 1)];
}

std::string ZVLookup::getBundleKeyFromEnvironmentKey(const std::string& name) const {
    const std::string bundle = manifestForType(Type::Maps).getMap(ZONE_BUNDLES).getString(name);
    return bundle == BUILT_IN_BUNDLE ? std::string() : bundle;
}

std::vector<std::string> ZVLookup::getAffectedBundleKeysForZone(int zone) const {
    const ValueMap& maps = manifestForType(Type::Maps);
    const std::vector<std::string> order = maps.getStrings(ZONE_ORDER);
    const std::vector<int> bounds = maps.getInts(ZONE_BOUNDS);
    // The bounds are refused only when their number matches neither the order nor the bundle map.
    if (bounds.size() != order.size() && bounds.size() != maps.getMap(ZONE_BUNDLES).size()) {
        return {};
    }
    // Covers the zone's own environment and those before it, hence the + 1; the sizes keep the
    // index inside both lists.
    const std::size_t count = std::min({firstIndexAbove(bounds, zone) + 1, bounds.size(), order.size()});
    std::vector<std::string> keys;
    for (std::size_t index = 0; index < count; ++index) {
        // Built-in environments have an empty key and are left out. Environments that share a
        // bundle yield its key more than once.
        if (std::string key = getBundleKeyFromEnvironmentKey(order[index]); !key.empty()) {
            keys.push_back(std::move(key));
        }
    }
    return keys;
}

std::vector<std::string> ZVLookup::getAffectedBundleKeysForTower(const std::string& towerId) const {
    std::vector<std::string> keys;
    // An empty text is found in any string, so without this return the first entry would count as
    // a match.
    if (towerId.empty()) {
        return keys;
    }
    for (const std::string& entry : manifestForType(Type::Maps).getStrings(TOWER_ORDER)) {
        // Added before the test, so the matching tower is included. An id that matches nothing
        // yields the whole order.
        keys.push_back(entry);
        if (entry.find(towerId) != std::string::npos) {
            break;
        }
    }
    return keys;
}

std::vector<std::string> ZVLookup::getTowerOrder() const {
    std::vector<std::string> towers = manifestForType(Type::Maps).getStrings(TOWER_ORDER);
    for (std::string& tower : towers) {
        // For an entry shorter than the prefix, erase stops at its end and leaves an empty name,
        // so the positions stay the same.
        tower.erase(0, TOWER_PREFIX.size());
    }
    return towers;
}

int ZVLookup::getZoneRequirementForTower(const std::string& towerId) const {
    const ValueMap& maps = manifestForType(Type::Maps);
    const std::vector<std::string> order = maps.getStrings(TOWER_ORDER);
    const std::vector<int> unlocks = maps.getInts(TOWER_UNLOCK);
    // The id is accepted with or without the prefix: "fire" is looked up as "tower_fire".
    const bool prefixed = towerId.find(TOWER_PREFIX) != std::string::npos;
    const std::size_t index = indexOf(order, prefixed ? towerId : std::string(TOWER_PREFIX) + towerId);
    // The smaller size rules out both a tower that was not found, whose index is order.size(), and
    // an unlock list that is too short.
    return index < std::min(order.size(), unlocks.size()) ? unlocks[index] : NO_ZONE;
}

void ZVLookup::getClosestUnlockedTowerForZone(int zone, int& unlockZone, std::string& towerId) const {
    towerId.clear();
    unlockZone = NO_ZONE;
    const ValueMap& maps = manifestForType(Type::Maps);
    const std::vector<std::string> order = maps.getStrings(TOWER_ORDER);
    const std::vector<int> unlocks = maps.getInts(TOWER_UNLOCK);
    // Counts the unlock zones at or below the zone: with {5, 12}, zone 12 gives 2, so the entry at
    // index 1 is the closest.
    const std::size_t unlocked = firstIndexAbove(unlocks, zone);
    if (unlocked > 0 && !order.empty()) {
        unlockZone = unlocks[unlocked - 1];
        // With fewer names than unlock zones, the last name stands for the surplus ones.
        nameTower(order[std::min(unlocked, order.size()) - 1], unlockZone, towerId);
    }
}

void ZVLookup::getNextTowerUnlockFromZone(int zone, int& unlockZone, std::string& towerId) const {
    towerId.clear();
    const ValueMap& maps = manifestForType(Type::Maps);
    const std::vector<std::string> order = maps.getStrings(TOWER_ORDER);
    const std::vector<int> unlocks = maps.getInts(TOWER_UNLOCK);
    // Searching above zone - 1 lets a tower that unlocks exactly at this zone count as the next:
    // with {5, 12}, zone 12 gives 12 and zone 13 gives NO_ZONE.
    const std::size_t index = firstIndexAbove(unlocks, zone - 1);
    unlockZone = index < unlocks.size() ? unlocks[index] : NO_ZONE;
    if (index < std::min(order.size(), unlocks.size())) {
        nameTower(order[index], unlockZone, towerId);
    }
}
