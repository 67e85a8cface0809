#pragma once

#include "engine/tilemap/TileMap.h"
#include "engine/ui/ControlEvent.h"
#include "server/ServerAPI.h"
#include "shell/popups/PopupCallable.h"

#include <map>

class FriendNode;
class PlayerIcon;
class SocialGateIcon;
class TowerIcon;
class ZoneIcon;
class ZVControlButton;

/// The tall campaign map: a section for each world, with its zones, tower and gate, the friends' portraits and the
/// player's marker. Only the focused section and its neighbours are loaded.
class WorldMap : public engine::TileMap, public PopupCallable {
public:
    /// The id of the first zone, which the player knows as zone 1.
    static constexpr int ZONE_ID_NUMBER_OFFSET = 3;
    static constexpr int ZONES_PER_SECTION = 13;
    static constexpr int MIN_SECTION_NUM = 0;
    /// One past the last section.
    static constexpr int MAX_SECTION_NUM = 4;
    static constexpr int LAST_ZONE_ID = ZONE_ID_NUMBER_OFFSET + MAX_SECTION_NUM * ZONES_PER_SECTION - 1;
    static constexpr int SECTION_NUM_TO_PRELOAD = 1;
    static constexpr int LOADING_SECTION_HEIGHT = 1680;
    static constexpr engine::Vec2 PLAYER_ICON_OFFSET{40, -40};

    using ZoneCallback = std::function<void(ZoneIcon*)>;
    using GateCallback = std::function<void(SocialGateIcon*)>;
    using TowerCallback = std::function<void(TowerIcon*)>;
    using EventTimerCallback = std::function<void(const std::string& towerId)>;
    using FriendZones = std::vector<ServerAPI::Zone::PlayerZoneId>;

    /// A friend's furthest zone and portrait. The portrait leaves the map with it.
    class FriendNodeData {
    public:
        FriendNodeData() = default;
        FriendNodeData(int zoneId, FriendNode* node);
        FriendNodeData(const FriendNodeData&) = delete;
        FriendNodeData& operator=(const FriendNodeData&) = delete;
        ~FriendNodeData();

        int getZoneId() const { return m_zoneId; }
        void setZoneId(int zoneId) { m_zoneId = zoneId; }
        FriendNode* getFriendNode() const { return m_node; }
        void setFriendNode(FriendNode* node);

    private:
        int m_zoneId = -1;
        engine::Handle<FriendNode> m_node;
    };

    static WorldMap* create(int zoneId, ZoneCallback onZone, GateCallback onGate, TowerCallback onTower);
    WorldMap(int zoneId, ZoneCallback onZone, GateCallback onGate, TowerCallback onTower);
    bool init() override;
    void setEventTimerCallback(EventTimerCallback callback) { m_onEventTimer = std::move(callback); }

    virtual int getCurrFocusedZoneID() const { return m_currentZoneId; }
    virtual int getCurrFocusedSectionID() const { return m_focusedSection; }
    virtual engine::Size getWorldMapSize() const { return {}; }
    virtual bool getAddedFriends() const { return false; }
    /// An icon is being pressed.
    virtual bool getInUse() const { return m_inUse; }
    virtual bool getIsGateUnblockFlow() const { return m_gateUnblockFlow; }
    virtual void setIsGateUnblockFlow(bool unblocking) { m_gateUnblockFlow = unblocking; }

    // Sections

    virtual void loadSection(int section);
    void removeSection(int section);
    bool checkTargetSectionIsLoaded(int section) const;
    void updateSections(int focused);
    /// Follows the map's position.
    void updateSectionContents();
    void checkCurrentFocusedSection();

    // Icons

    /// Null while the zone's section is not loaded.
    ZoneIcon* getZoneIconForZoneId(int zoneId) const;
    /// The focused icon; with `ofCurrentZone`, or when there is none, the current zone's.
    ZoneIcon* getCurrentFocusedZoneIcon(bool ofCurrentZone) const;
    void setFocusedZoneIcon(ZoneIcon* icon);
    engine::Vec2 getFocusedIconPos();
    void updatePlayerIconPosWithZone(ZoneIcon* unused, bool animate);
    void updatePlayerIconPos() { updatePlayerIconPosWithZone(nullptr, false); }

