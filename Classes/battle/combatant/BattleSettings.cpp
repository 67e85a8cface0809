/*
 * Turns the text settings of a battle into enum values and a skin sheet, and guards what may
 * change while the battle runs. The constructors that take a skin all end in the one with enum
 * parameters. load then applies the skin and resets the counters and caches, and unload puts the
 * remembered skin back; m_loaded makes repeated calls of either harmless.
 */
#include "battle/combatant/BattleSettings.h"

#include "data/PlayerData.h"
#include "data/content/NameTable.h"
#include "map/session/ZoneSessionData.h"
#include "shell/Settings.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVPrint.h"

namespace {

constexpr const char* FIRST_THEME = Settings::UI_SKIN_SUBSTRINGS.front();

// Case is ignored, and a name that is not in the table gives Zone.
Battle::Type resolveBattleType(const std::string& name) {
    constexpr NameTable<3> NAMES = {"zone", "tower", "pvp"};
    return valueForName(NAMES, Utils::toLowerCase(name), Battle::Type::Zone);
}

// The search is case-sensitive, so callers pass lower-case text. If several themes occur in it,
// the one listed first wins.
const char* themeNamedIn(const std::string& text) {
    for (const char* theme : Settings::UI_SKIN_SUBSTRINGS) {
        if (text.find(theme) != std::string::npos) {
            return theme;
        }
    }
    return FIRST_THEME;
}

} // namespace

std::string BattleSettings::resolveBattleSkin(const std::string& skin) {
    if (skin.find(".plist") != std::string::npos) {
        return skin;
    }
    return ZVPrint::stringWithFormat("ui_battle_%s.plist", themeNamedIn(Utils::toLowerCase(skin)));
}

// Takes what lies between the last underscore and the last dot: in "ui_battle_ice.plist" these are
// at 9 and 13, so 3 characters from 10 give "ice".
std::string BattleSettings::resolveBattleSkinName(const std::string& skin) {
    const std::size_t underscore = skin.rfind('_');
    const std::size_t dot = skin.rfind('.');
    if (underscore == std::string::npos || dot == std::string::npos) {
        return FIRST_THEME;
    }
    return skin.substr(underscore + 1, dot - underscore - 1);
}

BattleSettings::BattleSettings() : m_skinToRestore(Settings::loadedBattleSkin()) {}

BattleSettings::BattleSettings(const std::string& type, const std::string& skin)
    : BattleSettings(type, UNLIMITED_REVIVES, skin) {}

BattleSettings::BattleSettings(const std::string& type, int maxRevives, const std::string& skin)
    : BattleSettings(resolveBattleType(type), MechanicsType::None, MechanicsBehavior::Down, maxRevives, skin) {}

BattleSettings::BattleSettings(const std::string& type, const std::string& mechanicsType,
                               const std::string& mechanicsBehavior, int maxRevives, const std::string& skin)
    : BattleSettings(resolveBattleType(type), BoardEffects::Mechanics::resolveType(mechanicsType),
                     BoardEffects::Mechanics::resolveBehavior(mechanicsBehavior), maxRevives, skin) {}

// The skin to restore is read at construction, not in load, so a skin loaded in between is not the
// one that comes back.
BattleSettings::BattleSettings(Battle::Type type, MechanicsType mechanicsType, MechanicsBehavior mechanicsBehavior,
                               int maxRevives, const std::string& skin)
    : m_type(type), m_skinToRestore(Settings::loadedBattleSkin()), m_battleSkin(resolveBattleSkin(skin)),
      m_mechanicsType(mechanicsType), m_originalBehavior(mechanicsBehavior), m_behavior(mechanicsBehavior),
      m_maxRevives(maxRevives) {}

void BattleSettings::load() {
    // A second load must not wipe the revive count and the caches of a running battle.
    if (m_loaded) {
        return;
    }
    m_loaded = true;
    m_boardIndices.clear();
    m_cardIcons.clear();
    m_revivesUsed = 0;
    // Derived only here, so the name is empty before the first load and does not follow
    // setBattleSkin until the next one.
    m_battleSkinName = resolveBattleSkinName(m_battleSkin);
    Settings::loadBattleSkin(m_battleSkin);
}

void BattleSettings::unload() {
    if (m_loaded) {
        m_loaded = false;
        Settings::loadBattleSkin(m_skinToRestore);
    }
}

void BattleSettings::setBattleSkin(const std::string& skin) {
    if (!m_loaded) {
        m_battleSkin = resolveBattleSkin(skin);
    }
}

bool BattleSettings::canRevive() const {
    // With a maximum of 2, revives are allowed at 0 and 1 used and refused at 2.
    return m_maxRevives == UNLIMITED_REVIVES || m_revivesUsed < m_maxRevives;
}

void BattleSettings::useRevive() {
    if (!canRevive()) {
        return;
    }
    ++m_revivesUsed;
    // Unlimited revives are still counted above, but only a limited tower battle also draws on the
    // session's remaining revives.
    if (m_maxRevives != UNLIMITED_REVIVES && m_type == Battle::Type::Tower) {
        --ZVApp::playerData()->getZoneSessionData()->revivesRemaining;
    }
}

void BattleSettings::updateBoardMechanicsBehavior(MechanicsBehavior behavior) {
    // Tests the original behaviour because m_behavior may no longer be Random after the first
    // update, which would block later ones.
    if (m_mechanicsType != MechanicsType::None && m_originalBehavior == MechanicsBehavior::Random) {
        m_behavior = behavior;
    }
}
