#pragma once

#include "server/API.h"
#include "shop/CurrencyTransactionItem.h"

#include <vector>

namespace ServerAPI {

/// The upload of the currency ledger.
class CurrencyTransaction : public API {
public:
    /// After a failure the callback gets an empty list.
    void saveCurrencyTransactionsToServer(const std::vector<CurrencyTransactionItem>& items,
                                          std::function<void(std::vector<CurrencyTransactionServerResult>)> callback);
};

} // namespace ServerAPI
