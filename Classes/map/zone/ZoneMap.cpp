/*
 * Builds the visible state of a zone from its tile map and the player's progress. Spots are read
 * first, then the graph of paths. Blocked flags go onto the graph from the cleared nodes, and
 * searches over that graph decide which spots and whether the exit light up. Enemy spots are known
 * by their place in m_enemySpots, and the player's lists of cleared and next nodes hold those same
 * numbers. m_currentNode is such a number too, or one of the two constants for start and exit.
 * After progress changes, the flags have to be refreshed before the marks, because the searches
 * stop at blocked nodes.
 */
#include "map/zone/ZoneMap.h"

#include "data/PlayerData.h"
#include "data/RewardRecordData.h"
#include "engine/tilemap/TileMap.h"
#include "map/zone/CheckpointSpot.h"
#include "map/zone/EnemySpot.h"
#include "map/zone/Path.h"
#include "shell/Settings.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"

#include <algorithm>
#include <iostream>
#include <set>

using namespace engine;

namespace {

constexpr float CURVE_SMOOTHNESS = 0.4f;
// The player data holds this until a count of battles is stored, and createEnemySpots writes over
// no other value.
constexpr int BATTLES_NOT_COUNTED = -1;
/// The player stands at the foot of a spot, to its right, as on the world map, where he would otherwise hide the
/// monster he has walked up to.
constexpr engine::Vec2 PLAYER_ICON_ANCHOR{-0.1f, 1.1f};

bool contains(const std::vector<int>& numbers, int number) {
    return std::ranges::find(numbers, number) != numbers.end();
}

/// The group's objects that are named by the prefix and 0, 1, 2...
std::vector<ValueMap> numberedObjects(const TileObjectGroup* group, const std::string& prefix) {
    std::vector<ValueMap> objects;
    // The number of objects bounds the search, so the numbering must have no gaps: objects 0, 1
    // and 3 make three, so 0, 1 and 2 are asked for and 3 is not reached. A null group gives an
    // empty list.
    for (std::size_t number = 0; group && number < group->objects.size(); ++number) {
        objects.push_back(group->getObject(prefix + std::to_string(number)));
    }
    return objects;
}

void placeSpot(ZoneSpot* spot, const ValueMap& object) {
    // An enemy's spotID has to match the number in its object's name. The cleared list receives
    // spot ids, while updateSpotsStatusAndPathNodes compares it with places in m_enemySpots.
    spot->setSpotID(object.getInt("spotID"));
    spot->setPosition(object.getInt("x"), object.getInt("y"));
    // Ties the spot to the path node from which it is reached. Searches and walks go by this node,
    // not by the spot's own position.
    spot->setAccessPathId(object.getInt("accessPath"));
}

bool wasRewarded(const EnemySpot* spot) {
    return ZVApp::playerData()->getRewardRecordData()->hasNPCId(spot->getBattleId());
}

/// Chests and golden creatures give their reward once and for all, and do not open the way beyond them.
bool isOneTime(const EnemySpot* spot) {
    return spot->getCharacterData()->getIsChest() || spot->hasAbility(AbilityData::Type::Escape);
}

void markAsNext(EnemySpot* spot) {
    spot->setNextSpot(true);
    spot->toggleAccessibleDisplay(true);
}

} // namespace

ZoneMap* ZoneMap::create(const std::string& tileMapPath, int /*zoneId*/) {
    return createInit<ZoneMap>(tileMapPath);
}

bool ZoneMap::init(const std::string& tileMapPath) {
    m_currentNode = ZVApp::playerData()->getCurrentNode();
    m_tileMap = TileMap::create(tileMapPath);
    if (!m_tileMap) {
        return false;
    }
    takeLayers();
    createEnemySpots();
    // Prizes that the player data already holds are kept when the map is built again, so reopening
    // a zone does not roll anew.
    if (ZVApp::playerData()->getPrizes().empty()) {
        writePrizes();
    }
    createCheckpointSpots();
    m_playerIcon = Sprite::create("textures/player_icon.png");
    // The steps below and the getters use these three without a null check, so a map that lacks a
    // start or a goal checkpoint is refused here.
    if (!m_startSpot || !m_exitSpot || !m_playerIcon) {
        return false;
    }
    m_playerIcon->setAnchorPoint(PLAYER_ICON_ANCHOR);
    addChild(m_playerIcon, PLAYER_Z);

    createPath();
    // Needs both the spots and the path nodes, and has to come before markAdjacentNodes, whose
    // searches read the blocked flags set here.
    updateSpotsStatusAndPathNodes();
    setPlayerIconToCurrPosID();
    markAdjacentNodes();
    return true;
}

