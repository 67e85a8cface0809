#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "server/Leaderboards.h"
#include "shell/popups/CoverClearance.h"
#include "shell/popups/Popup.h"
#include "shell/scenes/GenericCCB.h"
#include "shell/widgets/VirtualScrollView.h"
#include "tower/PrizeButton.h"
#include "tower/TowerData.h"
#include "tower/Towers.h"
#include "tutorial/story/Story.h"

class BossFrame;
class CharacterData;
class EnemyFrame;
class FloorButton;
class FloorSummary;
class LayerBlocker;
class LootTable;

enum class TowerState { FloorSelect = 0, EnemySelect = 1, BossSelect = 2, FloorSummary = 3, PrizeMovie = 4 };

/// The content of the tower screen: the floor list, one floor's page, and the visit of a floor from its entry cost to
/// its prize. Every battle replaces the screen, so a visit lives in the profile and the state is derived from that.
class TowerMain : public engine::Node, public GenericCCB, public VirtualScrollViewDelegate {
public:
    using PreBattleCallback = std::function<void(CharacterData*)>;

    static TowerMain* createCCB();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void virtualScrollViewDidStopScroll(VirtualScrollView* view) override;
    void onEnter() override;
    void onExit() override;

    void setPreBattleCallback(const PreBattleCallback& callback) { m_preBattleCallback = callback; }
    /// Runs the entry action of the current state, once.
    void start();
    /// The target's frame gives up its record, which the battle then owns.
    void handOverToBattle(const CharacterData* target);
    void movieFinished();
    void forfeitResult(bool stay);
    void setButtonsEnabled(bool enabled);
    /// Also refreshes the score, and enables the buttons.
    void updateCoinCounter();
    void resynchronizeCallables();

    bool getStarted() const { return m_started; }
    TowerState getCurrentState() const { return m_state; }
    const TowerOpponent* getCurrentTowerOpponent() const { return &m_currentOpponent; }
    const std::string& getTowerSkin() const { return m_tower.skin; }
    bool getMovieStarted() const { return m_movieStarted; }
    void setMovieStarted(bool started) { m_movieStarted = started; }
    bool getAllEnemiesDead() const { return m_allEnemiesDead; }
    bool getBossDead() const { return m_bossDead; }
    /// The towers are always open.
    bool isEventActive() const { return true; }
    /// For a tower that closes with its event: no more fights are offered, and `start` ends the floor with a notice.
    void setEventConcluded(bool concluded) { m_eventConcluded = concluded; }

private:
    static constexpr int NO_ENEMY = -1;
    static constexpr int BIG_PRIZE_COUNT = 3;

    enum SummaryStep { SummaryIn, SummaryTally, SummaryOut, SummaryDone };

    struct SlidingNode {
        engine::Node* node;
        engine::Vec2 home;
    };

    // Layout (TowerMainPage.cpp)
    void fitToScreen();
    void stackPageBelowHeader();
    void createBlocker();
    void setBlockerShown(bool shown);
    void readTowerData();
    void loadSidebar();
    void floorButtonPressed(FloorButton* button, engine::ControlEvent event);
    void lockFloorList(const FloorButton* held);
    void selectFloorButton(FloorButton* button);
    void slideSidebar(bool hide, bool instant);
    void loadFloor(int index);
    void layOutEnemies();
    void makeNewEnemy(int index, const engine::Vec2& offset);
    void makeBoss();
    void showBigPrizes();
    void toggleLayers();
    /// The loot table is drawn for the tallest screen; on a shorter one it shrinks as popups do and stands below the
    /// header, so that no part of the page's header shows around its ribbon.
    void fitLootTable();
    bool canPressMainButton() const;
    /// Words of the page that the loot table or the summary would cut at its edge make way while it stands, as they do
    /// beside a popup.
    void keepWordsWhole(float seconds);

    // The states (TowerMain.cpp)
    const FloorData& floor() const { return m_tower.floors.at(m_floorIndex); }
    void restoreVisit();
    void dropUnknownFloors();
    TowerState bringOutYourDead(bool kill);
    void initState(TowerState state);
    void initFloorSelect();
    void initFight(const std::string& header);
    void initSummary();
    void startEnemySelect();
    void startBossSelect();
    void showEventConcluded();
    void enemyKillAnimDone();
    void bossKillAnimDone();
    void highlightNextEnemy();
    void selectEnemy(int index);
    void enemyButtonPressed(int index);
    void summaryNextStep();
    void exitFloor();

    // The buttons (TowerMainButtons.cpp)
    void mainButtonPressed();
    void closePressed();
    void showPopup(Popup::Type type, const engine::Value& attribute = {});
    void payForFloor();
    void purchaseFlowDone(const bool& ok);
    void enterFloor();
    void startBattle(CharacterData* target);
    void showLootTable();
    void revealLootTable();
    void lootTableClosed();

    // The prize (TowerMainPrize.cpp)
    std::string rollForLoot() const;
    std::vector<Story::Item> getLootFromID(const std::string& id, bool& unique) const;
    void launchGachaMovie();
    void awardPrize();

