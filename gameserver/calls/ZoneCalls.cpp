// Zone scores and how far friends have come.

#include "gameserver/Call.h"

namespace gameserver {

namespace {

constexpr std::int64_t MAX_ZONE = 9999;

std::int64_t zoneArgument(const Call& call) {
    // Text that is not a number becomes -1, so the range check below refuses it as well. Zones 0
    // to 9999 pass.
    const std::int64_t zone = parseNumber(call.args.text("zoneId")).value_or(-1);
    if (zone < 0 || zone > MAX_ZONE) {
        throw Refusal{Error::Malformed};
    }
    return zone;
}

Json::Value saveScore(Call& call) {
    // Points and stars keep their best values independently: a stored 500 points with 3 stars,
    // followed by 800 points with 1 star, leaves 800 and 3. A bad zone throws while the arguments
    // are evaluated, before anything is written.
    call.db.run(R"(INSERT INTO zone_scores VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE
                   SET points = max(points, excluded.points), stars = max(stars, excluded.stars))",
                call.account, zoneArgument(call), call.args.number("points"), call.args.number("starCount"));
    return acknowledgement();
}

Json::Value getFurthest(Call& call) {
    Json::Value zones(Json::arrayValue);
    // The result is the greater of max_zone and the highest zone with a score. The coalesce is
    // needed because SQLite's two-argument max gives NULL if either side is NULL, as it would be
    // for an account without scores. The ids travel as one JSON array in a single parameter, and
    // ids without an account simply yield no row.
    Rows row = call.db.query(R"(
        SELECT id, facebook_id,
               max(max_zone, (SELECT coalesce(max(zone), 0) FROM zone_scores WHERE account = id)) AS zone
        FROM accounts WHERE facebook_id IN (SELECT value FROM json_each(?)) ORDER BY id)",
                             call.args.textsAsJson("facebookIds"));
    while (row.next()) {
        zones.append(
            object({{"zvkId", row.text("id")}, {"facebookId", row.text("facebook_id")}, {"zoneId", row.text("zone")}}));
    }
    return object({{"furthestZones", zones}});
}

// Clients list only their friends, so the caller's own row is added here.
Json::Value getRankedScores(Call& call) {
    Json::Value scores(Json::arrayValue);
    // The first half takes stored scores; the second computes them for practice friends, and only
    // in zones below their max_zone. With zone_points 1000 and points_per_zone 50, zone 10 gives
    // 1500 points, provided max_zone is at least 11. Equal points are ordered by id.
    Rows row = call.db.query(R"(
        WITH listed AS (SELECT id, facebook_id, max_zone FROM accounts
                        WHERE id = ?1 OR facebook_id IN (SELECT value FROM json_each(?2)))
        SELECT id, facebook_id, points, stars FROM listed JOIN zone_scores ON account = id AND zone = ?3
        UNION ALL
        SELECT id, facebook_id, zone_points + points_per_zone * ?3, stars
        FROM listed JOIN practice_friends ON account = id AND ?3 < max_zone
        ORDER BY points DESC, id)",
                             call.account, call.args.textsAsJson("facebookIds"), zoneArgument(call));
    while (row.next()) {
        scores.append(object({{"zvkId", row.text("id")},
                              {"fbId", row.text("facebook_id")},
                              {"points", row.number("points")},
                              {"stars", row.number("stars")}}));
    }
    return object({{"scoreData", scores}});
}

} // namespace

Handlers zoneCalls() {
    return {{"Zone.saveScore", Access::SignedIn, saveScore},
            {"Zone.getFurthestForFacebookIds", Access::SignedIn, getFurthest},
            {"Zone.getRankedScoresForFacebookIds", Access::SignedIn, getRankedScores}};
}

} // namespace gameserver
