#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "map/panels/ZonePanel.h"

#include <array>
#include <map>

/// The panel that counts up a completed zone's score, line by line, and then its treasure bonus.
class ZoneTotals : public ZonePanel {
public:
    static constexpr const char* TRANSITION_IN = "ZoneTotals_transitionIn";
    static constexpr const char* TRANSITION_OUT = "ZoneTotals_transitionOut";

    /// The keys of the lines.
    static constexpr const char* MONSTER_DROP = "monsterDrop";
    static constexpr const char* TURN_BONUS = "turnBonus";
    static constexpr const char* HAND_BONUS = "handBonus";
    static constexpr const char* COMPLETION_BONUS = "completionBonus";
    static constexpr const char* REFILL_CHIP = "refillChipBonus";
    static constexpr const char* REFILL_CHIP_COUNT = "refillChipCount";
    static constexpr const char* ZONE_TOTAL = "zoneTotal";
    static constexpr const char* BONUS_DROP = "bonusDrop";
    static constexpr const char* GOLD_TREASURE = "goldTreasure";
    static constexpr const char* SILVER_TREASURE = "silverTreasure";
    static constexpr const char* BRONZE_TREASURE = "bronzeTreasure";
    static constexpr const char* ACCEPT_BUTTON_NODE = "acceptButton";
    static constexpr std::array NORMAL_TREASURELESS_NODE_KEYS = {
        COMPLETION_BONUS, TURN_BONUS, HAND_BONUS, REFILL_CHIP, MONSTER_DROP, ZONE_TOTAL, ACCEPT_BUTTON_NODE};

    /// The order of treasure holders.
    static constexpr int GOLD_TREASURE_INDEX = 0;
    static constexpr int SILVER_TREASURE_INDEX = 1;
    static constexpr int BRONZE_TREASURE_INDEX = 2;

    static constexpr int DELAY_SHOW_ID = 22;
    static constexpr int COUNT_UP_ID = 23;
    static constexpr float DELAY_INTERVAL = 0.1f;

    static ZoneTotals* create() { return engine::createObject<ZoneTotals>(); }
    /// Fits a picture into each holder: by default the current zone's gold, silver and bronze treasure, centred.
    /// The sheet must be loaded.
    static void setTreasureSprites(const std::vector<engine::Node*>& holders, std::vector<engine::Vec2> anchors = {},
                                   std::vector<std::string> frameNames = {});

    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    /// Takes the numbers from the zone session.
    void start();
    void doTallyDisplay();
    void tallyDisplay();
    /// With `skipped`, every line first jumps to its end.
    void tallyComplete(bool skipped);

    std::function<void()> acceptCallback;

private:
    enum UpdateSegment { Monsters, Turns, Hands, Completion, RefillChips, Bronze, Silver, Gold, Idle };

    struct UpdateData {
        int start = 0;
        int end = 0;
        float duration = 0;
    };
    /// The labels are null where the line has none.
    struct Line {
        GenericCCBData<engine::Node> node;
        GenericCCBData<engine::Label> caption;
        GenericCCBData<engine::Label> value;
    };

    void addLine(const char* key, const char* node, const char* caption = nullptr, const char* value = nullptr);
    void shortenPanel();
    void prepareFinalTexts();
    void showLineSoon(const char* key);
    void tallyCoins(int segment);
    void tallyTreasure(int segment);
    void jumpToEnd();
    void postAchievements() const;

    std::map<std::string, Line> m_lines;
    std::vector<UpdateData> m_segments;
    std::map<std::string, std::string> m_finalTexts;
    int m_tallyStep = Idle;
    bool m_hasTreasure = false;

    GenericCCBData<engine::Label> m_header{this, "m_headerLabelBM"};
    GenericCCBData<engine::Node> m_goldNode{this, "m_goldNode"};
    GenericCCBData<engine::Node> m_silverNode{this, "m_silverNode"};
    GenericCCBData<engine::Node> m_bronzeNode{this, "m_bronzeNode"};
    GenericCCBData<ZVControlButton> m_button{this, "m_button"};
    GenericCCBData<engine::Sprite> m_treasureHighlight{this, "m_treasureHighlight"};
    GenericCCBData<engine::Node> m_popupContainer{this, "m_popupContainer"};
};
