/*
 * Uploads currency transactions in one request and gives the callback the server's verdict on each
 * of them.
 */
#include "server/CurrencyTransaction.h"

#include "engine/io/JsonDictionary.h"
#include "server/ServerPackage.h"
#include "shop/CurrencyTransactionData.h"

namespace ServerAPI {

namespace {

// Takes over every row as it comes, so match results to transactions by transactionId and not by
// position.
std::vector<CurrencyTransactionServerResult> readResults(const ServerPackage& answer) {
    std::vector<CurrencyTransactionServerResult> results;
    for (const engine::JsonDictionary& row : answer.getResponseRows("results")) {
        results.push_back({row.getString("transactionId"), row.getBool("saved")});
    }
    return results;
}

} // namespace

void CurrencyTransaction::saveCurrencyTransactionsToServer(
    const std::vector<CurrencyTransactionItem>& items,
    std::function<void(std::vector<CurrencyTransactionServerResult>)> callback) {
    ServerPackage envelope("CurrencyTransaction.saveCurrencyTransaction");
    // Each item is appended to the same "transactions" list, which keeps the order of items.
    for (const CurrencyTransactionItem& item : items) {
        envelope.args.append("transactions",
                             CurrencyTransactionData::getDictionaryFromCurrencyTransactionItem(item).getEntries());
    }
    callAsync(std::move(envelope), WITH_TOKEN, handOn(std::move(callback), readResults));
}

} // namespace ServerAPI
