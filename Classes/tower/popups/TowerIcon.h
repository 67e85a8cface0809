#pragma once

#include "engine/scene/Sprite.h"
#include "shell/scenes/GenericCCB.h"
#include "tower/popups/RankManager.h"

class ZVSprite;

/// A tower's button on the world map, with the picture of the friend who leads it.
class TowerIcon : public engine::Node, public GenericCCB, public LeaderRankDelegate {
public:
    /// Locked: its world is not reached. Open: the world is, but the tower's zone is not passed.
    enum class State { Locked = 0, Open = 1, Unlocked = 2 };
    using TouchCallback = std::function<void(TowerIcon*, engine::ControlEvent)>;

    static TowerIcon* createCCB();
    ~TowerIcon() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void updateTowerLeader(const std::string& pictureRef) override;

    /// Names the node "tower_" and the id.
    void setupTower(int zoneLimit, const std::string& towerId, const TouchCallback& onTouch, bool forceLocked);
    void updateTowerState();
    void updateLeader();
    void setEnabled(bool enabled) { m_base->setEnabled(enabled); }
    ZVControlButton* getButton() const { return m_base; }
    State getState() const { return m_state; }
    std::string getTowerID() const { return m_towerId; }
    int getZoneLimit() const { return m_zoneLimit; }
    int getSectionId() const { return m_sectionId; }
    void setSectionId(int section) { m_sectionId = section; }

private:
    /// Records an unlocked tower in the profile.
    State resolveState() const;
    void showState(State state);

    State m_state = State::Locked;
    std::string m_towerId;
    int m_zoneLimit = 0;
    int m_sectionId = 0;
    TouchCallback m_onTouch;
    ZVSprite* m_leaderPicture = nullptr;

    GenericCCBData<engine::Node> m_leaderNode{this, "leader_node"};
    GenericCCBData<engine::Node> m_friendNode{this, "friend_node"};
    GenericCCBData<ZVControlButton> m_base{this, "base"};
    GenericCCBData<engine::Sprite> m_effect{this, "effect"};
};
