#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "shell/scenes/GenericCCB.h"

/// One row of a tower's leaderboard.
class TowerLeaderboardEntry : public engine::Node, public GenericCCB {
public:
    static TowerLeaderboardEntry* createCCB();
    /// Rank 0 is unranked. The player's own row is red.
    void setup(const std::string& name, int rank, int score, bool showBar, bool own);

private:
    GenericCCBData<engine::Label> m_playerLabel{this, "player_label"};
    GenericCCBData<engine::Label> m_rankLabel{this, "rank_label"};
    GenericCCBData<engine::Label> m_scoreLabel{this, "score_label"};
    GenericCCBData<engine::Sprite> m_baseBar{this, "base_bar"};
};
