#include "server/CurrencyTransaction.h"

#include "server/ServerPackage.h"

#include <sstream>

namespace ServerAPI {

namespace {

template <class Kind>
std::string wordFor(Kind kind) {
    std::ostringstream word;
    word << kind;
    return word.str();
}

engine::ValueMap describe(const CurrencyTransactionItem& item) {
    return {{"transactionId", item.transactionId},
            {"zvkId", item.zvkId},
            {"timestamp", item.timestamp},
            {"virtualCurrencyType", wordFor(item.virtualCurrencyType)},
            {"transactionType", wordFor(item.transactionType)},
            {"amount", item.amount},
            {"prevBalance", item.prevBalance},
            {"newBalance", item.newBalance},
            {"source", item.source},
            {"realCurrencyType", item.realCurrencyType},
            {"pricePaid", item.pricePaid},
            {"receiptId", item.receiptId}};
}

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
    for (const CurrencyTransactionItem& item : items) {
        envelope.args.append("transactions", describe(item));
    }
    callAsync(std::move(envelope), WITH_TOKEN, handOn(std::move(callback), readResults));
}

} // namespace ServerAPI
