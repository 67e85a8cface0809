// The record of currency changes.

#include "gameserver/Call.h"

namespace gameserver {

namespace {

Json::Value checkedEntry(const Arguments& sent) {
    Json::Value entry;
    for (const char* key : {"timestamp", "virtualCurrencyType", "transactionType", "source", "realCurrencyType",
                            "pricePaid", "receiptId"}) {
        entry[key] = sent.text(key);
    }
    for (const char* key : {"amount", "prevBalance", "newBalance"}) {
        entry[key] = sent.number(key);
    }
    return entry;
}

// A device keeps one ledger for all its accounts, so an entry may name another player. That claim is recorded, but
// the entry is filed under the sender. An entry sent again is acknowledged again and stored once.
Json::Value saveTransactions(Call& call) {
    Json::Value results(Json::arrayValue);
    for (const Arguments& entry : call.args.objects("transactions")) {
        const std::string id = entry.text("transactionId");
        call.db.run("INSERT OR IGNORE INTO ledger VALUES (?, ?, ?, ?)", call.account, id, entry.text("zvkId"),
                    toText(checkedEntry(entry)));
        results.append(object({{"transactionId", id}, {"saved", true}}));
    }
    return object({{"results", results}});
}

} // namespace

Handlers ledgerCalls() {
    return {{"CurrencyTransaction.saveCurrencyTransaction", Access::SignedIn, saveTransactions}};
}

} // namespace gameserver
