// Asks between friends, and the inbox of items that were sent.

#include "gameserver/Accounts.h"
#include "gameserver/Mailbox.h"

#include <set>

namespace gameserver {

namespace {

constexpr Seconds COOLDOWN = DAY;
// Asks are told from items by this prefix alone, here and in the GLOB patterns of the queries
// below.
constexpr std::string_view ASK_PREFIX = "ask_";

// What a sender is told about a request: its id, and when the same kind may be sent to the same
// friend again.
struct Receipt {
    std::int64_t request;
    Seconds cooldownEnds;
};

/// Each "ask_" kind is answered by one item of the "sent_" kind of the same name.
Gift answerTo(const std::string& askType, const std::string& itemId) {
    // "ask_gate_key" loses its first four characters and becomes "sent_gate_key". The item id goes
    // along, so the answer to an ask for a gate names that same gate. The type must start with the
    // prefix.
    return {"sent_" + askType.substr(ASK_PREFIX.size()), 1, itemId, ""};
}

// An empty result means that the account is not a practice friend, which is not the same as a
// delay of 0.
std::optional<Seconds> practiceAnswerDelay(Database& db, AccountId account) {
    Rows row = db.query("SELECT answer_delay FROM practice_friends WHERE account = ?", account);
    return row.next() ? std::optional(row.number("answer_delay")) : std::nullopt;
}

// Practice friends have no inbox: an ask becomes its answer, due a little later, and an item is gone.
std::int64_t deliver(Database& db, const Letter& letter) {
    const std::optional<Seconds> delay = practiceAnswerDelay(db, letter.recipient);
    if (delay && letter.content.type.starts_with(ASK_PREFIX)) {
        // Recipient and sender change places: when player 7 asks practice friend 3, a letter from
        // 3 to 7 is posted at once, and its due time keeps it hidden until the delay has passed.
        return postRequest(db, {letter.sender, letter.recipient, answerTo(letter.content.type, letter.content.itemId),
                                letter.due + *delay});
    }
    const std::int64_t request = postRequest(db, letter);
    if (delay) {
        // The item is posted first and deleted afterwards because the receipt needs a request id,
        // which only posting gives.
        db.run("DELETE FROM requests WHERE id = ?", request);
    }
    return request;
}

// The cool-down belongs to sender, recipient and type together. One that ends exactly at the
// letter's due time no longer holds.
std::optional<Receipt> runningCooldown(Database& db, const Letter& letter) {
    Rows row =
        db.query("SELECT request, ends FROM cooldowns WHERE sender = ? AND recipient = ? AND type = ? AND ends > ?",
                 letter.sender, letter.recipient, letter.content.type, letter.due);
    return row.next() ? std::optional(Receipt{row.number("request"), row.number("ends")}) : std::nullopt;
}

/// A repeat within the cool-down sends nothing and gets the first receipt again.
Receipt sendOncePerDay(Database& db, const Letter& letter) {
    if (const std::optional<Receipt> earlier = runningCooldown(db, letter)) {
        return *earlier;
    }
    // The letter is delivered first, as the cool-down row stores the id that comes of it. For an
    // ask to a practice friend that is the id of the answer.
    const Receipt receipt{deliver(db, letter), letter.due + COOLDOWN};
    db.run("REPLACE INTO cooldowns VALUES (?, ?, ?, ?, ?)", letter.sender, letter.recipient, letter.content.type,
           receipt.request, receipt.cooldownEnds);
    return receipt;
}

bool hasProfile(Call& call) {
    return call.db.exists("SELECT 1 FROM accounts WHERE id = ? AND facebook_id IS NOT NULL", call.account);
}

Json::Value sendToFriends(Call& call, const std::string& type, const std::string& itemId = "") {
    const std::vector<std::string> facebookIds = call.args.texts("facebookIds");
    if (!hasProfile(call)) {
        throw Refusal{Error::NotAvailable};
    }
    Json::Value requests(Json::arrayValue);
    // The set drops repeated ids, so a friend who is listed twice gets one request and one entry
    // in the result.
    for (const std::string& facebookId : std::set(facebookIds.begin(), facebookIds.end())) {
        const std::optional<AccountId> recipient = findAccountByFacebookId(call.db, facebookId);
        // Unknown profiles and the caller's own are passed over in silence, so the result may have
        // fewer entries than the ids sent.
        if (!recipient || *recipient == call.account) {
            continue;
        }
        // During a cool-down this returns the earlier receipt, so a repeat looks to the game like
        // the first sending, with the original expTime.
        const Receipt receipt = sendOncePerDay(call.db, {*recipient, call.account, {type, 1, itemId, ""}, call.now});
        requests.append(object({{"reqId", std::to_string(receipt.request)},
                                {"fbId", facebookId},
                                {"zvkId", std::to_string(*recipient)},
                                {"expTime", receipt.cooldownEnds}}));
    }
    return object({{"requests", requests}});
}

Json::Value askForEnergy(Call& call) {
    return sendToFriends(call, "ask_energy");
}

Json::Value askForBonusCard(Call& call) {
    return sendToFriends(call, "ask_bonus_card");
}

Json::Value askForGateKey(Call& call) {
    // The gate travels as the item id and comes back in the friend's answer.
    return sendToFriends(call, "ask_gate_key", call.args.nonEmptyText("gateId"));
}

Json::Value sendBonusCard(Call& call) {
    Json::Value answer = sendToFriends(call, "sent_bonus_card");
    // Counted from this call and not from the receipts, so it is set even when no friend was found
    // or every one was still in the cool-down.
    answer["nextDialogOpenTime"] = call.now + COOLDOWN;
    return answer;
}

// A practice friend asks again only when no ask of its kind lies in the inbox and the day's
// cool-down has passed, so reading the inbox often does not fill it. Here the friend is the sender
// and the player the recipient, so deliver posts a plain ask.
void letPracticeFriendsAsk(Call& call) {
    Rows row = call.db.query(R"(
        SELECT account, asks FROM practice_friends WHERE asks != ''
        AND NOT EXISTS (SELECT 1 FROM requests WHERE recipient = ? AND sender = account AND type = asks))",
                             call.account);
    while (row.next()) {
        sendOncePerDay(call.db, {call.account, row.number("account"), {row.text("asks"), 1, "", ""}, call.now});
    }
}

void dropExpired(Call& call) {
    call.db.run("DELETE FROM requests WHERE recipient = ? AND expires <= ?", call.account, call.now);
}

// Expiry is not tested here, so callers run dropExpired first. Answers that are not yet due stay
// out. The left join keeps requests whose sender has no account row. In GLOB the underscore is a
// plain character, whereas in LIKE it would match any.
Json::Value dueRequests(Call& call, const char* typePattern) {
    Json::Value requests(Json::arrayValue);
    Rows row = call.db.query(R"(
        SELECT requests.*, facebook_id FROM requests LEFT JOIN accounts ON accounts.id = sender
        WHERE recipient = ? AND type GLOB ? AND due <= ? ORDER BY requests.id)",
                             call.account, typePattern, call.now);
    while (row.next()) {
        requests.append(object({{"reqId", row.text("id")},
                                {"type", row.text("type")},
                                {"zvkId", row.text("sender")},
                                {"fbId", row.text("facebook_id")},
                                {"itemId", row.text("item_id")},
                                {"text", row.text("text")},
                                {"amount", row.number("amount")},
                                {"expTime", row.number("expires")}}));
    }
    return requests;
}

