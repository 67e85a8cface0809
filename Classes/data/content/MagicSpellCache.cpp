/*
 * Builds the spell catalogue from the lookup's manifest and one content file per spell, then
 * answers queries from memory. init fills two maps with copies of the same entries, one keyed by
 * id and one by short file name; until it runs, lookups find nothing. Spell queries return copies,
 * and an empty Data stands for a spell that is not there.
 */
#include "data/content/MagicSpellCache.h"

#include "data/content/ContentFile.h"
#include "data/content/ZVLookup.h"
#include "data/content/ZVStrings.h"
#include "shell/ZVApp.h"

#include <memory>

using namespace engine;

namespace {

std::unique_ptr<MagicSpellCache> s_instance;

// MAGIC_PATH followed by "fire.plist" gives "fire". Without the extension, find yields npos and
// substr keeps the rest of the path.
std::string shortNameOf(std::string path) {
    const std::string_view folder = ZVLookup::MAGIC_PATH;
    if (const std::size_t start = path.find(folder); start != std::string::npos) {
        path.erase(0, start + folder.size());
    }
    return path.substr(0, path.find(".plist"));
}

} // namespace

bool MagicSpellCache::Data::empty() const {
    return resourcePath.empty() || name.empty() || description.empty() || spriteFrameName.empty();
}

MagicSpellCache* MagicSpellCache::getInstance() {
    if (!s_instance) {
        s_instance = std::make_unique<MagicSpellCache>();
    }
    return s_instance.get();
}

void MagicSpellCache::destroyInstance() {
    s_instance.reset();
}

void MagicSpellCache::init() {
    // A further call does nothing once there are entries; after an empty manifest it tries again.
    if (!m_byId.empty()) {
        return;
    }
    for (const auto& [id, manifestEntry] : ZVApp::getLookup()->manifestForType(ZVLookup::Type::Magic)) {
        const Data entry = createEntry(id, manifestEntry);
        m_byId.emplace(id, entry);
        // If two spells share a short name, emplace keeps the first; both can still be found by
        // id.
        m_byShortName.emplace(shortNameOf(entry.resourcePath), entry);
    }
}

MagicSpellCache::Data MagicSpellCache::createEntry(const std::string& id, const Value& manifestEntry) {
    const ValueMap& listing = manifestEntry.asValueMap();
    const std::string path = ZVLookup::MAGIC_PATH + listing.getString(ZVLookup::SUB_FILE_KEY);
    const ValueMap definition = readContentFile(path);
    return {
        .id = id,
        .resourcePath = path,
        .unlocked = listing.getBool("unlocked"),
        .listed = listing.getBool(ZVLookup::SUB_LISTED_KEY),
        .zone = listing.getInt("zone"),
        .softCurrencyCost = listing.getInt("sc"),
        .hardCurrencyCost = listing.getInt("hc"),
        .name = ZVStrings::localizedText(definition.getMap("name")),
        .description = ZVStrings::localizedText(definition.getMap("description")),
        .spriteFrameName = definition.getString("spriteFrameName"),
    };
}

MagicSpellCache::Data MagicSpellCache::getMagicSpell(const std::string& key) const {
    // The id index is searched first, so an id wins over an equal short name.
    for (const auto* index : {&m_byId, &m_byShortName}) {
        if (const auto found = index->find(key); found != index->end()) {
            return found->second;
        }
    }
    return {};
}

bool MagicSpellCache::isMagicAvailableForZone(const std::string& id, int zone) const {
    const Data spell = getMagicSpell(id);
    // The check for empty is needed because an unknown spell has zone 0 and would otherwise pass
    // for zone 0 and up.
    return !spell.empty() && zone >= spell.zone;
}

std::vector<MagicSpellCache::Data> MagicSpellCache::getMagicFromHighestCleared(int zone) const {
    std::vector<Data> spells;
    for (const auto& [id, spell] : m_byId) {
        // Unlike isMagicAvailableForZone, this also lets through spells whose file is incomplete.
        if (spell.zone <= zone) {
            spells.push_back(spell);
        }
    }
    return spells;
}