    TowerData m_tower;
    ServerAPI::Leaderboards m_leaderboards;
    PreBattleCallback m_preBattleCallback;
    TowerOpponent m_currentOpponent;
    TowerState m_state = TowerState::FloorSelect;
    int m_floorIndex = Towers::NO_FLOOR;
    int m_selectedEnemy = NO_ENEMY;
    int m_summaryStep = SummaryIn;
    bool m_started = false;
    bool m_returnedFromBattle = false;
    bool m_movieStarted = false;
    /// The next toggleLayers() cross-fades from the enemies to the boss.
    bool m_bossTransition = false;
    bool m_allEnemiesDead = false;
    bool m_bossDead = false;
    bool m_eventConcluded = false;
    /// Where the scene puts the tower's name: between the coin count and the help button.
    float m_headerBesideCoinsX = 0;

    engine::Handle<LootTable> m_lootTable;
    FloorSummary* m_summary = nullptr;
    LayerBlocker* m_blocker = nullptr;
    VirtualScrollView* m_floorList = nullptr;
    engine::Rect m_listView;
    std::vector<FloorButton*> m_floorButtons;
    FloorButton* m_selectedFloorButton = nullptr;
    std::vector<EnemyFrame*> m_enemyFrames;
    /// Null on a floor without a name.
    BossFrame* m_bossFrame = nullptr;
    engine::Vec2 m_sidebarHome;
    /// The parts of the floor page, from the top down.
    std::vector<SlidingNode> m_pageNodes;
    CoverClearance m_clearance;

    GenericCCBData<engine::Node> m_floorSidebar{this, "floor_sidebar"};
    GenericCCBData<engine::Node> m_sidebarContent{this, "sidebar_content"};
    GenericCCBData<engine::Node> m_header{this, "header"};
    GenericCCBData<engine::Node> m_coinNode{this, "scDisplayNode"};
    GenericCCBData<engine::Node> m_bossNode{this, "boss_node"};
    GenericCCBData<engine::Node> m_enemiesNode{this, "enemies_node"};
    GenericCCBData<engine::Node> m_prizeNode{this, "prize_node"};
    GenericCCBData<engine::Node> m_content{this, "content"};
    GenericCCBData<engine::Node> m_enterNode{this, "enter_tower_node"};
    GenericCCBData<engine::Node> m_scoreNode{this, "towerScoreNode"};
    GenericCCBData<engine::Node> m_leader{this, "leader"};
    GenericCCBData<engine::Node> m_mainButtonNode{this, "main_button_node"};
    GenericCCBData<engine::Node> m_refillDisabledNode{this, "refill_disabled_node"};
    GenericCCBData<engine::Node> m_descriptionNode{this, "descriptionLabelNode"};
    std::vector<GenericCCBData<PrizeButton>> m_bigPrizes =
        numberedMembers<PrizeButton>("prize_", 0, BIG_PRIZE_COUNT - 1);

    GenericCCBData<ZVControlButton> m_mainButton{this, "main_button"};
    GenericCCBData<ZVControlButton> m_closeButton{this, "closeBtn"};
    GenericCCBData<ZVControlButton> m_allPrizesButton{this, "allPrizes"};
    GenericCCBData<ZVControlButton> m_addCoinsButton{this, "addScBtn"};
    GenericCCBData<ZVControlButton> m_leaderboardButton{this, "leaderboard_button"};
    GenericCCBData<ZVControlButton> m_helpButton{this, "helpButton"};

    GenericCCBData<engine::Label> m_allPrizesLabel{this, "allPrizes_label"};
    GenericCCBData<engine::Label> m_largeButtonLabel{this, "button_label_large"};
    GenericCCBData<engine::Label> m_smallButtonLabel{this, "button_label_small"};
    GenericCCBData<engine::Label> m_costLabel{this, "button_label_cost"};
    GenericCCBData<engine::Label> m_revivesLabel{this, "revives_label"};
    GenericCCBData<engine::Label> m_revivesValueLabel{this, "revives_value_label"};
    GenericCCBData<engine::Label> m_descriptionLabel{this, "description_label"};
    GenericCCBData<engine::Label> m_coinLabel{this, "sc_amount_label"};
    GenericCCBData<engine::Label> m_headerLabel{this, "header_label"};
    GenericCCBData<engine::Label> m_suggestedHealthLabel{this, "suggested_health_value_label"};
    GenericCCBData<engine::Label> m_scoreLabel{this, "tower_score_label"};
    GenericCCBData<engine::Label> m_timerLabel{this, "timer_label"};

    GenericCCBData<engine::Sprite> m_sidebarBackground{this, "sidebar_bg"};
    GenericCCBData<engine::Sprite> m_scoreIconHighlight{this, "tower_score_icon_highlight"};
    GenericCCBData<engine::Sprite> m_scorePointIcon{this, "tower_score_point_icon"};
    GenericCCBData<engine::Sprite> m_scoreFrame{this, "tower_score_frame"};
};
