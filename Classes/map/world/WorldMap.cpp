/*
 * Keeps a scrolling map filled around the section in view. The map's position gives the focused
 * section; updateSections drops what lies too far from it and loads it and its neighbours from
 * tile map files, whose named object groups say where icons and particles go. Layers, gates and
 * particles are held per section, while zone and tower icons lie in two flat lists and are found
 * by their section id. Whatever is added for a section must therefore also be taken off in
 * removeSection.
 */
#include "map/world/WorldMap.h"

#include "data/PlayerData.h"
#include "data/content/ZVLookup.h"
#include "liveops/TriggeredPopupManager.h"
#include "map/hud/HUDLayer.h"
#include "map/world/PlayerIcon.h"
#include "map/world/ZoneIcon.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVParticleNode.h"
#include "social/ZVSocial.h"
#include "social/screens/SocialGateIcon.h"
#include "tower/popups/TowerIcon.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float MAP_WIDTH = 640;
constexpr float ZONE_ICON_SCALE = 0.7f;
// Counts the effects of all loaded sections together, not of each one.
constexpr std::size_t MAX_PARTICLE_EFFECTS = 20;

/// The objects of a group, which are named "0", "1" and so on. None when the map lacks the group.
std::vector<ValueMap> spotsOf(const TileMap& file, std::string_view groupName) {
    // Objects are fetched by name and not in file order, because the position in this list decides
    // which zone an icon stands for.
    std::vector<ValueMap> spots;
    if (const TileObjectGroup* group = file.getObjectGroup(groupName)) {
        for (std::size_t index = 0; index < group->objects.size(); ++index) {
            spots.push_back(group->getObject(std::to_string(index)));
        }
    }
    return spots;
}

bool isPlayable(int zoneId) {
    return zoneId >= WorldMap::ZONE_ID_NUMBER_OFFSET && ZVApp::playerData()->getZoneAccessible(zoneId);
}

// Icons are detached before the list lets go of them, since the handles are the way to reach them.
// The other sections' icons stay in the list.
template <class Icon>
void removeIconsOf(int section, std::vector<Handle<Icon>>& icons) {
    const auto inSection = [section](const Handle<Icon>& icon) { return icon->getSectionId() == section; };
    for (const Handle<Icon>& icon : icons) {
        if (inSection(icon)) {
            icon->removeFromParent();
        }
    }
    std::erase_if(icons, inSection);
}

template <class T>
void removeAll(const std::vector<Handle<T>>& nodes) {
    for (T* node : nodes) {
        node->removeFromParent();
    }
}

} // namespace

WorldMap* WorldMap::create(int zoneId, ZoneCallback onZone, GateCallback onGate, TowerCallback onTower) {
    return createObject<WorldMap>(zoneId, std::move(onZone), std::move(onGate), std::move(onTower));
}

WorldMap::WorldMap(int zoneId, ZoneCallback onZone, GateCallback onGate, TowerCallback onTower)
    : m_currentZoneId(zoneId), m_onZone(std::move(onZone)), m_onGate(std::move(onGate)), m_onTower(std::move(onTower)) {
}

// The player icon must exist before updateSections, which ends by placing it. The content is 4
// sections of 1680, so 6720 high.
bool WorldMap::init() {
    ZVApp::layerManager()->resynchronizeCallable(this);
    m_playerIcon = PlayerIcon::create();
    m_playerIcon->setVisible(false);
    addChild(m_playerIcon, PLAYER_Z);
    checkCurrentFocusedSection();
    updateSections(m_focusedSection);
    setContentSize({MAP_WIDTH, LOADING_SECTION_HEIGHT * MAX_SECTION_NUM});
    return true;
}

// Zones 3 to 15 give section 0 and zone 16 gives 1. The division rounds towards zero, so ids 0 to
// 2 also give 0, and a caller that must tell them apart has to check for them itself.
int WorldMap::sectionOfZone(int zoneId) {
    return (zoneId - ZONE_ID_NUMBER_OFFSET) / ZONES_PER_SECTION;
}

// The clamp keeps a zone beyond the last section usable: zone 55 would give section 4 and is held
// at 3.
void WorldMap::checkCurrentFocusedSection() {
    m_focusedSection = std::clamp(sectionOfZone(m_currentZoneId), MIN_SECTION_NUM, MAX_SECTION_NUM - 1);
}

bool WorldMap::checkTargetSectionIsLoaded(int section) const {
    return m_sections.contains(section);
}

void WorldMap::updateSectionContents() {
    // The height on the map that lies at the middle of the screen. With the map at -1500 and a
    // screen centre of 480, 1980 / 1680 gives section 1.
    const int section = static_cast<int>((std::abs(getPositionY()) + ZVApp::screenCenter().y) / LOADING_SECTION_HEIGHT);
    if (section == m_focusedSection) {
        return;
    }
    m_focusedSection = section;
    updateSections(section);
    // Runs after the sections have changed, so that freshly loaded icons are included. A running
    // popup flow holds the animations back.
    if (!ZVApp::getTriggeredPopupManager()->getIsInTriggeredPopupFlow()) {
        setZoneIconAnimationLoopEnabled(true, true);
    }
}

