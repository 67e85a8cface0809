/*
 * Turns touches on a zone's spots into walks, battles and the end of the zone. A touch picks a
 * spot when it begins, loses it once it slides off, and is a tap if it ends while still on it. A
 * tap on the spot where the player stands opens the fight or completes the zone, and a tap on
 * another one starts a walk. The walk's end is stored and saved before the icon moves, so
 * m_currentNode names the destination while the icon is still on its way. Touches stay off until
 * it arrives. A chosen enemy waits in m_targetEnemy until battleStartAnimDone hands it to the
 * battle.
 */
#include "battle/combatant/CharacterData.h"
#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "map/hud/HUDLayer.h"
#include "map/zone/CheckpointSpot.h"
#include "map/zone/EnemySpot.h"
#include "map/zone/Path.h"
#include "map/zone/ZoneMap.h"
#include "map/zone/ZoneWorld.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVPrint.h"
#include "tutorial/TutorialText.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

constexpr float CAMERA_MOVE_SECONDS = 0.5f;
/// Whatever the walk's length.
constexpr float WALK_SECONDS = 1;
constexpr unsigned WALK_FRAME_LIMIT = 120;

constexpr int BLOCKED_NOTICE_TAG = 31;
constexpr int NOTICE_Z = 20;
/// A speech bubble like the map's other hints, its tail down toward the knight.
constexpr auto NOTICE_BUBBLE = TutorialText::Variant::Medium;
/// Over the knight's head.
constexpr float NOTICE_LIFT = 60;
/// Between the notice and the sign over the monster that blocks the way.
constexpr float NOTICE_INDICATOR_GAP = 6;
/// The zone's HUD holds the screen's foot and head.
constexpr float NOTICE_SCREEN_FOOT = 220;
constexpr float NOTICE_SCREEN_HEAD = 140;
constexpr float NOTICE_FADE_SECONDS = 0.25f;
constexpr float NOTICE_SECONDS = 2.5f;

void playFootsteps() {
    const bool wading = worldOfZone(ZVApp::playerData()->getCurrentZone()) == ZoneWorld::Water;
    RUReredManager::getInstance()->play(wading ? "se_players_footstep_water" : "se_players_footstep");
}

} // namespace

bool ZoneMap::touchesBegan(Touch* touch) {
    if (m_touchEnabled) {
        m_touchedSpot = findTouchedSpot(touch);
        // A held spot keeps the finger from dragging the map, and a touch on bare ground leaves
        // the map free to move.
        m_mapPosLocked = hasTouchedSpot();
    }
    return hasTouchedSpot();
}

/// Where spots overlap, those that can be attacked come first.
ZoneSpot* ZoneMap::findTouchedSpot(const Touch* touch) const {
    // The first hit wins, so spots listed twice do no harm. If spots 2 and 5 overlap and just 5 is
    // among the next nodes, 5 is tested first.
    std::vector<ZoneSpot*> candidates;
    for (const int number : ZVApp::playerData()->getNextNodes()) {
        if (EnemySpot* spot = enemySpotAt(number)) {
            candidates.push_back(spot);
        }
    }
    candidates.insert(candidates.end(), m_enemySpots.begin(), m_enemySpots.end());
    candidates.insert(candidates.end(), m_checkpointSpots.begin(), m_checkpointSpots.end());
    for (ZoneSpot* spot : candidates) {
        if (spot->touchedInside(touch)) {
            return spot;
        }
    }
    return nullptr;
}

bool ZoneMap::touchesMoved(Touch* touch) {
    // Sliding off drops the spot until a new touch begins. It also unlocks the map's position, so
    // the rest of the movement can drag the map.
    if (!m_touchedSpot || !m_touchedSpot->touchedInside(touch)) {
        touchesCancelled(touch);
    }
    return hasTouchedSpot();
}

void ZoneMap::touchesCancelled(Touch* /*touch*/) {
    clearTouchedSpots();
    m_mapPosLocked = false;
}

bool ZoneMap::takesTap(Touch* touch) const {
    return m_touchEnabled && m_touchedSpot && m_touchedSpot->touchedInside(touch);
}

void ZoneMap::touchesEnded(Touch* touch) {
    m_mapPosLocked = false;
    // The spot and the verdict are both taken before clearTouchedSpots, which sets m_touchedSpot
    // to null and would make takesTap false.
    ZoneSpot* spot = m_touchedSpot;
    const bool tapped = takesTap(touch);
    clearTouchedSpots();
    if (!tapped) {
        return;
    }
    if (spot->getSpotID() == m_currentNode) {
        currentSpotTapped(spot);
    } else {
        walkToward(spot);
    }
}

