#pragma once

#include "battleui/result/ScoreLabelGroup.h"
#include "engine/actions/InstantActions.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"

#include <array>
#include <functional>

class BattleSettings;
class CharacterData;

/// The victory panel: it counts the battle's rewards up, row by row, into a total.
class BattleWin : public engine::Node, public GenericCCB {
public:
    enum UpdateSegment { MonsterDrop = 0, TurnBonus = 1, HandBonus = 2, SEGMENT_COUNT };

    static constexpr int DELAY_SHOW_ID = 22;
    static constexpr int COUNT_UP_ID = 23;
    static constexpr float DELAY_INTERVAL = 0.1f;

    static BattleWin* createCCB(engine::Node* owner);
    static BattleWin* create() { return engine::createObject<BattleWin>(); }

    bool init() override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    void start(CharacterData* opponent, int turnBonus, int handBonus, bool monsterEscaped);
    /// A tower counts points instead of coins. The settings may be null.
    void setProperties(BattleSettings* settings);
    /// Runs when the player accepts.
    void setCallback(std::function<void()> callback) { m_callback = std::move(callback); }

    void animateIn(engine::CallFunc* done);
    void animateOut(engine::CallFunc* done);
    void doTallyDisplay();
    void tallyDisplay();
    /// With `skip`, every row first jumps to its end.
    void tallyComplete(bool skip);

private:
    using LabelGroup = ScoreLabelGroup<GenericCCBData<engine::Label>, GenericCCBData<engine::Label>>;

    /// The running total before and after a row is counted.
    struct UpdateData {
        int from = 0;
        int to = 0;
        float duration = 0;
    };

    struct Row {
        /// The members' names all start with `name`.
        Row(GenericCCB* owner, const std::string& name)
            : node(owner, name + "Node"), labels(owner, name, name + "Score"), icon(owner, name + "Icon") {}

        GenericCCBData<engine::Node> node;
        LabelGroup labels;
        GenericCCBData<engine::Sprite> icon;
        UpdateData segment;
    };

    void makeRoomForTotal();

    std::array<Row, SEGMENT_COUNT> m_rows{{{this, "m_monsterDrop"}, {this, "m_turnBonus"}, {this, "m_handBonus"}}};
    LabelGroup m_total{this, "m_total", "m_totalScore"};
    GenericCCBData<engine::Node> m_totalScoreNode{this, "m_totalScoreNode"};
    GenericCCBData<engine::Node> m_buttonNode{this, "m_buttonNode"};
    GenericCCBData<engine::Label> m_header{this, "m_header"};
    GenericCCBData<engine::Label> m_flavorText{this, "m_flavorText"};
    GenericCCBData<ZVControlButton> m_button{this, "m_button"};
    GenericCCBData<engine::Node> m_scoreAdjustedNode{this, "m_scoreAdjustedNode"};
    GenericCCBData<engine::Sprite> m_totalScoreIcon{this, "m_totalScoreIcon"};
    GenericCCBData<engine::Node> m_container{this, "m_container"};

    std::function<void()> m_callback;
    engine::Handle<engine::Action> m_rowRevealAction;
    /// The next row to count.
    int m_tallyIndex = SEGMENT_COUNT;
    int m_finalTotal = 0;
};