// Sections are removed before others load, which frees places under the particle limit, and the
// focused section comes first in the claim on them. With focus 1, sections 0 to 2 stay and 3 goes;
// with focus 0, the neighbour -1 is skipped. Portraits are added after loadSection because they
// are placed beside its zone icons.
void WorldMap::updateSections(int focused) {
    for (int section = MIN_SECTION_NUM; section < MAX_SECTION_NUM; ++section) {
        if (std::abs(section - focused) > SECTION_NUM_TO_PRELOAD && checkTargetSectionIsLoaded(section)) {
            removeSection(section);
            addFriendNode(section, false);
        }
    }
    for (const int section : {focused, focused - SECTION_NUM_TO_PRELOAD, focused + SECTION_NUM_TO_PRELOAD}) {
        if (section >= MIN_SECTION_NUM && section < MAX_SECTION_NUM && !checkTargetSectionIsLoaded(section)) {
            loadSection(section);
            addFriendNode(section, true);
        }
    }
    updateSocialGateIconDisplay();
    updatePlayerIconPos();
}

// Does not check whether the section is already there; updateSections does so before the call.
// When the file or its zone spots are missing, no entry is made, so the section counts as not
// loaded and is tried again at the next update.
void WorldMap::loadSection(int section) {
    const TileMap* file = TileMap::create("environment_" + std::to_string(section) + ".tmx");
    if (!file || !file->getObjectGroup("zone_spots")) {
        return;
    }
    // The entry is made even if nothing follows, because its presence alone marks the section as
    // loaded.
    m_sections.try_emplace(section);
    takeLayers(*file, section);
    int index = 0;
    for (const ValueMap& spot : spotsOf(*file, "zone_spots")) {
        addZoneIcon(spot, section, index++);
    }
    if (HUDLayer* hud = ZVApp::layerManager()->getHUD()) {
        hud->setEventTimerTouchCallback(guarded(this, &WorldMap::eventTimerTouched));
    }
    for (const ValueMap& spot : spotsOf(*file, "tower_spots")) {
        addTowerIcon(spot, section);
    }
    for (const ValueMap& spot : spotsOf(*file, "gate_spots")) {
        addGateIcon(spot, section);
    }
    for (const ValueMap& spot : spotsOf(*file, "particle_spots")) {
        addParticles(spot, section);
    }
}

// Takes only the layers named "background" and "foreground". Section 2 is set at height 3360.
void WorldMap::takeLayers(const TileMap& file, int section) {
    for (TileLayer* layer : file.getLayers()) {
        const bool background = layer->getName() == "background";
        if (background || layer->getName() == "foreground") {
            addChild(layer, background ? BACKGROUND_Z : FOREGROUND_Z);
            layer->setPositionY(static_cast<float>(section * LOADING_SECTION_HEIGHT));
            m_sections[section].layers.emplace_back(layer);
        }
    }
}

// Spots are given relative to their own section: y 100 in section 2 becomes 3460 on the map.
void WorldMap::place(Node* node, const ValueMap& spot, int section, Depth depth) {
    node->setPosition(static_cast<float>(spot.getInt("x")),
                      static_cast<float>(spot.getInt("y") + section * LOADING_SECTION_HEIGHT));
    addChild(node, depth);
}

void WorldMap::addZoneIcon(const ValueMap& spot, int section, int index) {
    ZoneIcon* icon = ZoneIcon::createCCB();
    if (!icon) {
        return;
    }
    // The first spot of section 1 has 13 zones before it, so it gets id 16 and the label "14".
    const int zonesBefore = section * ZONES_PER_SECTION + index;
    icon->setupIcon(zonesBefore + ZONE_ID_NUMBER_OFFSET, section, std::to_string(zonesBefore + 1),
                    guarded(this, &WorldMap::zoneIconTouched));
    // Follows setupIcon, which gives the icon the zone id that is read here.
    icon->setEnabled(isPlayable(icon->getZoneId()));
    icon->setScale(ZONE_ICON_SCALE);
    place(icon, spot, section, ICON_Z);
    m_zoneIcons.emplace_back(icon);
}

void WorldMap::addTowerIcon(const ValueMap& spot, int section) {
    TowerIcon* icon = TowerIcon::createCCB();
    if (!icon) {
        return;
    }
    const std::string id = spot.getString("id");
    icon->setupTower(getTowerUnlockZone(id), id, guarded(this, &WorldMap::towerIconTouched), false);
    icon->setSectionId(section);
    const ZVSocial* social = ZVSocial::getInstance();
    // Without friends at hand the leader is left alone here; setFBFriendData updates it on the
    // loaded towers later.
    if (social->isLoggedIn() && !social->getAppFriends().empty()) {
        icon->updateLeader();
    }
    place(icon, spot, section, ICON_Z);
    m_towerIcons.emplace_back(icon);
}

