#pragma once

#include "engine/scene/Node.h"
#include "shell/scenes/GenericCCB.h"

/// A tower's button on the world map.
class TowerIcon : public engine::Node, public GenericCCB {
public:
    /// Locked: its world is not reached. Open: the world is, but the tower's zone is not passed.
    enum class State { Locked = 0, Open = 1, Unlocked = 2 };
    using TouchCallback = std::function<void(TowerIcon*, engine::ControlEvent)>;

    static TowerIcon* createCCB();

    void setupTower(int zoneLimit, const std::string& towerId, const TouchCallback& onTouch, bool forceLocked);
    void updateTowerState();
    void updateLeader();
    ZVControlButton* getButton() const;
    State getState() const;
    std::string getTowerID() const;
    int getZoneLimit() const;
    int getSectionId() const;
    void setSectionId(int section);
};
