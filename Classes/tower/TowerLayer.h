/*
 * Declares the layer that connects TowerMain's requests with the HUD, the pre-battle panel and the
 * battle, and that keeps the panels between uses.
 */
#pragma once

#include "shell/ZVLayer.h"

class BattleResult;
class CharacterData;
class LayerBlocker;
class PreBattleNode;
class TowerMain;

/// The tower screen. It hosts TowerMain, the pre-battle panel and the question whether to give a floor up.
class TowerLayer : public ZVLayer {
public:
    static TowerLayer* create(ZVLayerType type) { return createWithType<TowerLayer>(type); }
    bool init() override;

    TowerMain* getTowerMain() const { return m_towerMain; }
    void towerForfeitBegan();

protected:
    void doResynchronizeCallables() override;
    void doResumeAudio() override;
    void doLayerResume() override;

private:
    void prepareStatusBook();
    bool isPreBattleShown() const;
    void createPreBattle(CharacterData* target);
    void setPreBattleBlockerShown(bool shown);
    void preBattleLaunchButtonTransitionedIn();
    void preBattleCompleted(const int& result);
    void launchBattle();
    void showTowerForfeit();
    void towerForfeitEnded(const bool& stay);
    void helpPopupClosedCallback(const int& result);

    engine::Handle<TowerMain> m_towerMain;
    // The handle keeps the overlay alive while it is off the scene, between one forfeit question
    // and the next.
    engine::Handle<BattleResult> m_forfeitOverlay;
    // Panel and blocker are created on first use and then only hidden. As children of the layer
    // they live as long as it does.
    PreBattleNode* m_preBattle = nullptr;
    LayerBlocker* m_preBattleBlocker = nullptr;
    /// Owned by its frame.
    CharacterData* m_target = nullptr;
};
