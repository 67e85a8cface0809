// The flow that shows what the last zone visit earned.

#include "map/world/WorldMap.h"

#include "data/PlayerData.h"
#include "map/world/ZoneIcon.h"
#include "shell/ZVApp.h"

#include <algorithm>
#include <iostream>
#include <utility>

using namespace engine;

namespace {

void printLastGame(const PlayerData& player) {
    const std::vector<int> stars = player.getStarsFromLastGame();
    std::cout << "Last game: " << stars.size() << " stars [";
    for (const int state : stars) {
        std::cout << ' ' << state;
    }
    std::cout << " ], zone completed " << player.getZoneCompletedFromLastGame() << ", new zone unlocked "
              << player.getNewZoneUnlockedFromLastGame() << '\n';
}

} // namespace

// Puts the icons back to how they looked before the visit, so that the animations have a change to
// show, and returns whether there is anything to show. It alters no player data;
// zoneClearAnimFlowDone() clears the results.
bool WorldMap::prepareZoneClearAnimFlow() {
    const PlayerData* player = ZVApp::playerData();
    if (player->inTutorialSequence(ZVTutorial::Sequence::MeetFirstOpponent)) {
        return false;
    }
    printLastGame(*player);
    const std::vector<int> stars = player->getStarsFromLastGame();
    const bool cleared = player->getZoneCompletedFromLastGame();
    const bool unlocked = player->getNewZoneUnlockedFromLastGame();

    if (ZoneIcon* played = getZoneIconForZoneId(m_currentZoneId)) {
        played->setStarIcons(stars);
        if (cleared) {
            // setupIcon() may already have given the icon its cleared background. The normal one
            // returns here so that playZoneCompleteAnim() can fade the cleared one in.
            played->setZoneIconBGNormal();
        }
    }
    if (ZoneIcon* next = getZoneIconForZoneId(player->getMaxZone()); next && unlocked) {
        next->setZoneIconLocked();
    }
    // Stars earned earlier don't count: states 2, 2, 0 alone give false, while 2, 1, 0 give true.
    return cleared || unlocked || std::ranges::count(stars, ZoneIcon::JUST_EARNED) > 0;
}

void WorldMap::startZoneClearAnimFlow(std::function<void(bool)> done) {
    m_zoneClearDone = std::move(done);
    // After a gate has opened, the stars and the cleared zone are passed over. The flag is spent
    // here, so the next flow starts from the stars again.
    m_zoneClearStep = std::exchange(m_gateUnblockFlow, false) ? ZoneClearStep::ShowNewZone : ZoneClearStep::FlashStars;
    m_blocked = true;
    nextStep();
}

void WorldMap::nextStep(bool /*unused*/) {
    const PlayerData* player = ZVApp::playerData();
    const auto next = guarded(this, &WorldMap::nextStep);
    ZoneIcon* played = getZoneIconForZoneId(m_currentZoneId);
    ZoneIcon* highest = getZoneIconForZoneId(player->getMaxZone());

    const ZoneClearStep step = m_zoneClearStep;
    // The step moves on before its animation starts, because playStarFlashAnim() calls back at
    // once when no star is new. That nested call must already find the following step. The cast
    // makes the enumerators' declared order the order of play.
    m_zoneClearStep = static_cast<ZoneClearStep>(static_cast<int>(step) + 1);
    if (step == ZoneClearStep::FlashStars && played) {
        played->playStarFlashAnim(player->getStarsFromLastGame(), next);
    } else if (step == ZoneClearStep::ShowCleared && !player->getZoneCompletedFromLastGame()) {
        // A zone that wasn't cleared is merely passed over, whereas a missing new zone falls
        // through to the end of the flow, so the marker doesn't move without one.
        nextStep();
    } else if (step == ZoneClearStep::ShowCleared && played) {
        played->playZoneCompleteAnim(next);
    } else if (step == ZoneClearStep::ShowNewZone && highest && player->getNewZoneUnlockedFromLastGame()) {
        highest->playNewZoneAnim(next);
    } else if (step == ZoneClearStep::MoveMarker && highest && m_currentZoneId < LAST_ZONE_ID) {
        moveMarkerToNewZone();
    } else {
        zoneClearAnimFlowDone();
    }
}

void WorldMap::moveMarkerToNewZone() {
    pushButtonIgnoreState(true);
    // Changed before the flow ends, since zoneClearAnimFlowDone() saves this id as the last played
    // zone.
    m_currentZoneId = ZVApp::playerData()->getMaxZone();
    m_focusedIcon = getCurrentFocusedZoneIcon(true);
    moveMarker(m_focusedIcon->getPosition() + PLAYER_ICON_OFFSET);
}

void WorldMap::zoneClearAnimFlowDone() {
    if (m_focusedIcon) {
        m_focusedIcon->getButton()->setIgnoringTouches(false);
    }
    m_zoneClearStep = ZoneClearStep::FlashStars;

    PlayerData* player = ZVApp::playerData();
    // The results are emptied and saved before the callback runs, so the same visit isn't shown
    // again.
    player->setStarsFromLastGame({});
    player->setZoneCompletedFromLastGame(false);
    player->setNewZoneUnlockedFromLastGame(false);
    player->setLastPlayedZone(m_currentZoneId);
    player->saveDataLocal();

    // The callback is taken out of the member before it is called, so it runs once. The map stays
    // blocked until it returns.
    if (const auto done = std::exchange(m_zoneClearDone, nullptr)) {
        done(true);
    }
    m_blocked = false;
}