void ZoneMap::takeLayers() {
    const Size tiles = m_tileMap->getMapSize();
    const Size tileSize = m_tileMap->getTileSize();
    // Tiles times the size of a tile: 20 by 30 tiles of 32 by 32 give a map of 640 by 960.
    m_mapSize = {tiles.width * tileSize.width, tiles.height * tileSize.height};
    for (TileLayer* layer : m_tileMap->getLayers()) {
        if (layer->getLayerName() == "background") {
            addChild(layer, GROUND_Z);
        } else if (layer->getLayerName() == "objectground") {
            addChild(layer, OBJECT_Z);
        } else if (layer->getLayerName() == "foreground") {
            layer->removeFromParent();
        }
    }
}

void ZoneMap::createEnemySpots() {
    PlayerData* player = ZVApp::playerData();
    int battles = 0;
    for (const ValueMap& object : numberedObjects(m_tileMap->getObjectGroup("enemy_spots"), "enemy_")) {
        auto character = std::make_unique<CharacterData>("plist/characters/" + object.getString("plist"));
        EnemySpot* spot = EnemySpot::create(std::move(character), object.getString("battleID"));
        placeSpot(spot, object);
        addChild(spot, SPOT_Z);
        m_enemySpots.push_back(spot);

        const bool rewarded = wasRewarded(spot);
        // A one-time spot whose reward is already recorded counts as cleared from the start. When
        // the map is built again the spot is already in the list and is not added twice, which
        // matters because isFullyCompleted goes by the list's length.
        const bool goneForGood = rewarded && isOneTime(spot) && !contains(player->getClearedNodes(), spot->getSpotID());
        if (goneForGood) {
            player->addClearedNode(spot->getSpotID());
        }
        // Five spots, of which one is a chest and one a golden creature rewarded before, give
        // three battles, while m_maxEnemyCount is still five.
        if (!goneForGood && !spot->getCharacterData()->getIsChest()) {
            ++battles;
        }
        spot->setEmbeddedChestOpened(rewarded && spot->getCharacterData()->hasEmbeddedChest());
    }
    m_maxEnemyCount = static_cast<int>(m_enemySpots.size());
    // Stored once and then left alone, so building the map again in the middle of a run does not
    // change the total.
    if (player->getMaxBattles() == BATTLES_NOT_COUNTED) {
        player->setMaxBattles(battles);
    }
}

void ZoneMap::createCheckpointSpots() {
    for (const ValueMap& object : numberedObjects(m_tileMap->getObjectGroup("checkpoint_spots"), "checkpoint_")) {
        CheckpointSpot* spot = CheckpointSpot::create(object);
        if (!spot) {
            continue;
        }
        placeSpot(spot, object);
        addChild(spot, CHECKPOINT_Z);
        m_checkpointSpots.push_back(spot);
        // A checkpoint of another type still joins the list and can be touched, but is neither
        // start nor exit. The goal's spotID has to equal EXIT_NODE, since the current node is
        // compared with that constant after a walk.
        if (object.getString("type") == "start") {
            m_startSpot = spot;
        } else if (object.getString("type") == "goal") {
            m_exitSpot = spot;
        }
    }
}

