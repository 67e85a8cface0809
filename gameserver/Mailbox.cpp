/*
 * Stores a letter as one row whose expiry counts from its due time, not from now: three days for
 * types that begin with "ask_", thirty for the rest.
 */
#include "gameserver/Mailbox.h"

namespace gameserver {

namespace {

constexpr Seconds ASK_LIFETIME = 3 * DAY;
constexpr Seconds ITEM_LIFETIME = 30 * DAY;

} // namespace

std::int64_t postRequest(Database& db, const Letter& letter) {
    const Gift& content = letter.content;
    const Seconds lifetime = content.type.starts_with("ask_") ? ASK_LIFETIME : ITEM_LIFETIME;
    // A sender of 0, the server, is stored as NULL.
    db.run(R"(INSERT INTO requests (recipient, sender, type, item_id, amount, text, due, expires)
              VALUES (?, nullif(?, 0), ?, ?, ?, ?, ?, ?))",
           letter.recipient, letter.sender, content.type, content.itemId, content.amount, content.text, letter.due,
           letter.due + lifetime);
    return db.lastInsertedId();
}

} // namespace gameserver
