#pragma once

#include "shop/CurrencyTransactionItem.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {
class JsonDictionary;
}

/// The device's ledger of currency changes. An entry stays in its file until the server has confirmed it.
class CurrencyTransactionData {
public:
    /// Stamps the entry with the active account, the time and its id, and saves it. The usual way to write one:
    ///
    ///     ledger->record({.virtualCurrencyType = VirtualCurrencyType::gems, .transactionType = ..., .amount = 5,
    ///                     .prevBalance = before, .newBalance = after, .source = "Revive"});
    void record(CurrencyTransactionItem item);
    /// The entry is in the file on return, and a batch is on its way unless one already was.
    void saveTransactionToFile(CurrencyTransactionItem& item);

    std::string getZvkId() const;
    /// Now, but later than every entry recorded so far.
    std::string getTimestampMilli() const;
    std::int64_t getMaxTimestamp() const;

    void loadTransactionFile();
    void updateSaveDataValue(const std::string& key, const std::string& value);
    void deleteTransactionFromFile(const std::string& transactionId);

    void sendBatchedTransactionsToServer();
    void sendBatchedTransactionsToServerCallback(const std::vector<CurrencyTransactionServerResult>& results);

    static engine::JsonDictionary getDictionaryFromCurrencyTransactionItem(const CurrencyTransactionItem& item);
    static CurrencyTransactionItem getCurrencyTransactionItemFromDictionary(const engine::JsonDictionary& entry);
    static VirtualCurrencyType getVirtualCurrencyTypeFromString(const std::string& word);
    static CurrencyTransactionType getCurrencyTransactionTypeFromString(const std::string& word,
                                                                        const std::string& methodName);

private:
    std::vector<CurrencyTransactionItem> storedItems() const;
    void writeFile() const;

    bool m_isDoingWork = false;
    /// The JSON text of each entry, by its id.
    std::unordered_map<std::string, std::string> m_transactionData;
    /// Outlasts the entry's confirmation, so that no id is given twice.
    std::int64_t m_lastTimestamp = 0;
};