    void setZoneIconAnimationLoopEnabled(bool throb, bool chestLoop);
    void updateZoneAccessibility();
    void updateTowerIconState();
    void updateSocialGateIconDisplay();
    void updateIconStateForSGUnlock();
    static int getTowerUnlockZone(const std::string& towerId);

    // Touches

    void zoneIconTouched(ZoneIcon* icon, engine::ControlEvent event);
    void towerIconTouched(TowerIcon* icon, engine::ControlEvent event);
    void socialGateIconPressed(SocialGateIcon* icon, engine::ControlEvent event);
    void eventTimerTouched();
    void playerIconMoved();
    void towerLockedPopupClosed(const int& result);
    /// Says when the tower opens, also when its icon is not on the map at the moment.
    void showTowerLockedNotice(const std::string& towerId, int zoneLimit);
    void unavailableZoneAlertClosed(const int& result);

    /// For the buttons of all icons but one, which goes on taking touches.
    void pushButtonIgnoreState(bool ignore, ZVControlButton* except = nullptr);
    void popButtonIgnoreStates();
    void popZoneIconButtonIgnoreStates();
    void popSocialGateIconButtonIgnoreStates();
    void popTowerIconButtonIgnoreStates();

    // The zone-clear flow shows what the last visit earned. Icons ignore touches while it runs.

    /// Puts the icons back as they were before that visit. True when there is something to show.
    bool prepareZoneClearAnimFlow();
    void startZoneClearAnimFlow(std::function<void(bool)> done);
    void nextStep(bool unused = false);
    void zoneClearAnimFlowDone();

    // Friends

    void setFBFriendData(const FriendZones& zones);
    void unsetFBFriendData();
    void addFriendNode(int section, bool show);
    void removeAllFriendNodes();

private:
    enum Depth {
        BACKGROUND_Z = 0,
        LOW_PARTICLES_Z = 1,
        FOREGROUND_Z = 4,
        FRIEND_Z = 6,
        ICON_Z = 7,
        PLAYER_Z = 8,
        HIGH_PARTICLES_Z = 9,
    };

    enum class ZoneClearStep { FlashStars, ShowCleared, ShowNewZone, MoveMarker, End };

    /// What a loaded section has put on the map, beside its zone and tower icons.
    struct Section {
        std::vector<engine::Handle<engine::Node>> layers;
        std::vector<engine::Handle<engine::Node>> particles;
        /// Only the first is kept up to date.
        std::vector<engine::Handle<SocialGateIcon>> gates;
    };

    static int sectionOfZone(int zoneId);
    void takeLayers(const engine::TileMap& file, int section);
    void addZoneIcon(const engine::ValueMap& spot, int section, int index);
    void addTowerIcon(const engine::ValueMap& spot, int section);
    void addGateIcon(const engine::ValueMap& spot, int section);
    void addParticles(const engine::ValueMap& spot, int section);
    void place(engine::Node* node, const engine::ValueMap& spot, int section, Depth depth);
    std::vector<SocialGateIcon*> gateIcons() const;

    bool trackPress(ZVControlButton* button, engine::ControlEvent event);
    void lockAllButtons();
    void moveMarker(const engine::Vec2& target);
    void moveMarkerToNewZone();

    int m_currentZoneId;
    int m_focusedSection = 0;
    bool m_inUse = false;
    ZoneCallback m_onZone;
    GateCallback m_onGate;
    TowerCallback m_onTower;
    EventTimerCallback m_onEventTimer;

    std::map<int, Section> m_sections;
    std::vector<engine::Handle<ZoneIcon>> m_zoneIcons;
    std::vector<engine::Handle<TowerIcon>> m_towerIcons;
    ZoneIcon* m_focusedIcon = nullptr;
    PlayerIcon* m_playerIcon = nullptr;

    bool m_blocked = false;
    bool m_gateUnblockFlow = false;
    ZoneClearStep m_zoneClearStep = ZoneClearStep::FlashStars;
    std::function<void(bool)> m_zoneClearDone;

    bool m_friendDataSet = false;
    /// By social id.
    std::map<std::string, FriendNodeData> m_friends;
};
