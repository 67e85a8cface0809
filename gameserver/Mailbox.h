#pragma once

#include "gameserver/Call.h"
#include "gameserver/GameServer.h"

namespace gameserver {

/// An ask or an item on its way to a player.
struct Letter {
    AccountId recipient = 0;
    /// 0 for the server itself.
    AccountId sender = 0;
    Gift content;
    /// The recipient does not see it before this time.
    Seconds due = 0;
};

/// Returns the request's id, which is never used again.
std::int64_t postRequest(Database& db, const Letter& letter);

} // namespace gameserver
