/*
 * Tracks where the player is on the map and what the current visit has gathered. Most calls pass
 * straight to ProgressData, while the zone's content, the session's loot and the battle statistics
 * live in objects of their own that have to be kept in step with it. Entering a zone or tower
 * therefore also clears the session and resets health. Losing goes further and takes back
 * temporary rewards and unlocks. Completed stars are kept here as a set of ids, from which the
 * total is derived.
 */
#include "data/PlayerData.h"

#include "battle/combatant/AggregateBattleStats.h"
#include "data/PlayerSpellInventory.h"
#include "data/ProgressData.h"
#include "data/RewardRecordData.h"
#include "data/content/ZoneData.h"
#include "map/session/ZoneSessionData.h"

#include <algorithm>
#include <utility>

bool PlayerData::setCurrentZone(int zone) {
    // The highest zone and the zone's content are updated before the progress is asked to switch,
    // so both stay changed even when the switch is refused and false is returned. The session and
    // health are reset only after a switch that succeeded.
    setMaxZone(zone);
    loadDataForZone(zone);
    if (!m_progress->setCurrentZone(zone, false)) {
        return false;
    }
    clearSession();
    resetHealth();
    return true;
}

void PlayerData::setCurrentTower(const std::string& tower, bool /*unused*/) {
    m_progress->setCurrentTower(tower, false);
    clearSession();
    resetHealth();
}

void PlayerData::loadDataForZone(int zone) {
    // Content that is already loaded is not loaded again, and NO_ZONE leaves the last loaded zone
    // in place.
    if (zone != ProgressData::NO_ZONE && zone != m_zone->getZoneId()) {
        m_zone->loadZone(zone);
    }
}

void PlayerData::reloadZoneData() {
    if (getCurrentZone() != ProgressData::NO_ZONE) {
        // Unlike loadDataForZone, this loads the zone even though its id has not changed.
        m_zone->loadZone(getCurrentZone(), true);
    }
}

void PlayerData::clearSession() {
    m_zoneSession->clear();
    m_battleStats->clear();
    resetWildCardGaugeFill();
}

void PlayerData::clearPrizes() {
    m_prizes.clear();
    m_prizeWon = NO_PRIZE;
}

void PlayerData::clearProgressOnCurrent() {
    m_progress->clearedNodes.clear();
    clearPrizes();
}

void PlayerData::clearSessionDataOnLoss(bool leaveZone) {
    // A loss anywhere from MagicPreBattle to MagicBattle sends the tutorial back to
    // MagicPreBattle, so that the lesson is played again from its start.
    rewindTutorial(Sequence::MagicPreBattle, Sequence::MagicBattle);
    if (leaveZone) {
        setCurrentZone(ProgressData::NO_ZONE);
    }
    m_rewardRecord->clearTemp();
    getSpellInventory()->revertTempUnlocks();
    // Needed even after leaving the zone, because setCurrentZone clears the session only when the
    // switch succeeds, and not at all when leaveZone is false.
    clearSession();
    clearPrizes();
}

bool PlayerData::hasSessionData() const {
    return m_rewardRecord->hasTempData() || getSpellInventory()->hasTempData() || m_zoneSession->hasTempData() ||
           !m_battleStats->getBattleSessionData().empty();
}

bool PlayerData::hasValidPrize() const {
    // The sign is tested first, and cmp_less then compares int with size_t without turning a
    // negative into a huge number. With three prizes the indexes 0 to 2 are valid and 3 is not.
    return m_prizeWon >= 0 && std::cmp_less(m_prizeWon, m_prizes.size());
}

int PlayerData::getTreasureCount() const {
    const ZoneSessionData& session = *m_zoneSession;
    const int unlocks = static_cast<int>(session.magicUnlocks.size() + session.itemUnlocks.size());
    // One is added to whatever the session holds: 1 gold, 2 silver, 0 bronze, one magic and one
    // item unlock give 1 + 2 + 0 + 2 + 1 = 6.
    return session.goldTreasureCount + session.silverTreasureCount + session.bronzeTreasureCount + unlocks + 1;
}

int PlayerData::getViewableTreasureCount() const {
    return getTreasureCount() - m_zoneSession->getTotalNewRewardQueueCount();
}

void PlayerData::addNextNodes(const std::vector<int>& nodes) {
    for (const int node : nodes) {
        // Keeps the list free of duplicates and in order of arrival: adding {5, 6} to [4, 5] gives
        // [4, 5, 6].
        if (std::ranges::count(m_progress->nextNodes, node) == 0) {
            m_progress->nextNodes.push_back(node);
        }
    }
}