void ZoneMap::clearTouchedSpots() {
    if (m_touchedSpot) {
        m_touchedSpot->updateColor(Color3B::WHITE);
        m_touchedSpot = nullptr;
    }
}

void ZoneMap::currentSpotTapped(ZoneSpot* spot) {
    // Null for a checkpoint. A cleared enemy also goes on to the second branch, where nothing
    // happens because the player is not at the exit.
    auto* enemy = dynamic_cast<EnemySpot*>(spot);
    if (enemy && !enemy->getCleared()) {
        m_targetEnemy = enemy->getCharacterData();
        // releaseTargetEnemyData finds the enemy by this mark, and unlocking the map takes it away
        // again.
        enemy->setSelected(true);
        if (m_preBattleCallback) {
            m_preBattleCallback(m_targetEnemy);
        }
    } else if (m_currentNode == EXIT_NODE) {
        // Locked before the callback, so a second tap cannot complete the zone twice.
        setMapLocked(true);
        if (m_zoneCompleteCallback) {
            m_zoneCompleteCallback();
        }
    }
}

void ZoneMap::walkToward(const ZoneSpot* spot) {
    // Has to run while m_currentNode still names the place where the walk begins. Without a path
    // nothing here is changed or saved.
    if (!m_path->setPath(currentAccessNode(), spot->getAccessPathId())) {
        return;
    }
    m_touchEnabled = false;
    m_walkTime = 0;
    schedule(&ZoneMap::stepWalk, 0, WALK_FRAME_LIMIT);
    playFootsteps();

    // An uncleared enemy on the way ends the walk, also one toward a checkpoint.
    m_currentNode = findSpotIDFromPathNodeID(m_path->getLastNodeOfCurrentPath().id);
    // Null when the walk ends at a checkpoint, which then empties the stored battle id.
    const EnemySpot* enemy = enemySpotAt(m_currentNode);
    PlayerData* player = ZVApp::playerData();
    // If the game is closed during the walk, the next start places the player at its end.
    player->setCurrentNode(m_currentNode);
    player->setCurrentBattleId(enemy ? enemy->getBattleId() : std::string());
    // The game has no orderly end, and nothing else may be saved before it is closed.
    player->saveDataLocal();
    const bool opposes = enemy && !enemy->getCleared() && !enemy->getCharacterData()->getIsChest();
    // With a tap on spot 7 and an uncleared enemy 4 on the way, the walk ends at 4, and 4 is the
    // blocker. A tap on 4 itself leaves none, and neither does a chest at which the walk stops.
    m_blocker = opposes && m_currentNode != spot->getSpotID() ? enemy : nullptr;
    if (player->hasStatusBookEnabled()) {
        updateStatusBook(opposes ? enemy->getCharacterData() : nullptr);
    }
}

void ZoneMap::stepWalk(float seconds) {
    m_walkTime += seconds;
    if (m_walkTime < WALK_SECONDS) {
        // The share of the time is the share of the path: after 0.25 seconds the icon is a quarter
        // of the way along.
        m_playerIcon->setPosition(m_path->getPointOnPath(m_walkTime / WALK_SECONDS));
        return;
    }
    unschedule(&ZoneMap::stepWalk);
    // The last frame overshoots the walk's time, so the icon is put exactly on its node.
    setPlayerIconToCurrPosID();
    m_touchEnabled = true;
    // The exchange empties m_blocker, so the notice is not repeated after a later walk.
    sayWhoBlocksTheWay(std::exchange(m_blocker, nullptr));
}

