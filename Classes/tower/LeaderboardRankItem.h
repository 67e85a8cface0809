#pragma once

#include <string>

/// One row of a leaderboard.
struct LeaderboardRankItem {
    std::string zvkId;
    std::string fbId;
    std::string displayName;
    int score = 0;
    /// 0 for a player without a score.
    int rank = 0;
};
