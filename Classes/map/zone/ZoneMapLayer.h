#pragma once

#include "shell/ZVLayer.h"

#include <functional>
#include <string>

class BattleResult;
class CharacterData;
class LayerBlocker;
class PreBattleNode;
class TutorialText;
class ZoneComplete;
class ZoneMap;

namespace engine {
class Sprite;
}

/// The screen of one zone: it scrolls the zone's map, shows what waits on entering, opens the pre-battle screen, and
/// ends the visit by a battle, the exit or a forfeit.
class ZoneMapLayer : public ZVLayer {
public:
    /// Why the loot popups are showing: the screen was entered, or a chest was opened.
    static constexpr int LOOT_SEQUENCE_INIT = -5;
    static constexpr int LOOT_SEQUENCE_REFRESH = 5;

    /// Analytics steps that the tutorial's blocker sends, and disarms, at the next tap that it lets through.
    static inline bool m_tutStep12aTrackingEnabled = false;
    static inline bool m_tutStep24TrackingEnabled = false;
    static inline bool m_tutStep24aTrackingEnabled = false;
    static inline bool m_tutStep61TrackingEnabled = true;

    static ZoneMapLayer* create(ZVLayerType type);
    bool init() override;

    ZoneMap* getZoneMap() const { return m_zoneMap; }
    /// True while the screen runs the popups that it shows on entering.
    bool getIsInEntryFlow() const { return m_inEntryFlow; }

    // Camera and touches

    engine::Vec2 getOffsetForZoneMapCenteredOnTarget(const engine::Vec2& target) const;
    void setZoneMapToPlayerIcon();
    void setMapToCurrentTile();
    void updateMapPosition(const engine::Vec2& movement);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Entering

    void startZoneMapEntryFlow();
    void checkNextFlow(bool unused = false);
    void runLootSequence(int popupResult = 0);
    void dailyRequestPopupClosed(int result);

    // Meeting an enemy or a chest

    void createPreBattle(CharacterData* character);
    void preBattleLaunchButtonTransitionedIn();
    void preBattleCompleted(int result);

    // Leaving

    void showZoneComplete();
    void zoneCompleteFinished(bool shopChosen);
    void zoneForfeitBegan();
    void showZoneForfeit();
    void zoneForfeitEnded(bool stay);

    // Tutorial

    void setTutorialStepBySequence();
    void startTutorialSequence();
    void doTutorialSequence();
    void tutorialEnemyTapped();
    void setTutorialArrowOnEnemySpotIndex(int spotId);
    void setTutorialArrowOnExitSpot();
    void showMediumTutorialTextForEnemyOnTutorialArrow(const std::string& text, int spotId);
    static void trackTutorialStep(const std::string& step);

protected:
    void doTransitionIn() override;
    void doTransitionOut() override;
    void doUnpause() override;
    void doResumeAudio() override;
    void doLayerStart() override;
    void doLayerResume() override;
    void doLayerSuspend() override;

private:
    enum Depth { MAP_Z = 0, PRE_BATTLE_Z = 2, FORFEIT_Z = 3, ZONE_COMPLETE_BLOCKER_Z = 2000, ZONE_COMPLETE_Z = 2001 };
    enum class EntryStep { None, LoginReward, SpecialMonster, Loot, Promotions, DeepLink, GameServices, End };
    /// Each guided spot takes two taps: one to walk there and one to fight or leave.
    enum class TutorialStep {
        None = -1,
        WalkToFirstMonster = 11,
        FightFirstMonster = 12,
        WalkToNextMonster = 18,
        FightNextMonster = 19,
        WalkToVillageExit = 24,
        LeaveVillage = 25,
        WalkToStatusBookMonster = 27,
        FightStatusBookMonster = 28,
        WalkToMagicExit = 40,
        LeaveMagicZone = 41,
        WalkToFirstZoneMonster = 50,
        FightFirstZoneMonster = 51,
        WalkToSecondZoneExit = 75,
        LeaveSecondZone = 76,
    };

    /// What the world map is told of the last visit.
    enum WinStatus { NOT_WON = 0, EARLY_ZONE_WON = 1, ZONE_WON = 2, CAMPAIGN_WON = 4 };

    static constexpr int NO_LOOT_SEQUENCE = -1;
    static constexpr int NO_REGION = -1;

    static LayerBlocker* createShade(const std::string& name);
    engine::Vec2 clampedMapPosition(const engine::Vec2& position) const;
    bool isCameraMoving() const;
    /// A held map takes no taps or drags, and its indicators stand still.
    void setMapHeld(bool held);
    static void setHudBlocked(bool blocked, bool retractTopBar = false, bool retractGauge = false);

    /// These are true when a popup has opened that will continue the entry flow.
    bool showLoginReward();
    bool announceSpecialMonster();
    void showPromotions();
    void endEntryFlow();
    void showLootPopups();
    void endLootSequence();

    void showPreBattleBlocker();
    /// While a popup stands over the pre-battle screen, the screen's close mark, which would show beside the popup's
    /// ribbon, waits for it to go.
    void hidePreBattleCloseMarkUnderPopups(float seconds);
    bool chooseNotificationText();
    void preparePreBattleNode(bool overrideTip);
    void hidePreBattle();
    void returnFromPreBattle();
    void openChest();
    void startBattle();

    static int winStatusFor(int zone, int maxZone);
    void abandonZone();

    void moveCameraTo(const engine::Vec2& target, const std::function<void()>& thenPoint = {});
    void guideToFirstMonster();
    void guideIntoFirstBattle();
    void guideToNextMonster();
    void guideToVillageExit();
    void guideThroughExit();
    void showTutorialArrow(engine::Sprite* arrow, const engine::Vec2& position, engine::Action* bounce);
    void showTutorialText(TutorialText* text, const engine::Vec2& position);
    void dismissTutorialText();
    void continueTutorialAfter(float seconds);
    static void setUpTutorialBlocker();
    void tearDownTutorialBlocker();

    engine::Handle<ZoneMap> m_zoneMap;
    engine::Size m_mapSize;
    bool m_dragging = false;

    bool m_inEntryFlow = false;
    EntryStep m_entryStep = EntryStep::None;
    int m_newRewardCount = NO_LOOT_SEQUENCE;
    int m_lootSequenceMode = 0;

    engine::Handle<PreBattleNode> m_preBattle;
    engine::Handle<LayerBlocker> m_preBattleBlocker;
    std::string m_notificationText;
    std::string m_attributeText;
    /// Belongs to its spot.
    CharacterData* m_target = nullptr;

    engine::Handle<ZoneComplete> m_zoneComplete;
    engine::Handle<LayerBlocker> m_zoneCompleteBlocker;
    engine::Handle<BattleResult> m_forfeitOverlay;

    bool m_tutorialActive = false;
    /// Once set, the map can no longer be dragged.
    bool m_tutorialStarted = false;
    bool m_waitingForUnpause = false;
    TutorialStep m_tutorialStep = TutorialStep::None;
    int m_tutorialRegionId = NO_REGION;
    engine::Handle<engine::Sprite> m_tutorialArrow;
    engine::Handle<TutorialText> m_tutorialText;
};