void ZoneMap::createPath() {
    m_path = Path::create();
    addChild(m_path, SPOT_Z);
    const TileObjectGroup* group = m_tileMap->getObjectGroup("path_nodes");
    if (!group) {
        std::cout << "ZoneMap::createPath() - no path-node object group found.\n";
        return;
    }

    std::vector<ZVPathNode> nodes;
    int id = 0;
    for (const ValueMap& object : numberedObjects(group, {})) {
        if (!object.getString("name").empty()) {
            ZVPathNode& node = nodes.emplace_back();
            node.id = id;
            node.position = {object.getFloat("x"), object.getFloat("y")};
            convertStringDataToArray(object.getString("con"), node.connections);
        }
        // Counted on even when an object is skipped, so the id stays the number that the object is
        // named by.
        ++id;
    }
    m_path->setNodes(std::move(nodes));
    m_path->setCurveSmoothness(CURVE_SMOOTHNESS);
    std::cout << "ZoneMap::createPath() - done.\n";
}

void ZoneMap::convertStringDataToArray(const std::string& text, std::vector<int>& numbers) {
    for (const std::string& piece : Utils::stripComponents(text, ' ')) {
        numbers.push_back(static_cast<int>(Utils::stoll(piece)));
    }
}

// Leaves the marks over the spots as they are. markAdjacentNodes has to follow, as it searches
// with the flags refreshed here.
void ZoneMap::updateEnemySpots() {
    updateSpotsStatusAndPathNodes();
}

void ZoneMap::updateSpotsStatusAndPathNodes() {
    const std::vector<int> clearedNodes = ZVApp::playerData()->getClearedNodes();
    int number = 0;
    for (EnemySpot* spot : m_enemySpots) {
        // The number is the spot's place in the list. It has to advance for every spot, cleared or
        // not.
        const bool cleared = contains(clearedNodes, number++);
        spot->toggleCleared(cleared);
        spot->setCleared(cleared);
        // The setting opens the way past uncleared enemies without making them look cleared.
        m_path->getPathNode(spot->getAccessPathId()).blocked = !cleared && !Settings::canIGoWhereIWant();
    }
}

void ZoneMap::markAdjacentNodes() {
    if (m_currentNode == EXIT_NODE) {
        m_exitSpot->toggleAccessibleDisplay(true);
    } else if (m_currentNode == START_NODE) {
        markSpotsAroundStart();
    } else {
        markSpotsAroundCleared();
        markExit();
    }
}

void ZoneMap::markSpotsAroundStart() {
    const std::vector<int> numbers = enemiesReachableFrom(m_startSpot);
    for (const int number : numbers) {
        markAsNext(m_enemySpots[number]);
        // Lifts them over the other spots, yet keeps them below the checkpoints and the player.
        m_enemySpots[number]->setLocalZOrder(FIRST_SPOTS_Z);
    }
    ZVApp::playerData()->addNextNodes(numbers);
}

void ZoneMap::markSpotsAroundCleared() {
    PlayerData* player = ZVApp::playerData();
    std::vector<int> beaten;
    // A set, since one spot may lie beyond two beaten ones and should be added once.
    std::set<int> reachable;
    for (const int number : player->getClearedNodes()) {
        EnemySpot* spot = enemySpotAt(number);
        // Cleared chests and golden creatures are no starting point for the search, and they are
        // not taken off the next nodes either.
        if (spot && !isOneTime(spot)) {
            spot->toggleAccessibleDisplay(false);
            beaten.push_back(number);
            const std::vector<int> beyond = enemiesReachableFrom(spot);
            reachable.insert(beyond.begin(), beyond.end());
        }
    }
    player->removeNextNodes(beaten);
    player->addNextNodes({reachable.begin(), reachable.end()});

    // Goes through the whole stored list, not just what this pass found. A chest that was opened
    // may still be in it, hence the check of its reward.
    for (const int number : player->getNextNodes()) {
        EnemySpot* spot = enemySpotAt(number);
        if (spot && !(spot->getCharacterData()->getIsChest() && wasRewarded(spot))) {
            markAsNext(spot);
        }
    }
}

