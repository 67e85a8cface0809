#pragma once

#include <array>
#include <cstddef>
#include <string>

/// Process-wide switches, and the skin sheets that are loaded for battles and towers.
class Settings {
public:
    static constexpr std::array<const char*, 4> UI_SKIN_SUBSTRINGS = {"forest", "water", "fire", "chaos"};
    static inline const std::string DEFAULT_BATTLE_SKIN = "ui_battle_forest.plist";

    static void setSpeedMultiplier(float multiplier);
    static void nextSpeedMultiplier();
    static void prevSpeedMultiplier();
    /// Goes back to the normal step without changing the time scale.
    static void resetSpeedMultiplier();

    static void setParticlesEnabled(bool enabled) { s_particlesEnabled = enabled; }
    static bool particlesEnabled() { return s_particlesEnabled; }
    static void setColorizeIgnoredTouch(bool enabled) { s_colorizeIgnoredTouch = enabled; }
    static bool colorizeIgnoredTouch() { return s_colorizeIgnoredTouch; }
    /// Free travel is locked off, and promotional popups on, whatever is set.
    static void setIGoWhereIWant(bool enabled) { s_iGoWhereIWant = enabled; }
    static bool canIGoWhereIWant() { return false; }
    static void setTriggeredPopupsEnabled(bool /*enabled*/) {}
    static bool triggeredPopupsEnabled() { return s_triggeredPopupsEnabled; }

    /// Skin files are named relative to "textures/". A new sheet replaces the loaded one.
    static void loadBattleSkin(const std::string& name);
    static bool hasLoadedBattleSkin() { return !LOADED_BATTLE_SKIN.empty(); }
    static std::string loadedBattleSkin() { return LOADED_BATTLE_SKIN; }

    static void loadTowerSkin(const std::string& towerName);
    static void unloadTowerSkin();
    static std::string loadedTowerSkin() { return LOADED_TOWER_SKIN; }
    static std::string loadedTowerGradientSkin() { return LOADED_TOWER_GRADIENT_SKIN; }

    /// The first skin word that contains the tower's name, or empty.
    static std::string parseSkin(std::string towerName);
    /// False, and nothing changes, when the file is already loaded or is not installed.
    static bool loadSkin(const std::string& file, std::string& loaded);
    static void unloadSkin(std::string& loaded);

private:
    static constexpr std::array<float, 13> s_speedValues = {0.1f,  0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f,
                                                            1.75f, 2.0f,  2.5f, 3.0f,  4.0f, 5.0f};
    static constexpr std::size_t NORMAL_SPEED_STEP = 4;
    static inline std::size_t s_speedIter = NORMAL_SPEED_STEP;

    static inline std::string LOADED_BATTLE_SKIN;
    static inline std::string LOADED_TOWER_SKIN;
    static inline std::string LOADED_TOWER_GRADIENT_SKIN;

    static inline bool s_particlesEnabled = true;
    static inline bool s_colorizeIgnoredTouch = false;
    static inline bool s_iGoWhereIWant = false;
    static inline bool s_triggeredPopupsEnabled = true;
};
