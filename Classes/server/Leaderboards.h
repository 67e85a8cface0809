#pragma once

#include "server/API.h"
#include "tower/LeaderboardRankItem.h"

#include <vector>

namespace ServerAPI {

/// Scores and ranks. A leaderboard is a name and an index; reading ranks needs no account.
class Leaderboards : public API {
public:
    /// The rank queries hand on any other code of the server's too.
    enum class ErrorCode : int { Success = Error::None, Failure = Error::Transport, ScoreNotReceived = 0 };

    using Ranks = std::vector<LeaderboardRankItem>;

    /// The index that sums all others of its name.
    static inline const std::string INDEX_CUMULATIVE = "cumulative";

    void saveScoreAsync(const std::string& leaderboardName, const std::string& leaderboardIndex, int score,
                        bool onlyIfHigher, std::function<void(bool)> callback);
    void updateAndGetCumulativeScore(const std::string& leaderboardName, std::function<void(int, ErrorCode)> callback);

    void getAdjacentRanksAsync(const std::string& zvkId, const std::string& leaderboardName,
                               const std::string& leaderboardIndex, int targetRangeLower, int targetRangeHigher,
                               std::function<void(Ranks)> callback);
    void getRanksForFacebookIdsAsync(const std::string& leaderboardName, const std::string& leaderboardIndex,
                                     const std::vector<std::string>& facebookIds,
                                     std::function<void(Ranks, ErrorCode)> callback);
    void getTopRanksAsync(const std::string& leaderboardName, const std::string& leaderboardIndex, int targetRange,
                          std::function<void(Ranks)> callback);

private:
    void getRanksAsync(ServerPackage envelope, std::function<void(Ranks, ErrorCode)> callback);
};

} // namespace ServerAPI
