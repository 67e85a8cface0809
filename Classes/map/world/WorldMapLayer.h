#pragma once

#include "menus/StatusBookDelegate.h"
#include "server/ServerAPI.h"
#include "shell/ZVLayer.h"
#include "shell/popups/Popup.h"

class HUDLayer;
class MapUI;
class PreZoneGoals;
class SocialGateIcon;
class TowerIcon;
class TutorialText;
class WorldMap;
class ZoneIcon;

namespace engine {
class Sprite;
} // namespace engine

/// The world map screen: it scrolls the map, leads into zones and towers, and greets each return with its entry flow.
class WorldMapLayer : public ZVLayer, public StatusBookDelegate {
public:
    static WorldMapLayer* create(ZVLayerType type) { return createWithType<WorldMapLayer>(type); }
    ~WorldMapLayer() override;
    bool init() override;

    WorldMap* getWorldMap() const { return m_worldMap; }
    /// True while the screen runs the animations and popups that it shows on entering.
    virtual bool getIsInEntryFlow() const { return m_inEntryFlow; }
    void startWorldMapEntryFlow();
    bool checkZoneClearAnimFlow();
    void addFriendNodes(const std::vector<ServerAPI::Zone::PlayerZoneId>& friendZones);
    void removeFriendNodes();

    void setMapPosToTargetZoneIconCenter();
    void zoneIconPressed(int zoneId);
    /// The answer of the goals panel: a zone, or a negative number when it was closed.
    void startZone(const int& result);
    void reEnableUI();

    void update(float seconds) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void statusBookEnabled() override;
    void statusBookDisabled() override {}

protected:
    void doTransitionIn() override;
    void doTransitionOut() override;
    void doResumeAudio() override;
    void doLayerStart() override;
    void doLayerResume() override;
    /// The map shows its own notices, and stays when a screen laid over it closes.
    void doResynchronizeCallables() override;

private:
    enum class EntryStep {
        None,
        ZoneClear,
        GatePopup,
        Congratulations,
        GateKeys,
        Promotions,
        DeepLink,
        GameServices,
        End,
    };

    enum class TutorialStep { None = -1, ShopKey = 41, Shield = 67 };

    static HUDLayer* hud();
    static MapUI* topBar();
    static void enableEventTimer(bool enabled);
    static void trackFirstPlay(const char* event);
    void showPopup(Popup::Type type, void (WorldMapLayer::*closed)(const int&), const std::string& attribute = {});
    engine::Vec2 clampToScreen(const engine::Vec2& mapPosition) const;

    // Zones and towers

    void onZoneIconTouch(ZoneIcon* icon);
    bool createGoalsPanel();
    void showGoals(int zoneId);
    void onTowerIconTouch(TowerIcon* icon);
    void onEventTimerTouch(const std::string& towerId);
    void openTower(const std::string& towerId, const char* eventName);
    bool offerMissingContent(int zoneId, const std::string& towerId, const std::string& header);
    void contentDownloaderClosed(const int& result);
    void towerPopupClosed(const int& result);

    // Gates

    void onSocialGateIconTouch(SocialGateIcon* icon);
    void sgPopupClosedCallback(const int& result);
    void checkSocialGateIsUnblocked();
    void openGateWithKeys(const std::string& gate);
    void displayUnlockGateAnim(float);
    void sgUnblockPopupClosedCallback(const int& result);
    void UnBlockGateAnimDone();

    // The entry flow. Each step answers true when something else will call checkNextFlow().

    void checkNextFlow(bool unused = false);
    bool runEntryStep();
    bool playZoneClear();
    bool showGatePopup();
    bool showCongratulations();
    bool checkGateKeys();
    bool showPromotions();
    void endEntryFlow();
    void handOverToPlayer();
    bool entryFlowWaits() const { return m_inEntryFlow && !m_badgeCheckPassed; }

    void scheduleZoneClearAnimFlow();
    void startZoneClearAnimFlow(float);
    void zoneClearAnimFlowDone(bool);
    void resumeToNormalFlow(float);

    // Tutorial

    void prepareTutorial();
    void setTutorialStepBySequence();
    void startTutorialSequence();
    void doTutorialSequence();
    void showArrowAtZone1();
    void hideArrowAtZone1();
    void showFarewell();
    void tutorialButtonPressed(TutorialText* bubble);

    WorldMap* m_worldMap = nullptr;
    engine::Handle<PreZoneGoals> m_preZoneGoals;
    /// Remembered, so that the destructor need not ask a screen manager that may be on its way out.
    engine::WeakHandle<HUDLayer> m_hud;
    bool m_uiLocked = false;
    engine::Vec2 m_scrollTarget;
    bool m_scrolling = false;

    EntryStep m_entryStep = EntryStep::None;
    bool m_inEntryFlow = false;
    bool m_skipEntryFlow = false;
    /// The flow went on without waiting for the top bar's badges.
    bool m_badgeCheckPassed = false;
    bool m_gatePopupInFlow = false;

    bool m_tutorialMode = false;
    bool m_tutorialFinale = false;
    TutorialStep m_tutorialStep = TutorialStep::None;
    engine::WeakHandle<TutorialText> m_bubble;
    engine::WeakHandle<engine::Sprite> m_zoneArrow;
    bool m_zoneArrowShown = false;
};