// The order matters: an expired ask must be gone before the practice friends are considered, or it
// would still count as one in the inbox and hold back a new one. Their new asks are due at once
// and so appear in this same answer.
Json::Value openAsks(Call& call) {
    dropExpired(call);
    if (hasProfile(call)) {
        letPracticeFriendsAsk(call);
    }
    return dueRequests(call, "ask_*");
}

Json::Value getActiveAsks(Call& call) {
    return object({{"requests", openAsks(call)}});
}

Json::Value getAskCount(Call& call) {
    // Counting goes through the same steps as listing, so the number agrees with what
    // getActiveAsks would show, new practice asks included.
    return object({{"count", openAsks(call).size()}});
}

Json::Value takeSentItems(Call& call) {
    dropExpired(call);
    const Json::Value items = dueRequests(call, "sent_*");
    // The conditions match those of the query above, with the same call.now, so exactly the items
    // that were read are removed. Answers due later stay for another call.
    call.db.run("DELETE FROM requests WHERE recipient = ? AND type GLOB 'sent_*' AND due <= ?", call.account, call.now);
    return object({{"sent", items}});
}

/// Closes one of the caller's open asks and returns the answer that its sender hoped for.
std::optional<Letter> closeAsk(Call& call, const std::string& requestId) {
    // Finding and deleting are one statement, so an ask can be closed only once. The recipient
    // condition keeps a caller to their own inbox, and an id that is not a number is looked up as
    // 0.
    Rows row =
        call.db.query(R"(DELETE FROM requests WHERE id = ? AND recipient = ? AND type GLOB 'ask_*' AND expires > ?
                                RETURNING sender, type, item_id)",
                      parseNumber(requestId).value_or(0), call.account, call.now);
    if (!row.next()) {
        return std::nullopt;
    }
    // The asker becomes the recipient and the caller the sender, due at once.
    return Letter{row.number("sender"), call.account, answerTo(row.text("type"), row.text("item_id")), call.now};
}

Json::Value fulfill(Call& call) {
    for (const std::string& requestId : call.args.texts("requestIds")) {
        // Asks that are gone, expired or not the caller's are skipped without an error, so a
        // repeated id gives one answer. The answer goes straight to deliver, past the cool-down,
        // since each closed ask has earned its own. If the asker is a practice friend, deliver
        // lets the item vanish.
        if (const std::optional<Letter> answer = closeAsk(call, requestId)) {
            deliver(call.db, *answer);
        }
    }
    return acknowledgement();
}

Json::Value deny(Call& call) {
    for (const std::string& requestId : call.args.texts("requestIds")) {
        // The ask is deleted and the answer it returns is dropped, so the asker hears nothing.
        closeAsk(call, requestId);
    }
    return acknowledgement();
}

} // namespace

// Every call here works on call.account as sender or recipient, so all of them demand a signed-in
// caller.
Handlers requestCalls() {
    return {{"Request.askForEnergyFromFacebookIds", Access::SignedIn, askForEnergy},
            {"Request.askForBonusCardFromFacebookIds", Access::SignedIn, askForBonusCard},
            {"Request.askForGateKeyFromFacebookIds", Access::SignedIn, askForGateKey},
            {"Request.sendBonusCardToFacebookIds", Access::SignedIn, sendBonusCard},
            {"Request.getActiveAskItems", Access::SignedIn, getActiveAsks},
            {"Request.getAndRemoveSentItems", Access::SignedIn, takeSentItems},
            {"Request.fulfill", Access::SignedIn, fulfill},
            {"Request.remove", Access::SignedIn, deny},
            {"Request.getAskCount", Access::SignedIn, getAskCount}};
}

} // namespace gameserver
