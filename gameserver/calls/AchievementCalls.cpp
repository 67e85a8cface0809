// Achievement progress.

#include "gameserver/Call.h"

namespace gameserver {

namespace {

Json::Value getAll(Call& call) {
    // The array type is set at the start so that a player without progress gets an empty list and
    // not a null.
    Json::Value achievements(Json::arrayValue);
    Rows row =
        call.db.query("SELECT name, count, complete, rewarded FROM achievements WHERE account = ?", call.account);
    while (row.next()) {
        achievements.append(object({{"id", row.text("name")},
                                    {"count", row.number("count")},
                                    {"complete", row.number("complete")},
                                    {"rewarded", row.number("rewarded")}}));
    }
    return object({{"achievements", achievements}});
}

// Counts are absolute, and a completion carries an older count, so progress only ever rises.
Json::Value update(Call& call) {
    Json::Value ids(Json::arrayValue);
    for (const Arguments& item : call.args.objects("achievements")) {
        const std::string name = item.text("id");
        // Each column takes its own maximum. With count 10 and complete 0 stored, an update of
        // count 7 and complete 1 leaves count 10 and complete 1. The rewarded column is not named,
        // so an update of an existing row leaves it alone, and sending the same item twice changes
        // nothing.
        call.db.run(R"(INSERT INTO achievements (account, name, count, complete) VALUES (?, ?, ?, ?)
                       ON CONFLICT DO UPDATE
                       SET count = max(count, excluded.count), complete = max(complete, excluded.complete))",
                    call.account, name, item.number("count"), item.number("complete"));
        // The id is returned even when the stored values were already higher, so the answer says
        // what was received, not what rose.
        ids.append(name);
    }
    return object({{"ids", ids}});
}

} // namespace

Handlers achievementCalls() {
    return {{"Achievement.getAll", Access::SignedIn, getAll}, {"Achievement.update", Access::SignedIn, update}};
}

} // namespace gameserver
