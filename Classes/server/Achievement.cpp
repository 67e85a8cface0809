/*
 * Loads the player's achievement records and uploads changed ones, each in a blocking and an
 * asynchronous form. Both forms share the same request and the same reader, so they can't drift
 * apart.
 */
#include "server/Achievement.h"

#include "server/ServerPackage.h"

namespace ServerAPI {

namespace {

constexpr const char* GET_ALL = "Achievement.getAll";

// Skips rows without an id, since such a record couldn't be matched to an achievement.
std::vector<Achievement::Item> readItems(const ServerPackage& answer) {
    std::vector<Achievement::Item> items;
    for (const engine::JsonDictionary& row : answer.getResponseRows("achievements")) {
        if (row.contains("id")) {
            items.push_back({row.getString("id"), row.getInt("count"), row.getInt("complete"), row.getInt("rewarded")});
        }
    }
    return items;
}

// Sends id, count and complete for each item; rewarded is read from the server but not sent back.
// An empty list still yields a valid package, just with no achievements appended.
ServerPackage updateRequest(const std::vector<Achievement::Item>& items) {
    ServerPackage envelope("Achievement.update");
    for (const Achievement::Item& item : items) {
        envelope.args.append("achievements",
                             engine::ValueMap{{"id", item.id}, {"count", item.count}, {"complete", item.complete}});
    }
    return envelope;
}

std::vector<std::string> readIds(const ServerPackage& answer) {
    return answer.response.getStrings("ids");
}

} // namespace

std::vector<Achievement::Item> Achievement::getAll() {
    return readItems(call(ServerPackage(GET_ALL), WITH_TOKEN));
}

void Achievement::getAllAsync(std::function<void(std::vector<Item>)> callback) {
    callAsync(ServerPackage(GET_ALL), WITH_TOKEN, handOn(std::move(callback), readItems));
}

// Compare the returned ids with the items sent to learn which were stored.
std::vector<std::string> Achievement::update(const std::vector<Item>& items) {
    return readIds(call(updateRequest(items), WITH_TOKEN));
}

void Achievement::updateAsync(const std::vector<Item>& items, std::function<void(std::vector<std::string>)> callback) {
    callAsync(updateRequest(items), WITH_TOKEN, handOn(std::move(callback), readIds));
}

} // namespace ServerAPI
