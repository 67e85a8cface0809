/*
 * Saves a player's score in a zone and fetches the friends' scores and furthest zones. Request
 * builders and answer readers are shared by the blocking and the asynchronous calls, so a changed
 * field name needs changing in one place. The calls are made with the account's token.
 */
#include "server/Zone.h"

#include "server/ServerPackage.h"

#include <memory>

namespace ServerAPI {

namespace {

// With no ids the "facebookIds" key is left out, yet the call is still made, unlike the one for
// ranked scores.
ServerPackage furthestRequest(const std::vector<std::string>& facebookIds) {
    ServerPackage envelope("Zone.getFurthestForFacebookIds");
    envelope.insertIds("facebookIds", facebookIds);
    return envelope;
}

std::vector<Zone::PlayerZoneId> readFurthest(const ServerPackage& answer) {
    std::vector<Zone::PlayerZoneId> zones;
    for (const engine::JsonDictionary& row : answer.getResponseRows("furthestZones")) {
        zones.push_back({row.getString("zvkId"), row.getString("facebookId"), row.getString("zoneId")});
    }
    return zones;
}

ServerPackage scoreRequest(const Zone::ZoneScore& score) {
    return ServerPackage("Zone.saveScore",
                         {{"zoneId", score.zoneId}, {"points", score.points}, {"starCount", score.starCount}});
}

ServerPackage rankedRequest(int zoneId, const std::vector<std::string>& facebookIds) {
    // The zone number is sent as text, so zone 12 goes out as "12".
    ServerPackage envelope("Zone.getRankedScoresForFacebookIds", {{"zoneId", std::to_string(zoneId)}});
    envelope.insertIds("facebookIds", facebookIds);
    return envelope;
}

std::vector<Zone::RankScore> readRanked(const ServerPackage& answer) {
    std::vector<Zone::RankScore> scores;
    for (const engine::JsonDictionary& row : answer.getResponseRows("scoreData")) {
        // This answer uses the keys "fbId" and "stars", where other calls here use "facebookId"
        // and "starCount".
        scores.push_back({row.getString("zvkId"), row.getString("fbId"), row.getInt("points"), row.getInt("stars")});
    }
    return scores;
}

} // namespace

std::vector<Zone::PlayerZoneId> Zone::getFurthestForFacebookIds(const std::vector<std::string>& facebookIds) {
    return readFurthest(call(furthestRequest(facebookIds), WITH_TOKEN));
}

void Zone::getFurthestForFacebookIdsAsync(const std::vector<std::string>& facebookIds,
                                          std::function<void(std::vector<PlayerZoneId>)> callback) {
    callAsync(furthestRequest(facebookIds), WITH_TOKEN, handOn(std::move(callback), readFurthest));
}

bool Zone::saveScore(const ZoneScore& score) {
    return call(scoreRequest(score), WITH_TOKEN).response.getBool("result");
}

void Zone::saveScoreAsync(const ZoneScore& score) {
    // No callback is passed, so the caller does not learn whether the score was stored; saveScore
    // returns that.
    callAsync(scoreRequest(score), WITH_TOKEN);
}

// Takes over the score, which must have been created with new and must not be used by the caller
// afterwards. It is deleted once the blocking save returns.
void* Zone::saveScoreThread(void* score) {
    const std::unique_ptr<ZoneScore> owned(static_cast<ZoneScore*>(score));
    Zone().saveScore(*owned);
    return nullptr;
}

std::vector<Zone::RankScore> Zone::getRankedScoreData(int zoneId, const std::vector<std::string>& facebookIds) {
    // No friends means no ranking, so the server is not asked and the error code stays as it was.
    if (facebookIds.empty()) {
        return {};
    }
    return readRanked(call(rankedRequest(zoneId, facebookIds), WITH_TOKEN));
}

void Zone::getRankedScoreDataAsync(int zoneId, const std::vector<std::string>& facebookIds,
                                   std::function<void(std::vector<RankScore>, int)> callback) {
    if (!facebookIds.empty()) {
        callAsync(rankedRequest(zoneId, facebookIds), WITH_TOKEN, handOn(std::move(callback), readRanked, outcomeOf));
    } else if (callback) {
        // Runs before this method returns, on the caller's thread, with an empty list and no
        // error. The callback is still whole here, because only the other branch moves it.
        callback({}, Error::None);
    }
}

} // namespace ServerAPI