void WorldMap::addGateIcon(const ValueMap& spot, int section) {
    SocialGateIcon* icon = SocialGateIcon::createCCB();
    if (!icon) {
        return;
    }
    icon->setupIcon(spot.getString("id"), spot.getInt("nextZoneId"), guarded(this, &WorldMap::socialGateIconPressed));
    place(icon, spot, section, ICON_Z);
    m_sections[section].gates.emplace_back(icon);
}

// A spot that finds the limit reached is skipped and gets another chance only when its section is
// loaded again. Effects with the depth "top" lie above even the player's marker, the others below
// the foreground.
void WorldMap::addParticles(const ValueMap& spot, int section) {
    std::size_t alive = 0;
    for (const auto& [number, loaded] : m_sections) {
        alive += loaded.particles.size();
    }
    if (alive >= MAX_PARTICLE_EFFECTS) {
        return;
    }
    if (ZVParticleNode* effect = ZVParticleNode::createWithEffect(spot.getString("particleName"))) {
        place(effect, spot, section, spot.getString("depth") == "top" ? HIGH_PARTICLES_Z : LOW_PARTICLES_Z);
        m_sections[section].particles.emplace_back(effect);
    }
}

void WorldMap::removeSection(int section) {
    // Taking the entry out marks the section as not loaded at once, while the extracted node holds
    // its handles until the method returns.
    const auto loaded = m_sections.extract(section);
    if (!loaded) {
        return;
    }
    // A plain pointer that does not keep the icon alive, so it is reset while the icon can still
    // be asked for its section.
    if (m_focusedIcon && m_focusedIcon->getSectionId() == section) {
        m_focusedIcon = nullptr;
    }
    removeAll(loaded.mapped().layers);
    removeAll(loaded.mapped().gates);
    removeAll(loaded.mapped().particles);
    removeIconsOf(section, m_zoneIcons);
    removeIconsOf(section, m_towerIcons);
}

std::vector<SocialGateIcon*> WorldMap::gateIcons() const {
    std::vector<SocialGateIcon*> gates;
    for (const auto& [number, section] : m_sections) {
        if (!section.gates.empty()) {
            gates.push_back(section.gates.front());
        }
    }
    return gates;
}

ZoneIcon* WorldMap::getZoneIconForZoneId(int zoneId) const {
    const auto found = std::ranges::find_if(m_zoneIcons, [=](ZoneIcon* icon) { return icon->getZoneId() == zoneId; });
    return found == m_zoneIcons.end() ? nullptr : found->get();
}

ZoneIcon* WorldMap::getCurrentFocusedZoneIcon(bool ofCurrentZone) const {
    return m_focusedIcon && !ofCurrentZone ? m_focusedIcon : getZoneIconForZoneId(m_currentZoneId);
}

void WorldMap::setFocusedZoneIcon(ZoneIcon* icon) {
    m_focusedIcon = icon;
}

// Stores the icon it falls back on, so the current zone's icon becomes the focused one from then
// on. Gives zero when that zone's section is not loaded either.
Vec2 WorldMap::getFocusedIconPos() {
    m_focusedIcon = getCurrentFocusedZoneIcon(false);
    return m_focusedIcon ? m_focusedIcon->getPosition() : Vec2::ZERO;
}

// The throb is changed only on the icon of the player's furthest zone, the chest loop on every
// loaded icon.
void WorldMap::setZoneIconAnimationLoopEnabled(bool throb, bool chestLoop) {
    for (ZoneIcon* icon : m_zoneIcons) {
        if (icon->getZoneId() == ZVApp::playerData()->getMaxZone()) {
            icon->setThrobEnabled(throb);
        }
        icon->setChestAnimationLoopEnabled(chestLoop);
    }
}

// Covers the icons now on the map; those loaded later are checked in addZoneIcon.
void WorldMap::updateZoneAccessibility() {
    for (ZoneIcon* icon : m_zoneIcons) {
        icon->setEnabled(isPlayable(icon->getZoneId()));
    }
}

void WorldMap::updateTowerIconState() {
    for (TowerIcon* icon : m_towerIcons) {
        icon->updateTowerState();
    }
}

// A gate has three states. Before its blocking zone is reached, it shows no unlocked sprite and
// takes no touches. If it is reached and is the player's current gate, it takes touches and shows
// particles. Reached but no longer current, it shows the unlocked sprite only. With a blocking
// zone of 15, a furthest zone of 14 gives the first state.
void WorldMap::updateSocialGateIconDisplay() {
    const PlayerData* player = ZVApp::playerData();
    for (SocialGateIcon* gate : gateIcons()) {
        const bool reached = player->getMaxZone() >= gate->getBlockingZoneId();
        const bool holding = reached && gate->getSocialGateId() == player->getCurrentGate();
        gate->getUnlockedSprite()->setVisible(reached && !holding);
        gate->getButton()->setTouchEnabled(holding);
        if (holding) {
            gate->setFBProfileImgWhoSentKey();
        }
        gate->toggleParticles(holding);
    }
}

void WorldMap::updateIconStateForSGUnlock() {
    updateSocialGateIconDisplay();
    startZoneClearAnimFlow({});
}

int WorldMap::getTowerUnlockZone(const std::string& towerId) {
    return ZVApp::getLookup()->getZoneRequirementForTower(towerId);
}
