#pragma once

#include "battleui/result/ScoreLabelGroup.h"
#include "engine/actions/InstantActions.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"

#include <array>

/// The panel that counts up the score of a cleared floor, row by row.
class FloorSummary : public engine::Node, public GenericCCB {
public:
    static FloorSummary* createCCB();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    /// Prepares the count. The header starts with the prefix.
    void start(int monsterKills, int turnBonus, int handBonus, const std::string& prefix);
    /// Runs when the player confirms.
    void setCallback(const std::function<void()>& done) { m_done = done; }
    void animateIn(engine::CallFunc* then);
    void animateOut(engine::CallFunc* then);
    /// Does nothing while a count runs.
    void doTallyDisplay();
    /// With `skipped`, a running count ends at once.
    void tallyComplete(bool skipped);

private:
    using Labels = ScoreLabelGroup<GenericCCBData<engine::Label>, GenericCCBData<engine::Label>>;

    struct Row {
        Row(GenericCCB* owner, const std::string& name)
            : labels(owner, name, name + "Score"), node(owner, name + "Node"), icon(owner, name + "Icon") {}

        Labels labels;
        GenericCCBData<engine::Node> node;
        GenericCCBData<engine::Sprite> icon;
        /// The total before and after this row.
        int start = 0;
        int end = 0;
    };

    enum UpdateSegment { MonsterKills, TurnBonus, HandBonus, SegmentCount };

    void setProperties();
    void tallyDisplay();

    int m_finalTotal = 0;
    /// The next row to count.
    int m_step = SegmentCount;
    std::function<void()> m_done;

    std::array<Row, SegmentCount> m_rows{{{this, "m_monsterDrop"}, {this, "m_turnBonus"}, {this, "m_handBonus"}}};
    Labels m_total{this, "m_total", "m_totalScore"};
    GenericCCBData<engine::Node> m_totalScoreNode{this, "m_totalScoreNode"};
    GenericCCBData<engine::Sprite> m_totalScoreIcon{this, "m_totalScoreIcon"};
    GenericCCBData<engine::Node> m_scoreAdjustedNode{this, "m_scoreAdjustedNode"};
    GenericCCBData<engine::Label> m_header{this, "m_header"};
    GenericCCBData<engine::Node> m_buttonNode{this, "m_buttonNode"};
    GenericCCBData<engine::Label> m_buttonLabel{this, "m_buttonLabel"};
    GenericCCBData<ZVControlButton> m_button{this, "m_button"};
    GenericCCBData<engine::Node> m_container{this, "m_container"};
};
