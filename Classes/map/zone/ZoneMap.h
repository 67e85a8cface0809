#pragma once

#include "engine/io/Value.h"
#include "engine/scene/Sprite.h"
#include "liveops/DailyBonusItemInfo.h"

#include <functional>

class CharacterData;
class CheckpointSpot;
class EnemySpot;
class Path;
class ZoneSpot;

namespace engine {
class FiniteTimeAction;
class TileMap;
} // namespace engine

/// One zone as it is seen: its ground, its spots in the state that the player's progress gives them, and the player's
/// icon, which walks to the spot that is tapped. The zone screen positions it and passes touches on to it.
class ZoneMap : public engine::Node {
public:
    using PreBattleCallback = std::function<void(CharacterData*)>;

    /// The player stands on one of these, or on the enemy spot of that number.
    static constexpr int START_NODE = -1;
    static constexpr int EXIT_NODE = 1000;
    static constexpr int CAMERA_MOVE_TAG = 2;

    /// Null when the map cannot be read.
    static ZoneMap* create(const std::string& tileMapPath, int zoneId);
    using Node::init;
    bool init(const std::string& tileMapPath);
    /// Appends the numbers between single spaces; an empty piece counts as 0.
    static void convertStringDataToArray(const std::string& text, std::vector<int>& numbers);

    // Spots

    /// Brings the spots up to date with the cleared nodes.
    void updateEnemySpots();
    /// Works out which spots can be attacked and whether the exit can be reached, and marks them.
    void markAdjacentNodes();
    bool isFullyCompleted() const;
    void setSpotIndicatorAnimationPaused(bool paused);
    EnemySpot* getEnemySpotById(int id) const;
    engine::Vec2 getEnemySpotPosById(int id) const;
    engine::Size getEnemySpotSizeById(int id) const;
    CheckpointSpot* getStartSpot() const { return m_startSpot; }
    CheckpointSpot* getExitSpot() const { return m_exitSpot; }
    engine::Vec2 getExitSpotPosById() const;
    engine::Size getExitSpotSizeById() const;
    /// START_NODE also when no spot stands on that path node.
    int findSpotIDFromPathNodeID(int nodeId) const;
    void setPlayerIconToCurrPosID();

    // Touches. The first two tell whether a spot is being touched.

    bool touchesBegan(engine::Touch* touch);
    bool touchesMoved(engine::Touch* touch);
    void touchesEnded(engine::Touch* touch);
    /// Whether this touch, ended now, would tap a spot: one that began on it, stayed on it, and found the map free.
    bool takesTap(engine::Touch* touch) const;
    void touchesCancelled(engine::Touch* touch);
    bool hasTouchedSpot() const { return m_touchedSpot != nullptr; }
    void clearTouchedSpots();
    /// A locked map takes neither taps nor drags.
    void setMapLocked(bool locked);
    void animateToOffset(const engine::Vec2& offset, engine::FiniteTimeAction* then = nullptr);

    // The enemy that was tapped to be fought

    CharacterData* getCurrTargetEnemyData() const { return m_targetEnemy; }
    /// Leaves its record to the battle that is about to start.
    void releaseTargetEnemyData();
    void battleStartAnimDone();

    // The prizes of the card game after the zone, which are rolled when the run begins

    void writePrizes();
    std::vector<DailyBonusItemInfo> lookupPrize(const std::string& name) const;

    const engine::Size& getMapSize() const { return m_mapSize; }
    void setMapSize(const engine::Size& size) { m_mapSize = size; }
    engine::Sprite* getPlayerIcon() const { return m_playerIcon; }
    void setPlayerIcon(engine::Sprite* icon) { m_playerIcon = icon; }
    bool getTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    bool getMapPosLocked() const { return m_mapPosLocked; }
    void setMapPosLocked(bool locked) { m_mapPosLocked = locked; }
    int getMaxEnemyCount() const { return m_maxEnemyCount; }
    void setMaxEnemyCount(int count) { m_maxEnemyCount = count; }
    int getStartingTileID() const { return m_startingTileId; }
    void setStartingTileID(int id) { m_startingTileId = id; }
    const PreBattleCallback& getPreBattleCallback() const { return m_preBattleCallback; }
    void setPreBattleCallback(PreBattleCallback callback) { m_preBattleCallback = std::move(callback); }
    const std::function<void()>& getZoneCompleteCallback() const { return m_zoneCompleteCallback; }
    void setZoneCompleteCallback(std::function<void()> callback) { m_zoneCompleteCallback = std::move(callback); }

private:
    enum Depth { GROUND_Z = 0, OBJECT_Z = 2, SPOT_Z = 5, FIRST_SPOTS_Z = 6, CHECKPOINT_Z = 8, PLAYER_Z = 9 };

    void takeLayers();
    void createEnemySpots();
    void createCheckpointSpots();
    void createPath();
    void updateSpotsStatusAndPathNodes();
    void markSpotsAroundStart();
    void markSpotsAroundCleared();
    void markExit();
    std::vector<int> enemiesReachableFrom(const ZoneSpot* spot) const;
    /// By its place in the list; null for any other number.
    EnemySpot* enemySpotAt(int number) const;
    int currentAccessNode() const;

    ZoneSpot* findTouchedSpot(const engine::Touch* touch) const;
    void currentSpotTapped(ZoneSpot* spot);
    void walkToward(const ZoneSpot* spot);
    void stepWalk(float seconds);
    /// Why a walk ended short of the spot that was tapped.
    void sayWhoBlocksTheWay(const EnemySpot* blocker);
    /// Null for an opponent that the book has nothing to say about.
    static void updateStatusBook(CharacterData* opponent);

    engine::Handle<engine::TileMap> m_tileMap;
    engine::Size m_mapSize;
    int m_startingTileId = 0;
    Path* m_path = nullptr;
    std::vector<EnemySpot*> m_enemySpots;
    std::vector<CheckpointSpot*> m_checkpointSpots;
    CheckpointSpot* m_startSpot = nullptr;
    CheckpointSpot* m_exitSpot = nullptr;
    int m_maxEnemyCount = 0;

    engine::Sprite* m_playerIcon = nullptr;
    int m_currentNode = START_NODE;
    float m_walkTime = 0;
    bool m_touchEnabled = true;
    bool m_mapPosLocked = false;
    ZoneSpot* m_touchedSpot = nullptr;
    /// The enemy at which the walk under way stops short of its goal, if any.
    const EnemySpot* m_blocker = nullptr;
    CharacterData* m_targetEnemy = nullptr;

    PreBattleCallback m_preBattleCallback;
    std::function<void()> m_zoneCompleteCallback;
    engine::ValueMap m_dropTables;
};