void ZoneMap::sayWhoBlocksTheWay(const EnemySpot* blocker) {
    // Done even without a blocker, so a notice from an earlier walk does not outlast the next one.
    removeChildByTag(BLOCKED_NOTICE_TAG);
    if (!blocker) {
        return;
    }
    // The text has to hold exactly one placeholder, for a string.
    const std::string text = ZVPrint::stringWithFormat(ZVApp::stringForKey("zone_way_blocked_fmt").c_str(),
                                                       blocker->getCharacterData()->getName().c_str());
    // Its words start at the bubble's left, as the zone lessons' words do.
    TutorialText* notice = TutorialText::create(NOTICE_BUBBLE, text);
    const Size half = notice->getContentSize() / 2;

    // Above the knight, but whole on the screen and clear of the HUD's bars: the camera does not follow the knight,
    // who may have stopped out of sight.
    const Vec2 knight = m_playerIcon->getPosition();
    // The bubble's lower edge, in the map's coordinates. With the knight at 300 it is 360; a sign
    // whose top is at 380 raises it to 386.
    float foot = knight.y + NOTICE_LIFT;
    // The sign bouncing over the monster says where to go next: the notice stands above it, not over it.
    if (const Sprite* sign = blocker->getIndicator(); sign && sign->isVisible()) {
        const Rect box = sign->getBoundingBox();
        foot = std::max(foot, convertToNodeSpace(sign->getParent()->convertToWorldSpace(box.origin + box.size)).y +
                                  NOTICE_INDICATOR_GAP);
    }
    // The notice is a child of the map and scrolls with it, so the screen's limits are converted
    // into the map's coordinates. On an unscaled map whose origin lies at -400, the 220 becomes
    // 620.
    const float lowest = convertToNodeSpace(Vec2(0, NOTICE_SCREEN_FOOT)).y;
    const float highest = convertToNodeSpace(Vec2(0, ZVApp::screenSize().height - NOTICE_SCREEN_HEAD)).y;
    const float low = lowest + half.height;
    // The position is the bubble's centre. std::clamp needs its lower limit to be no greater than
    // its upper one, which std::max ensures: on a map 300 wide, a bubble of 400 would have the
    // limits 200 and 100, and the second is raised to 200.
    notice->setPosition(std::clamp(knight.x, half.width, std::max(half.width, m_mapSize.width - half.width)),
                        std::clamp(foot + half.height, low, std::max(low, highest - half.height)));
    notice->setOpacity(0);
    // Three seconds in all, 0.25 + 2.5 + 0.25, after which the notice removes itself.
    notice->runAction(Sequence::create(FadeIn::create(NOTICE_FADE_SECONDS), DelayTime::create(NOTICE_SECONDS),
                                       FadeOut::create(NOTICE_FADE_SECONDS), RemoveSelf::create()));
    addChild(notice, NOTICE_Z, BLOCKED_NOTICE_TAG);
}

void ZoneMap::updateStatusBook(CharacterData* opponent) {
    PlayerData* player = ZVApp::playerData();
    StatusBook* book = ZVApp::layerManager()->getStatusBook();
    // Without a book the HUD's button and mode are left as they are too.
    if (!book) {
        return;
    }
    if (opponent) {
        book->setData(player->getStars(), opponent, player);
        book->setEnabledContent(true, true, true);
        book->setContentDirtyForMode(StatusBook::ContentMode::Player);
    } else {
        book->setEnabledContent(true, false, true);
    }
    const auto mode = opponent ? StatusBook::ContentMode::Opponent : StatusBook::ContentMode::Stars;
    HUDLayer* hud = ZVApp::layerManager()->getHUD();
    hud->setLaunchButtonMode(mode);
    // The cast holds as long as both enumerations give the same values to the modes used here.
    hud->setStatusBookContentMode(mode, static_cast<UserStatsContent::ContentMode>(mode), false);
}

void ZoneMap::setMapLocked(bool locked) {
    m_touchEnabled = !locked;
    m_mapPosLocked = locked;
    if (!locked) {
        // Unlocking also gives up the chosen enemy. If it came before battleStartAnimDone, no spot
        // would be left to release its data.
        for (EnemySpot* spot : m_enemySpots) {
            spot->setSelected(false);
        }
    }
}

void ZoneMap::animateToOffset(const Vec2& offset, FiniteTimeAction* then) {
    auto* move = EaseOut::create(MoveTo::create(CAMERA_MOVE_SECONDS, offset), 1);
    // The tag covers the whole sequence, so the camera counts as moving until `then` has ended as
    // well.
    runAction(tagged(Sequence::create(move, then), CAMERA_MOVE_TAG));
}

void ZoneMap::releaseTargetEnemyData() {
    for (EnemySpot* spot : m_enemySpots) {
        if (spot->getSelected()) {
            // The spot gives up its character here, so nothing should ask that spot for its data
            // afterwards.
            spot->releaseCharacterData();
        }
    }
}

void ZoneMap::battleStartAnimDone() {
    // Comes before the battle layer is created, so the spot no longer holds the record when the
    // battle receives it.
    releaseTargetEnemyData();
    ZVApp::layerManager()->createBattleLayer(ZVApp::playerData(), m_targetEnemy, ZVLayerStackTransition::Push,
                                             ZVLayerType::None);
}
