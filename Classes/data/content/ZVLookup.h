#pragma once

#include "engine/io/Value.h"

#include <string>
#include <vector>

/// The sections of the manifest.
enum class ZVLookupType : int { Magic, Effects, Stars, Abilities, Maps, Particles, Info };

/// The content manifest, and the questions about spells, effects, worlds and towers that it answers.
class ZVLookup {
public:
    using Type = ZVLookupType;

    static constexpr const char* MAIN_MAGIC_KEY = "Magic";
    static constexpr const char* MAIN_EFFECTS_KEY = "Effects";
    static constexpr const char* MAIN_STARS_KEY = "Stars";
    static constexpr const char* MAIN_ABILITIES_KEY = "Abilities";
    static constexpr const char* MAIN_MAPS_KEY = "Maps";
    static constexpr const char* MAIN_PARTICLES_KEY = "Particles";
    static constexpr const char* MAIN_INFO_KEY = "Info";

    static constexpr const char* SUB_PATH_KEY = "path";
    static constexpr const char* SUB_FILE_KEY = "file";
    static constexpr const char* SUB_TEXTURES_KEY = "textures";
    static constexpr const char* SUB_LISTED_KEY = "listed";
    static constexpr const char* SUB_GOLD_FARMERS_KEY = "gold_farmers";
    static constexpr const char* SUB_CHESTS_KEY = "chests";
    static constexpr const char* SUB_GUARDED_CHESTS_KEY = "guarded_chests";

    static constexpr const char* MAGIC_PATH = "plist/spells/";
    static constexpr const char* EFFECTS_PATH = "plist/effects/";
    static constexpr const char* ABILITIES_PATH = "plist/abilities/";

    /// What the zone queries give when the manifest has no answer.
    static constexpr int NO_ZONE = -1;

    /// Reads the game's manifest file.
    ZVLookup();
    explicit ZVLookup(engine::ValueMap manifest);

    const engine::ValueMap& manifestForType(Type type) const;
    const engine::ValueMap& getInnerManifestMapForType(Type type, const std::string& key) const;
    const engine::Value& getValueForSubKey(const std::string& key, const std::string& subKey) const;

    std::string resourcePathForMagic(const std::string& id) const;
    std::string resourcePathForEffect(const std::string& name) const;
    std::string resourcePathForAbility(const std::string& name) const;
    /// 0 for an effect that is not listed.
    int particleCountForEffect(const std::string& name) const;

    /// Upper bounds are exclusive: a zone belongs to the first environment whose bound lies above it.
    int getMaxZoneForEnvironment(const std::string& name) const;
    int getMinZoneForEnvironment(const std::string& name) const;
    int getMaxZoneBounds() const;
    std::string getEnvironmentKeyForZone(int zone, bool flag = false) const;
    /// Empty for an environment that is built into the application.
    std::string getBundleKeyFromEnvironmentKey(const std::string& name) const;
    std::vector<std::string> getAffectedBundleKeysForZone(int zone) const;

    std::vector<std::string> getAffectedBundleKeysForTower(const std::string& towerId) const;
    std::vector<std::string> getTowerOrder() const;
    int getZoneRequirementForTower(const std::string& towerId) const;
    void getClosestUnlockedTowerForZone(int zone, int& unlockZone, std::string& towerId) const;
    void getNextTowerUnlockFromZone(int zone, int& unlockZone, std::string& towerId) const;

private:
    std::string pathOfEntryFile(Type type, const std::string& key, const char* folder) const;
    int boundForEnvironment(const std::string& name, const char* boundsKey) const;

    engine::ValueMap m_manifest;
};
