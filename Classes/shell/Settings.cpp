/*
 * Applies the game's speed steps to the scheduler and swaps the sprite sheets for battle and tower
 * skins. Each kind of skin has a string naming its loaded sheet, empty when there is none, and the
 * load and unload methods keep it in step with the frame cache.
 */
#include "shell/Settings.h"

#include "engine/Engine.h"
#include "shell/util/Utils.h"

#include <string_view>

using namespace engine;

namespace {

std::string sheetPath(const std::string& file) {
    return "textures/" + file;
}

// The file must not be the same string object as loaded, which unloadSkin() clears before the file
// name is used.
void replaceSkin(const std::string& file, std::string& loaded) {
    Settings::unloadSkin(loaded);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheetPath(file));
    loaded = file;
}

} // namespace

void Settings::setSpeedMultiplier(float multiplier) {
    if (multiplier > 0) {
        Director::getInstance()->getScheduler()->setTimeScale(multiplier);
    }
}

void Settings::nextSpeedMultiplier() {
    s_speedIter = (s_speedIter + 1) % s_speedValues.size();
    setSpeedMultiplier(s_speedValues[s_speedIter]);
}

void Settings::prevSpeedMultiplier() {
    // The size is added first because the index is unsigned. From step 0 this gives (0 + 13 - 1) %
    // 13 = 12, the fastest.
    s_speedIter = (s_speedIter + s_speedValues.size() - 1) % s_speedValues.size();
    setSpeedMultiplier(s_speedValues[s_speedIter]);
}

void Settings::resetSpeedMultiplier() {
    s_speedIter = NORMAL_SPEED_STEP;
}

void Settings::loadBattleSkin(const std::string& name) {
    if (!name.empty() && name != LOADED_BATTLE_SKIN) {
        replaceSkin(name, LOADED_BATTLE_SKIN);
    }
}

// "Water" selects ui_tower_water.plist and ui_tower_gradient_water.plist. Each sheet is replaced
// on its own, and one that is not installed leaves its predecessor loaded.
void Settings::loadTowerSkin(const std::string& towerName) {
    const std::string skin = parseSkin(towerName);
    loadSkin(Utils::stringWithFormat("ui_tower_%s.plist", skin.c_str()), LOADED_TOWER_SKIN);
    loadSkin(Utils::stringWithFormat("ui_tower_gradient_%s.plist", skin.c_str()), LOADED_TOWER_GRADIENT_SKIN);
}

void Settings::unloadTowerSkin() {
    unloadSkin(LOADED_TOWER_SKIN);
    unloadSkin(LOADED_TOWER_GRADIENT_SKIN);
}

std::string Settings::parseSkin(std::string towerName) {
    // An empty name would be found in the first word and come out as "forest".
    if (towerName.empty()) {
        return {};
    }
    towerName = Utils::toLowerCase(towerName);
    for (const std::string_view word : UI_SKIN_SUBSTRINGS) {
        // The name is sought in the word, not the reverse: "Fire" and "fir" give "fire", but "fire
        // tower" gives nothing.
        if (word.find(towerName) != std::string_view::npos) {
            return std::string(word);
        }
    }
    return {};
}

bool Settings::loadSkin(const std::string& file, std::string& loaded) {
    if (file == loaded || !FileUtils::getInstance()->isFileExist(sheetPath(file))) {
        return false;
    }
    replaceSkin(file, loaded);
    return true;
}

void Settings::unloadSkin(std::string& loaded) {
    if (!loaded.empty()) {
        SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheetPath(loaded));
        loaded.clear();
    }
}
