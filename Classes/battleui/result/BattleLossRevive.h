/*
 * Declares the defeat panel that BattleResult shows after a lost battle. The owner creates it with
 * createCCB, fills it once with setProperties, then sets a callback that receives true for a
 * revive and false for giving up. The GenericCCBData members are bound by name to nodes of the
 * layout; the plain members below them hold what the panel must remember between calls.
 */
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"

#include <functional>

class BattleSettings;
class CharacterData;

/// The defeat panel, which offers a revive for gems.
class BattleLossRevive : public engine::Node, public GenericCCB {
public:
    // Timeline names that BattleResult passes to the panel's animation manager, so they must match
    // the layout.
    static constexpr const char* TRANSITION_IN = "BattleLossRevive_transitionIn";
    static constexpr const char* TRANSITION_OUT = "BattleLossRevive_transitionOut";

    static BattleLossRevive* createCCB(engine::Node* owner);
    static BattleLossRevive* create() { return engine::createObject<BattleLossRevive>(); }

    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    /// Does nothing without settings.
    void setProperties(CharacterData* opponent, BattleSettings* settings);
    void setEnabled(bool enabled) { getButtons().setEnabled(enabled); }
    /// It is told whether the player has revived.
    void setCallback(std::function<void(const bool&)> callback) { m_callback = std::move(callback); }

    /// Points a new player to the one free revive.
    void checkReviveTutorialStep();
    // Does nothing when no tutorial layer exists.
    void cleanupReviveTutorial();
    // Runs when the gem popup reports back; the result is ignored, and the gem count is refreshed
    // either way.
    void unlockButtons(int result);
    void recheckPurchasableProductsDone(bool available);

private:
    bool isTowerBattle() const;
    bool isReviveFree() const;
    int revivesLeft() const;
    // The order matters: revivesLeft() reads m_settings, which isTowerBattle() has checked for
    // null.
    bool mustExitFloor() const { return isTowerBattle() && revivesLeft() < 1; }

    void becomeExitPanel();
    void endPanelBelowExit();
    void showRevivesLeft();
    void fitHeader();
    void showPrice();
    void centreTitleWithPrice();
    void showPortrait(const CharacterData* opponent);

    void revive();
    void forfeit();
    void answer(bool revived);
    void openGemShop();
    void showGemPacks();

    GenericCCBData<engine::Label> m_reviveInfo{this, "m_reviveInfo"};
    GenericCCBData<engine::Label> m_gemCount{this, "m_gemCount"};
    GenericCCBData<engine::Label> m_header{this, "m_header"};
    GenericCCBData<engine::Label> m_reviveCost{this, "m_reviveCost"};
    GenericCCBData<engine::Label> m_revivesLeft{this, "m_revivesLeft"};
    GenericCCBData<ZVControlButton> m_reviveButton{this, "m_reviveButton"};
    GenericCCBData<ZVControlButton> m_forfeitButton{this, "m_forfeitButton"};
    GenericCCBData<ZVControlButton> m_addGemsButton{this, "m_addGemsButton"};
    GenericCCBData<engine::Node> m_characterAnchor{this, "m_characterAnchor"};
    GenericCCBData<engine::Node> m_reviveNode{this, "m_reviveNode"};
    GenericCCBData<engine::Node> m_reviveGroupNode{this, "m_reviveGroupNode"};
    GenericCCBData<engine::Node> m_forfeitGroupNode{this, "m_forfeitGroupNode"};
    GenericCCBData<engine::Node> m_currencyContainer{this, "m_currencyContainer"};
    GenericCCBData<engine::Node> m_gemIcon{this, "m_gemIcon"};
    GenericCCBData<engine::Node> m_divider{this, "m_divider"};
    GenericCCBData<engine::Node> m_reviveRibbon{this, "m_reviveRibbon"};
    // Optional, so endPanelBelowExit tests it before use.
    GenericCCBData<engine::Node> m_panel{this, "m_panel", GenericCCBMember::Presence::Optional};

    std::function<void(const bool&)> m_callback;
    // Not owned. It stays null until setProperties receives settings, and they must outlive the
    // panel's use of them.
    BattleSettings* m_settings = nullptr;
    engine::Vec2 m_reviveGroupPosition;
    engine::Vec2 m_forfeitGroupPosition;
    // True from the tutorial step until the free revive is taken.
    bool m_tutorialReviveActive = false;
    engine::WeakHandle<engine::Sprite> m_tutorialArrow;
};
