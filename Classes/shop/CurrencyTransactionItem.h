#pragma once

#include <iosfwd>
#include <string>

enum class CurrencyTransactionType {
    purchased = 0,
    earned = 1,
    consumed = 2,
    dailybonus = 3,
    servergift = 4,
    refund = 5,
    unknown = 6,
};

enum class VirtualCurrencyType { gems = 0, coins = 1, unknown = 2 };

/// Both write the word that the ledger file and the server know the value by.
std::ostream& operator<<(std::ostream& stream, const CurrencyTransactionType& type);
std::ostream& operator<<(std::ostream& stream, const VirtualCurrencyType& type);

/// One entry of the currency ledger.
struct CurrencyTransactionItem {
    std::string transactionId;
    std::string zvkId;
    /// Milliseconds since the epoch.
    std::string timestamp;
    VirtualCurrencyType virtualCurrencyType = VirtualCurrencyType::unknown;
    CurrencyTransactionType transactionType = CurrencyTransactionType::unknown;
    int amount = 0;
    int prevBalance = 0;
    int newBalance = 0;
    std::string source;
    /// These three are for purchases with real money.
    std::string realCurrencyType;
    std::string pricePaid;
    std::string receiptId;
};

struct CurrencyTransactionServerResult {
    std::string transactionId;
    bool saved = false;
};