void ZoneMap::markExit() {
    const int from = currentAccessNode();
    const int exit = m_exitSpot->getAccessPathId();
    // A path can be found and still stop short at an uncleared enemy, so its last node is checked
    // as well. If the way from 4 to 12 ends at 9, the exit stays unlit. The search replaces the
    // current path, which a walk under way reads, so it must not run during one.
    const bool reachable = m_path->setPath(from, exit) && m_path->getLastNodeOfCurrentPath().id == exit;
    m_exitSpot->toggleAccessibleDisplay(reachable);
    std::cout << "ZoneMap.cpp#markAdjacentNodes:814: " << from << " => " << exit << ", foundPathToGoal:" << reachable
              << '\n';
}

std::vector<int> ZoneMap::enemiesReachableFrom(const ZoneSpot* spot) const {
    std::vector<int> numbers;
    for (const int node : m_path->getValidAdjacentNodes(spot->getAccessPathId())) {
        // Path nodes on which no enemy stands drop out here. If two spots shared a node, the first
        // would be found.
        const auto found = std::ranges::find(m_enemySpots, node, &EnemySpot::getAccessPathId);
        if (found != m_enemySpots.end()) {
            numbers.push_back(static_cast<int>(found - m_enemySpots.begin()));
        }
    }
    return numbers;
}

bool ZoneMap::isFullyCompleted() const {
    // Compares lengths and not contents. Chests count too, so five spots need five cleared nodes.
    return std::ssize(ZVApp::playerData()->getClearedNodes()) == m_maxEnemyCount;
}

void ZoneMap::setSpotIndicatorAnimationPaused(bool paused) {
    for (EnemySpot* spot : m_enemySpots) {
        spot->toggleAccessibleDisplayActive(!paused);
    }
    m_exitSpot->toggleAccessibleDisplayActive(!paused);
}

EnemySpot* ZoneMap::enemySpotAt(int number) const {
    // START_NODE and EXIT_NODE fall outside the list, so null is how callers tell a checkpoint
    // from an enemy.
    return number >= 0 && number < std::ssize(m_enemySpots) ? m_enemySpots[number] : nullptr;
}

EnemySpot* ZoneMap::getEnemySpotById(int id) const {
    const auto found = std::ranges::find(m_enemySpots, id, &EnemySpot::getSpotID);
    return found == m_enemySpots.end() ? nullptr : *found;
}

Vec2 ZoneMap::getEnemySpotPosById(int id) const {
    const EnemySpot* spot = getEnemySpotById(id);
    // An unknown id gives the map's origin, which a caller cannot tell from a real position.
    return spot ? spot->getPosition() : Vec2::ZERO;
}

Size ZoneMap::getEnemySpotSizeById(int id) const {
    if (const EnemySpot* spot = enemySpotAt(id)) {
        return spot->getBoundingBox().size;
    }
    std::cerr << "ERROR:: targetID is larger than available enemID\n";
    return Size::ZERO;
}

Vec2 ZoneMap::getExitSpotPosById() const {
    return m_exitSpot->getPosition();
}

Size ZoneMap::getExitSpotSizeById() const {
    return m_exitSpot->getBoundingBox().size;
}

// Enemies are looked up before checkpoints. walkToward stores the result as the current node.
int ZoneMap::findSpotIDFromPathNodeID(int nodeId) const {
    const auto enemy = std::ranges::find(m_enemySpots, nodeId, &EnemySpot::getAccessPathId);
    if (enemy != m_enemySpots.end()) {
        return (*enemy)->getSpotID();
    }
    const auto checkpoint = std::ranges::find(m_checkpointSpots, nodeId, &CheckpointSpot::getAccessPathId);
    return checkpoint == m_checkpointSpots.end() ? START_NODE : (*checkpoint)->getSpotID();
}

int ZoneMap::currentAccessNode() const {
    if (const EnemySpot* spot = enemySpotAt(m_currentNode)) {
        return spot->getAccessPathId();
    }
    // Any number that is neither an enemy's nor the exit's is taken as the start.
    return (m_currentNode == EXIT_NODE ? m_exitSpot : m_startSpot)->getAccessPathId();
}

void ZoneMap::setPlayerIconToCurrPosID() {
    // Uses the path node and not the spot, so the icon rests exactly where a walk along the path
    // ends.
    m_playerIcon->setPosition(m_path->getPathNode(currentAccessNode()).position);
}
