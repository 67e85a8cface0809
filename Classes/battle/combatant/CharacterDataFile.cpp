/*
 * Fills a combatant from its content file. The path overload skips a file that is already loaded
 * and passes the parsed map to the other overload, which runs the readers in a fixed order.
 * Identity comes first because it decides whether the combatant is an NPC, and that in turn
 * selects the default personality and whether spells are equipped at once. Health and defence are
 * reset last, when the bag and the shield that limit them are in place.
 */
#include "battle/combatant/CharacterData.h"

#include "battle/ai/PersonalityData.h"
#include "battle/spells/AbilityData.h"
#include "data/content/BagData.h"
#include "data/content/ContentFile.h"
#include "data/content/ShieldData.h"
#include "data/content/WeaponData.h"
#include "data/content/ZVLookup.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* DEFAULT_PERSONALITY_PATH = "plist/personalities/personality_default.plist";

/// By its id in the manifest, or by its path.
std::unique_ptr<AbilityData> loadAbility(const std::string& id) {
    // No id means no ability, which callers see as null.
    if (id.empty()) {
        return nullptr;
    }
    const std::string path = ZVApp::getPathForType(id, ZVLookup::Type::Abilities);
    // An id without a manifest entry is taken to be a path itself.
    return AbilityData::parse(path.empty() ? id : path);
}

Rect readRect(const ValueMap& map, CharacterData::UI kind) {
    return Utils::stringToRect(map.getString(CharacterData::getKeyForUIType(kind)), ',');
}

} // namespace

bool CharacterData::loadConfiguration(const std::string& path, bool force) {
    if (path.empty()) {
        return false;
    }
    // Returning early also leaves health, defence and spells as they are; pass force to have them
    // set afresh from the file.
    if (!force && path == m_loadedFilePath) {
        return true;
    }
    const bool loaded = loadConfiguration(readContentFile(path));
    // After a failed read the remembered path is emptied, so the next request reads its file again
    // and does not stop at the check above.
    m_loadedFilePath = loaded ? path : std::string();
    return loaded;
}

bool CharacterData::loadConfiguration(const ValueMap& map) {
    if (map.empty()) {
        return false;
    }
    readIdentity(map);
    readPortrait(map);
    readEquipment(map);
    readSpells(map);
    readRewards(map);
    readEmbeddedChest(map.getString("embeddedChest"));
    // Needs the shield and the bag from readEquipment, since their capacities are the values
    // restored here and in the next step.
    resetDefense();
    resetHealth();
    return true;
}

void CharacterData::readIdentity(const ValueMap& fields) {
    // The file stores the type as a number: 0 is the player, 1 a monster, and 2 to 4 are the
    // bosses.
    m_npcType = static_cast<NPCType>(fields.getInt("npc"));
    m_isNPC = m_npcType > NPCType::Player;
    m_name = fields.getString("name");
    m_id = fields.getString("id");
    m_type = fields.getString("type");
    m_cost = fields.getInt("cost");
    m_flavorText = fields.getString("flavorText");
    m_isChest = fields.getBool("isChest");
}

void CharacterData::readPortrait(const ValueMap& fields) {
    for (const UI kind : {UI::Small, UI::Medium, UI::Large, UI::Tower}) {
        m_portraitRects[kind] = readRect(fields, kind);
    }
    if (const ValueMap& camo = fields.getMap("camoData"); !camo.empty()) {
        // Inside "camoData" the rectangles have the same keys as the plain ones, so the plain kind
        // is used for reading and the camo kind for storing.
        m_portraitRects[UI::CamoSmall] = readRect(camo, UI::Small);
        m_portraitRects[UI::CamoMedium] = readRect(camo, UI::Medium);
        m_portraitRects[UI::CamoLarge] = readRect(camo, UI::Large);
        m_camoTexturePath = camo.getString("texture");
    }
    // The loop below only adds entries, so a picture type missing from the new file would
    // otherwise keep the path from the previous load.
    m_textures.clear();
    for (const auto& [name, path] : fields.getMap("textures")) {
        // Entries with an unknown name are skipped.
        if (const TextureType type = resolveCharacterTextureType(name); type != TextureType::None) {
            m_textures[type] = path.asString();
        }
    }
}

void CharacterData::readEquipment(const ValueMap& fields) {
    m_weapon->importDataFromPath(fields.getString("weapon"));
    m_shield->importDataFromPath(fields.getString("shield"));
    m_altWeapon->importDataFromPath(fields.getString("altWeapon"));
    m_bag->importDataFromPath(fields.getString("bag"));
    const std::string personality = fields.getString("personality");
    // The default applies only to an NPC without a personality of its own; for a player the empty
    // path is passed on.
    m_personality->importDataFromPath(personality.empty() && m_isNPC ? DEFAULT_PERSONALITY_PATH : personality);
    m_ability = loadAbility(fields.getString("ability"));
}

void CharacterData::readSpells(const ValueMap& fields) {
    m_availableSpellPaths = fields.getStrings("spells");
    // Pads with empty strings and never shortens: with three slots, two paths become three
    // entries, while five stay five.
    m_availableSpellPaths.resize(std::max(m_availableSpellPaths.size(), SPELL_SLOT_COUNT));
    // An NPC has its spells equipped right away. For a player the list is only stored, and the
    // active slots are not changed here.
    if (m_isNPC) {
        setAvailableSpellsAsActive();
    }
}

void CharacterData::readRewards(const ValueMap& fields) {
    // A combatant counts as lootable unless its file says otherwise.
    m_isLootable = fields.getBool("lootable", true);
    m_rewards = {
        .softCurrency = fields.getInt("softCurrencyReward"),
        .hardCurrency = fields.getInt("hardCurrencyReward"),
        .goldTreasure = fields.getInt("goldTreasureReward"),
        .silverTreasure = fields.getInt("silverTreasureReward"),
        .bronzeTreasure = fields.getInt("bronzeTreasureReward"),
        .refillCoins = fields.getInt("refillCoinReward"),
        .energy = fields.getInt("energyReward"),
        .items = fields.getStrings("itemRewards"),
    };
}

// Runs on each load, also when the field is absent, so the paths of an earlier chest are
// overwritten.
void CharacterData::readEmbeddedChest(const std::string& path) {
    m_chestPlistPath = path;
    const ValueMap chest = readContentFile(path);
    m_chestTexturePath = chest.getMap("textures").getString("basic");
    // The chest's "defeated" picture serves as the open chest.
    m_chestOpenTexturePath = chest.getMap("textures").getString("defeated");
}