void PlayerData::removeNextNodes(const std::vector<int>& nodes) {
    for (const int node : nodes) {
        removeNextNodes(node);
    }
}

void PlayerData::removeNextNodes(int node) {
    std::erase(m_progress->nextNodes, node);
}

std::vector<int> PlayerData::getNextNodes() const {
    // Returned as a copy, so a caller can loop over it while adding or removing next nodes.
    return m_progress->nextNodes;
}

std::vector<int> PlayerData::getClearedNodes() const {
    return m_progress->clearedNodes;
}

void PlayerData::addClearedNode(int node) {
    // No check for duplicates here, unlike addNextNodes: a node cleared twice is listed twice.
    m_progress->clearedNodes.push_back(node);
}

void PlayerData::addClearedNode(std::initializer_list<int> nodes) {
    m_progress->clearedNodes.insert(m_progress->clearedNodes.end(), nodes);
}

int PlayerData::getCurrentZone() const {
    return m_progress->currentZone;
}

std::string PlayerData::getCurrentZoneId() const {
    return m_zone->getUID();
}

const std::vector<StarData>& PlayerData::getStars() const {
    return m_zone->getStars();
}

bool PlayerData::getZoneAccessible(int zone) const {
    return m_progress->getZoneAccessible(zone, !m_currentGate.empty());
}

int PlayerData::getMaxZone() const {
    return m_progress->maxZone;
}

void PlayerData::setMaxZone(int zone) {
    // Can only rise: with a maximum of 7, setting 5 leaves 7. This is what lets setCurrentZone
    // pass in any zone, also one visited before.
    m_progress->maxZone = std::max(m_progress->maxZone, zone);
}

int PlayerData::getHighestZoneCompleted() const {
    return m_progress->highestZoneCompleted;
}

void PlayerData::setHighestZoneCompleted(int zone) {
    m_progress->highestZoneCompleted = std::max(m_progress->highestZoneCompleted, zone);
}

int PlayerData::getLastPlayedZone() const {
    return m_progress->lastPlayedZone;
}

void PlayerData::setLastPlayedZone(int zone) {
    m_progress->lastPlayedZone = zone;
}

int PlayerData::getMaxBattles() const {
    return m_progress->maxBattles;
}

void PlayerData::setMaxBattles(int battles) {
    m_progress->maxBattles = battles;
}

int PlayerData::getCurrentNode() const {
    return m_progress->currentNode;
}

void PlayerData::setCurrentNode(int node) {
    m_progress->currentNode = node;
}

int PlayerData::getLastPlayedFloor() const {
    return m_progress->lastPlayedFloor;
}

void PlayerData::setLastPlayedFloor(int floor) {
    m_progress->lastPlayedFloor = floor;
}

std::string PlayerData::getCurrentBattleId() const {
    return m_progress->currentBattleId;
}

void PlayerData::setCurrentBattleId(const std::string& id) {
    m_progress->currentBattleId = id;
}

std::string PlayerData::getCurrentTower() const {
    return m_progress->currentTower;
}

int PlayerData::getCurrentFloor() const {
    return m_progress->currentFloor;
}

void PlayerData::setCurrentFloor(int floor) {
    m_progress->setCurrentFloor(floor);
}

int PlayerData::getTowerStatus(const std::string& tower) const {
    return m_progress->getTowerStatus(tower);
}

void PlayerData::setTowerStatus(const std::string& tower, int status) {
    m_progress->setTowerStatus(tower, status);
}

void PlayerData::addEventReward(const std::string& bundleId) {
    m_rewardRecord->addEventRewardBundleId(bundleId);
}

bool PlayerData::hasEventReward(const std::string& bundleId) const {
    return m_rewardRecord->hasEventRewardBundleId(bundleId);
}

std::string PlayerData::storedStarId(const std::string& id) {
    // Drops one leading 'z', so "z12" and "12" name the same star. Lookups and insertions both go
    // through here and would miss each other otherwise.
    return id.starts_with('z') ? id.substr(1) : id;
}

bool PlayerData::isStarIdComplete(const std::string& id) const {
    return m_completedStarIds.contains(storedStarId(id));
}

// The star achievements compare the total with their thresholds.
bool PlayerData::addCompletedStarId(const std::string& id) {
    const bool added = m_completedStarIds.insert(storedStarId(id)).second;
    // Counted from the set, so completing a star again returns false and leaves the total as it
    // was.
    m_totalStars = static_cast<int>(m_completedStarIds.size());
    return added;
}
