/*
 * Saves scores and queries ranks. Most requests go through boardRequest, which names the board,
 * and the three rank queries meet in getRanksAsync, which reads the rows and goes out
 * WITHOUT_TOKEN. The two score calls need the account and go WITH_TOKEN. Rank queries whose
 * callback takes no code wrap it with ignoringCode to fit that shared path.
 */
#include "server/Leaderboards.h"

#include "server/ServerPackage.h"

#include <algorithm>

namespace ServerAPI {

namespace {

// Tells an answer without a score from a real score of 0.
constexpr int NO_SCORE = -1;

// Name and index are set last, so they replace entries with the same keys in arguments.
ServerPackage boardRequest(const char* api, const std::string& name, const std::string& index,
                           engine::ValueMap arguments = {}) {
    arguments["leaderboardName"] = name;
    arguments["leaderboardIndex"] = index;
    return ServerPackage(api, std::move(arguments));
}

// Keeps the rows in the order the server gave them and does not sort by rank.
Leaderboards::Ranks readRanks(const ServerPackage& answer) {
    Leaderboards::Ranks ranks;
    for (const engine::JsonDictionary& row : answer.getResponseRows("ranks")) {
        ranks.push_back({row.getString("zvkId"), row.getString("fbId"), row.getString("displayName"),
                         row.getInt("score"), row.getInt("rank")});
    }
    return ranks;
}

// Adapts a callback without a code to getRanksAsync. The wrapper itself is never empty, so a test
// on it can't reveal that the callback inside is; the check has to be made here, as calling an
// empty std::function throws. Since the code is dropped, the caller can't tell a failure from a
// board without ranks by it.
auto ignoringCode(std::function<void(Leaderboards::Ranks)> callback) {
    return [callback = std::move(callback)](Leaderboards::Ranks ranks, Leaderboards::ErrorCode) {
        if (callback) {
            callback(std::move(ranks));
        }
    };
}

} // namespace

void Leaderboards::saveScoreAsync(const std::string& leaderboardName, const std::string& leaderboardIndex, int score,
                                  bool onlyIfHigher, std::function<void(bool)> callback) {
    // The callback gets just this flag, so false covers both a score the server didn't save and an
    // answer that lacks the field.
    const auto read = [](const ServerPackage& answer) { return answer.response.getBool("saved"); };
    callAsync(boardRequest("Leaderboards.saveScore", leaderboardName, leaderboardIndex,
                           {{"score", score}, {"onlyIfHigher", onlyIfHigher}}),
              WITH_TOKEN, handOn(std::move(callback), read));
}

void Leaderboards::updateAndGetCumulativeScore(const std::string& leaderboardName,
                                               std::function<void(int, ErrorCode)> callback) {
    const auto read = [](const ServerPackage& answer) { return answer.response.getInt("score", NO_SCORE); };
    // Looks only at the outcome and ignores the answer: whatever isn't Success becomes
    // ScoreNotReceived, and no server code gets through.
    const auto judge = [](const ServerPackage&, ErrorCode2 outcome) {
        return outcome == ErrorCode2::Success ? ErrorCode::Success : ErrorCode::ScoreNotReceived;
    };
    callAsync(ServerPackage("Leaderboards.updateAndGetCumulativeScore", {{"leaderboardName", leaderboardName}}),
              WITH_TOKEN, handOn(std::move(callback), read, judge));
}

void Leaderboards::getAdjacentRanksAsync(const std::string& zvkId, const std::string& leaderboardName,
                                         const std::string& leaderboardIndex, int targetRangeLower,
                                         int targetRangeHigher, std::function<void(Ranks)> callback) {
    // Negative ranges are raised to 0: a lower range of -3 and a higher one of 5 are sent as 0 and
    // 5.
    getRanksAsync(boardRequest("Leaderboards.getAdjacentRanks", leaderboardName, leaderboardIndex,
                               {{"zvkId", zvkId},
                                {"targetRangeLower", std::max(targetRangeLower, 0)},
                                {"targetRangeHigher", std::max(targetRangeHigher, 0)}}),
                  ignoringCode(std::move(callback)));
}

void Leaderboards::getRanksForFacebookIdsAsync(const std::string& leaderboardName, const std::string& leaderboardIndex,
                                               const std::vector<std::string>& facebookIds,
                                               std::function<void(Ranks, ErrorCode)> callback) {
    // The ids are a list and go in through insertIds, after the board's own arguments are set.
    ServerPackage envelope = boardRequest("Leaderboards.getRanksForFacebookIds", leaderboardName, leaderboardIndex);
    envelope.insertIds("facebookIds", facebookIds);
    getRanksAsync(std::move(envelope), std::move(callback));
}

void Leaderboards::getTopRanksAsync(const std::string& leaderboardName, const std::string& leaderboardIndex,
                                    int targetRange, std::function<void(Ranks)> callback) {
    getRanksAsync(
        boardRequest("Leaderboards.getTopRanks", leaderboardName, leaderboardIndex, {{"targetRange", targetRange}}),
        ignoringCode(std::move(callback)));
}

// Uses codeOf, so callers may meet server codes that ErrorCode doesn't name.
void Leaderboards::getRanksAsync(ServerPackage envelope, std::function<void(Ranks, ErrorCode)> callback) {
    callAsync(std::move(envelope), WITHOUT_TOKEN, handOn(std::move(callback), readRanks, codeOf));
}

} // namespace ServerAPI
