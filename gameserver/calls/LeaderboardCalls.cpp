// Tower leaderboards. A board has one list for each floor and a cumulative one, which is derived from them.

#include "gameserver/Accounts.h"

#include <algorithm>
#include <set>

namespace gameserver {

namespace {

// The index by which the game asks for the summed list. No row may be stored under it, which
// saveScore sees to.
constexpr const char* CUMULATIVE = "cumulative";
// The most rows that one range may add. getAdjacentRanks applies it to each side separately, so it
// may return up to 201 rows.
constexpr std::ptrdiff_t MAX_RANGE = 100;
// Real ranks start at 1, so 0 cannot be mistaken for one.
constexpr int UNRANKED = 0;

struct Standing {
    AccountId account = 0;
    std::string facebookId;
    std::string name;
    std::int64_t score = 0;
    std::int64_t rank = UNRANKED;
};

using Standings = std::vector<Standing>;

/// Best first. Practice friends have their one floor score on the lowest floors of every board.
Standings readStandings(Call& call, const std::string& index) {
    // For one floor the sum covers a single floor's rows; for the cumulative index ?3 is true and
    // it covers them all. A practice friend with floor score 1000 and 5 tower floors appears on
    // floors 0 to 4 with 1000 and on the cumulative list with 5000. The text "cumulative" casts to
    // 0, so the floor condition also holds there for any friend with at least one floor. Scores
    // are capped at the largest signed 32-bit number, and ties go to the lower id.
    Rows row = call.db.query(R"(
        WITH scores AS (
            SELECT account, sum(score) AS score FROM board_scores
            WHERE board = ?1 AND (?3 OR floor = ?2) GROUP BY account
            UNION ALL
            SELECT account, floor_score * iif(?3, tower_floors, 1) FROM practice_friends
            WHERE CAST(?2 AS INTEGER) < tower_floors)
        SELECT id, facebook_id, name, min(score, 0x7fffffff) AS score
        FROM scores JOIN accounts ON id = account ORDER BY score DESC, id)",
                             call.args.text("leaderboardName"), index, index == CUMULATIVE);
    Standings standings;
    while (row.next()) {
        // The size before the insertion plus one is the rank, so equal scores still get different,
        // consecutive ranks.
        standings.push_back({row.number("id"), row.text("facebook_id"), row.text("name"), row.number("score"),
                             std::ssize(standings) + 1});
    }
    return standings;
}

Standings requestedStandings(Call& call) {
    return readStandings(call, call.args.text("leaderboardIndex"));
}

/// The requested number of rows, as far as there are any.
std::ptrdiff_t range(const Call& call, const char* key, std::ptrdiff_t available) {
    // A negative number becomes 0. With 300 rows available a request for 150 gives 100, and with
    // 20 available it gives 20. The available count must not be negative, as clamp needs its
    // bounds in order.
    return std::clamp<std::ptrdiff_t>(call.args.number(key), 0, std::min(available, MAX_RANGE));
}

Json::Value describe(const Standings& standings) {
    Json::Value ranks(Json::arrayValue);
    for (const Standing& standing : standings) {
        ranks.append(object({{"zvkId", std::to_string(standing.account)},
                             {"fbId", standing.facebookId},
                             {"displayName", standing.name},
                             {"score", standing.score},
                             {"rank", standing.rank}}));
    }
    return object({{"ranks", ranks}});
}

Json::Value saveScore(Call& call) {
    const std::string index = call.args.nonEmptyText("leaderboardIndex");
    // The cumulative list is computed on each read, so a score sent for it has no place to go.
    if (index == CUMULATIVE) {
        throw Refusal{Error::Malformed};
    }
    // Without onlyIfHigher the new score replaces the old one even when lower. With it, 400 or 500
    // against a stored 500 changes no row, and saved is then false.
    const int changed = call.db.run(R"(INSERT INTO board_scores VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE
                                       SET score = excluded.score WHERE NOT ? OR excluded.score > score)",
                                    call.args.nonEmptyText("leaderboardName"), index, call.account,
                                    call.args.number("score"), call.args.flag("onlyIfHigher"));
    return object({{"saved", changed > 0}});
}

// Nothing is written here: the sum is made from the stored floor scores when it is read, so it
// already includes every score saved before. A player without scores gets 0.
Json::Value getCumulativeScore(Call& call) {
    const Standings standings = readStandings(call, CUMULATIVE);
    const auto own = std::ranges::find(standings, call.account, &Standing::account);
    return object({{"score", own == standings.end() ? 0 : own->score}});
}

Json::Value getTopRanks(Call& call) {
    Standings standings = requestedStandings(call);
    // The range never exceeds the size, so this only ever shortens the list.
    standings.resize(range(call, "targetRange", std::ssize(standings)));
    return describe(standings);
}

// A player without a score is shown unranked, under the last of those who have one.
Json::Value getAdjacentRanks(Call& call) {
    const std::optional<AccountId> player = findAccount(call.db, call.args.text("zvkId"));
    if (!player) {
        throw Refusal{Error::NotFound};
    }
    Standings standings = requestedStandings(call);
    auto own = std::ranges::find(standings, *player, &Standing::account);
    if (own == standings.end()) {
        // The score stays 0 and the rank UNRANKED. The iterator that insert returns must be taken
        // over, as the insertion may move the elements and leave the old one dangling.
        own = standings.insert(own, {.account = *player, .name = displayName(call.db, *player)});
    }
    // The player's own row is always included, and each side is limited by the rows that exist
    // there. With ten rows, the player fifth, two higher and three lower asked for, the result is
    // ranks 3 to 8.
    const auto next = own + 1;
    return describe(Standings(own - range(call, "targetRangeHigher", own - standings.begin()),
                              next + range(call, "targetRangeLower", standings.end() - next)));
}

Json::Value getRanksForFacebookIds(Call& call) {
    const std::vector<std::string> listed = call.args.texts("facebookIds");
    const std::set<std::string> ids(listed.begin(), listed.end());
    Standings friends;
    for (Standing& standing : requestedStandings(call)) {
        // Accounts without a profile have an empty id, so they are left out even if the game lists
        // an empty one.
        if (!standing.facebookId.empty() && ids.contains(standing.facebookId)) {
            // Ranks are counted anew among the listed friends: places 4, 9 and 30 on the board
            // become 1, 2 and 3. The board's order carries over because the standings are walked
            // best first.
            standing.rank = std::ssize(friends) + 1;
            friends.push_back(std::move(standing));
        }
    }
    return describe(friends);
}

} // namespace

Handlers leaderboardCalls() {
    return {{"Leaderboards.saveScore", Access::SignedIn, saveScore},
            {"Leaderboards.updateAndGetCumulativeScore", Access::SignedIn, getCumulativeScore},
            {"Leaderboards.getTopRanks", Access::Anyone, getTopRanks},
            {"Leaderboards.getAdjacentRanks", Access::Anyone, getAdjacentRanks},
            {"Leaderboards.getRanksForFacebookIds", Access::Anyone, getRanksForFacebookIds}};
}

} // namespace gameserver
