/*
 * Turns a zone's content file into goals, multipliers, treasure art and a battle skin. loadZone
 * builds the path and passes it to importDataFromPath, which calls back into importData, and that
 * hands parts of the map to the import helpers. Importing reaches beyond the object: it adds
 * sprite frames to the shared cache, has Settings load a skin, and asks ZVApp for the star
 * definitions and the player's progress, so these must be available first.
 */
#include "data/content/ZoneData.h"

#include "data/PlayerData.h"
#include "data/content/ZVLookup.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "shell/Settings.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVPrint.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace {

constexpr int ZONE_SHOWN_AS_ZERO = 2;
constexpr std::size_t UID_WORLD_DIGITS = 3;

} // namespace

std::string ZoneData::getDisplayableZone(int zone) {
    // Raising the zone before subtracting keeps the result from going negative: zones 1 and 2 give
    // "0", zone 3 gives "1".
    return std::to_string(std::max(zone, ZONE_SHOWN_AS_ZERO) - ZONE_SHOWN_AS_ZERO);
}

std::string ZoneData::detectSkin(const std::string& name) {
    // The search is for the lower-case family: "board_fire.png" gives "Fire". The order decides
    // when a name holds two families.
    for (const char* family : {"Water", "Fire", "Chaos"}) {
        if (name.find(Utils::toLowerCase(family)) != std::string::npos) {
            return family;
        }
    }
    return "Forest";
}

bool ZoneData::loadZone(int zone, bool force) {
    return importDataFromPath(ZVPrint::stringWithFormat("plist/zones/%s%d.plist", ZONE_PATH_PREFIX, zone), force);
}

bool ZoneData::importData(const Value& value) {
    // Refused before any field is touched, so the zone keeps its former state.
    if (!value.isMap()) {
        return false;
    }
    const ValueMap& map = value.asValueMap();
    // The id, the map path and the next zone keep their former values when the file leaves them
    // out; the name and the uID have no such fallback.
    m_zoneId = map.getInt("zoneId", m_zoneId);
    m_tmxPath = map.getString("tmxPath", m_tmxPath);
    m_nextZone = map.getInt("nextZone", m_nextZone);
    m_zoneName = map.getString("zoneName");
    m_uid = map.getString("uID");
    importTreasureArt(map.getMap("textures"));
    importMultipliers(map.get("multipliers"));
    importGoals(map.getVector("goals"));
    m_specialMonsterPlistPath = map.getString("specialMonster");
    m_gate = map.getString("gate");
    importSkin(map);
    return true;
}

void ZoneData::importTreasureArt(const ValueMap& textures) {
    // Without textures the former art stays, whereas a map naming only some pictures sets the
    // others to the defaults.
    if (textures.empty()) {
        return;
    }
    m_treasureArt = {
        .gold = textures.getString("gold", DEFAULT_GOLD_SPRITEFRAME),
        .silver = textures.getString("silver", DEFAULT_SILVER_SPRITEFRAME),
        .bronze = textures.getString("bronze", DEFAULT_BRONZE_SPRITEFRAME),
        .plist = textures.getString("plist", DEFAULT_TREASURE_PLIST_PATH),
    };
    if (!m_treasureArt.plist.empty()) {
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(m_treasureArt.plist);
    }
}

void ZoneData::importMultipliers(const Value& value) {
    const ValueMap& map = value.asValueMap();
    if (map.empty()) {
        return;
    }
    // turnBonusPenalty counts only when above 0; with 0 there and 5 under turnPenalty, the result
    // is 5.
    const int penalty = map.getInt("turnBonusPenalty");
    // The whole struct is replaced, so nothing of the former zone's multipliers is left, hands
    // included.
    m_multipliers = {
        .goldTreasure = map.getInt("goldTreasure"),
        .silverTreasure = map.getInt("silverTreasure"),
        .bronzeTreasure = map.getInt("bronzeTreasure"),
        .refillChip = map.getInt("refillChip"),
        .turnBonusPenalty = penalty > 0 ? penalty : map.getInt("turnPenalty"),
        .turnBonusCap = map.getInt("turnBonusCap"),
        .completion = map.getInt("completion"),
        .oneTimeFullCompletion = map.getInt("oneTimeFullCompletion"),
        .hands = {},
    };
    for (const PokerHand hand : SCORING_HANDS) {
        m_multipliers.hands[hand] = map.getInt(pokerHandKey(hand));
    }
}

void ZoneData::importGoals(const ValueVector& goals) {
    if (goals.empty()) {
        return;
    }
    // From here on the former goals are gone, even when there are no star definitions to build new
    // ones from.
    m_stars.clear();
    const ValueMap& definitions = ZVApp::getLookup()->manifestForType(ZVLookup::Type::Stars);
    if (definitions.empty()) {
        return;
    }
    for (const Value& goal : goals) {
        const std::string id = goal.asValueMap().getString("id");
        const std::string key = goal.asValueMap().getString("key");
        m_stars.emplace_back(definitions.getMap(key), id, ZVApp::playerData()->isStarIdComplete(id));
    }
}

void ZoneData::importSkin(const ValueMap& fields) {
    const std::string skin = fields.getString("skin");
    if (skin.empty()) {
        setSkin(fields.getString("skinBoardFrameTop"));
    } else {
        // A named skin is used only once Settings reports a loaded battle skin; before that the
        // default takes its place.
        setSkin(Settings::hasLoadedBattleSkin() ? skin : Settings::DEFAULT_BATTLE_SKIN);
    }
}

void ZoneData::refreshStars() {
    for (StarData& star : m_stars) {
        if (ZVApp::playerData()->isStarIdComplete(star.getId())) {
            // The mark is only set here and not taken back; a new import rebuilds it from the
            // player data.
            star.setCompleted(true);
        }
    }
}

void ZoneData::setSkin(const std::string& name) {
    m_currentSkinName = detectSkin(name);
    // The stored family is capitalised but the file name is not: "Fire" loads
    // "ui_battle_fire.plist".
    Settings::loadBattleSkin("ui_battle_" + Utils::toLowerCase(m_currentSkinName) + ".plist");
}

int ZoneData::getWorldFromUID() const {
    // The first three characters are the world and the rest is the zone: "012045" gives world 12
    // and zone 45.
    return m_uid.empty() ? -1 : std::atoi(m_uid.substr(0, UID_WORLD_DIGITS).c_str());
}

int ZoneData::getZoneFromUID() const {
    // The limit keeps the pointer inside a uID shorter than three characters; atoi then reads an
    // empty text and gives 0.
    return m_uid.empty() ? -1 : std::atoi(m_uid.c_str() + std::min(UID_WORLD_DIGITS, m_uid.size()));
}

std::string ZoneData::getTmxPath() const {
    return FileUtils::getInstance()->fullPathForFilename(m_tmxPath);
}

int ZoneData::getPokerMapMultiplier(PokerHand hand) const {
    const auto found = m_multipliers.hands.find(hand);
    return found == m_multipliers.hands.end() ? 0 : found->second;
}
