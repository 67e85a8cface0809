#pragma once

#include "battle/combatant/BattleSettings.h"
#include "menus/StatusBookDelegate.h"
#include "shell/ZVLayer.h"

#include <memory>
#include <optional>
#include <string>

class BackgroundFelt;
class BattleBackgroundUI;
class BattleInfo;
class BattleManager;
class CardManager;
class CharacterData;
class CharacterTray;
class HUDLayer;
class SidebarUI;
class TrayUI;

/// The battle screen. It builds the table, the trays and the sequencer, plays the opening, forwards touches to the
/// table and leaves for the next screen when the battle is over. It holds no rules.
class BattleLayer : public ZVLayer, public StatusBookDelegate {
public:
    /// Takes over the opponent of the player's profile, or both characters in a battle between two players.
    static BattleLayer* create(ZVLayerType type, CharacterData* player, CharacterData* opponent,
                               const BattleSettings& settings);

    BattleLayer();
    ~BattleLayer() override;
    using ZVLayer::init;
    bool init(CharacterData* player, CharacterData* opponent, const BattleSettings& settings,
              TransitionType transition);
    void onExit() override;

    /// `next` None is the screen before the battle. With `story`, a cut-scene that is due comes first.
    void finishBattle(ZVLayerType next, bool story);
    void showBattleInfo(const std::string& text);
    void cancelBattleInfo();

    void statusBookEnabled() override;
    void statusBookDisabled() override;
    void statusPopupDisplayBlocking(bool blocking);

    virtual CharacterTray* getPlayerTray() const { return m_playerTray.get(); }
    virtual CharacterTray* getOpponentTray() const { return m_opponentTray.get(); }
    /// Whom the battle is against, from the start, before its trays are built.
    CharacterData* getOpponentData() const { return m_opponent; }
    virtual CardManager* getCardManager() const { return m_cardManager; }
    virtual BattleBackgroundUI* getBattleBackgroundUI() const { return m_backgroundUI; }
    virtual BackgroundFelt* getBackgroundFelt() const { return m_felt; }
    virtual BattleSettings getBattleSettings() const { return m_settings; }
    BattleManager* getBattleManager() const { return m_battleManager; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

protected:
    void doTransitionIn() override;
    void doTransitionOut() override;
    void doLayerResume() override { transitionInComplete(); }
    void doPause() override { statusBookEnabled(); }
    void doUnpause() override { statusBookDisabled(); }
    void doResumeAudio() override;

private:
    enum Depth { FELT_Z = -10, BOARD_Z = -8, SIDEBAR_Z = -6, TRAY_Z = -4, TABLE_Z = 1, FRONT_Z = 3000 };

    void takeOverCharacters();
    void createBackground();
    /// Everything on the felt but the cards.
    void setFurnitureVisible(bool visible);
    void createSidebars();
    void createTrayDisplays();
    void createPlayerTrays();
    void createCardManager();
    void completeCardManagerConfiguration();
    void createBattleManager();
    void createPokerChipFoutains();
    void playOpening();
    void fillStatusBook();
    void transitionInComplete();
    void turnEndCallback(bool) { m_touchCount = 0; }
    void setBattlePaused(bool paused, bool withOpponent);
    std::optional<int> dueStory() const;

    engine::WeakHandle<HUDLayer> m_hud;
    BattleSettings m_settings;
    CharacterData* m_player = nullptr;
    CharacterData* m_opponent = nullptr;
    std::unique_ptr<CharacterData> m_ownedPlayer;
    std::unique_ptr<CharacterData> m_ownedOpponent;

    engine::Handle<BackgroundFelt> m_felt;
    engine::Handle<BattleBackgroundUI> m_backgroundUI;
    engine::Handle<TrayUI> m_playerTrayUI;
    engine::Handle<TrayUI> m_opponentTrayUI;
    engine::Handle<SidebarUI> m_playerSidebar;
    engine::Handle<SidebarUI> m_opponentSidebar;
    /// Declared after the characters and the displays, which they point to.
    std::unique_ptr<CharacterTray> m_playerTray;
    std::unique_ptr<CharacterTray> m_opponentTray;
    CardManager* m_cardManager = nullptr;
    BattleManager* m_battleManager = nullptr;
    BattleInfo* m_battleInfo = nullptr;

    bool m_battlePaused = false;
    bool m_inTutorial = false;
    bool m_cardManagerConfigured = false;
    engine::Vec2 m_touchStart;
    int m_touchCount = 0;
};
