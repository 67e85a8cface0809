/*
 * Keeps currency changes in an encrypted file and in a map of JSON texts until the server reports
 * them saved. A new entry is stamped, turned into JSON, written to the file and only then sent, so
 * a failed request loses nothing. Sending takes the whole map as one batch, and the answer removes
 * the entries marked as saved. One flag keeps a second batch from starting while the first is
 * unanswered. Load the file before recording: loading replaces the map, and a write made earlier
 * would overwrite the stored entries.
 */
#include "shop/CurrencyTransactionData.h"

#include "account/AccountManager.h"
#include "engine/io/FileUtils.h"
#include "engine/io/JsonDictionary.h"
#include "server/ServerAPI.h"
#include "shell/util/Streamed.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVCrypto.h"
#include "system/Clock.h"

#include <algorithm>
#include <mutex>

using namespace engine;

namespace {

// Held while entries are loaded, changed or copied out, and shared by all instances. It is not
// recursive, so code that holds it must not call another method that locks it.
std::mutex mutex_transactionOperation;

std::string ledgerPath() {
    return FileUtils::getInstance()->getWritablePath() + "currency_transaction_data.plist";
}

JsonDictionary parsed(const std::string& text) {
    JsonDictionary entry;
    entry.parse(text);
    return entry;
}

// Older entries name their kind only by the server method that they were meant for.
const std::map<std::string, CurrencyTransactionType>& transactionTypesByName() {
    using enum CurrencyTransactionType;
    static const std::map<std::string, CurrencyTransactionType> TYPES = {
        {"purchased", purchased},   {"CurrencyTransaction.purchasedCurrency", purchased},
        {"earned", earned},         {"CurrencyTransaction.earnedCurrency", earned},
        {"consumed", consumed},     {"CurrencyTransaction.consumedCurrency", consumed},
        {"dailybonus", dailybonus}, {"CurrencyTransaction.acceptedDailyBonus", dailybonus},
        {"servergift", servergift}, {"CurrencyTransaction.acceptedServerGift", servergift},
        {"refund", refund},         {"CurrencyTransaction.deductedRefund", refund}};
    return TYPES;
}

} // namespace

// The id joins account and time, so the time must be fetched first: account "A7" at 1000 gives
// "A7_1000". Two entries of one account differ only by that time.
void CurrencyTransactionData::record(CurrencyTransactionItem item) {
    item.zvkId = getZvkId();
    item.timestamp = getTimestampMilli();
    item.transactionId = item.zvkId + "_" + item.timestamp;
    saveTransactionToFile(item);
}

void CurrencyTransactionData::saveTransactionToFile(CurrencyTransactionItem& item) {
    JsonDictionary entry = getDictionaryFromCurrencyTransactionItem(item);
    const std::int64_t timestamp = Utils::stoll(item.timestamp);
    if (const std::int64_t newest = getMaxTimestamp(); timestamp <= newest)
        entry.set("timestamp", std::to_string(newest));
    // Must happen before sending, since a confirmed entry leaves the map. If 1005 was the only
    // entry and is deleted, getMaxTimestamp() falls to 0, but the next time is still at least
    // 1006.
    m_lastTimestamp = std::max(m_lastTimestamp, timestamp);
    updateSaveDataValue(item.transactionId, entry.toString());
    sendBatchedTransactionsToServer();
}

std::string CurrencyTransactionData::getZvkId() const {
    return AccountManager::getInstance()->getZvkId();
}

// Takes the largest of three values, so a clock that was set back cannot repeat a time. With the
// clock at 1000, the newest entry at 1004 and the last one saved at 1006, the result is 1007.
std::string CurrencyTransactionData::getTimestampMilli() const {
    return std::to_string(std::max({sys::Clock::unixMilliseconds(), getMaxTimestamp() + 1, m_lastTimestamp + 1}));
}

// Returns 0 for an empty ledger.
std::int64_t CurrencyTransactionData::getMaxTimestamp() const {
    std::int64_t newest = 0;
    for (const auto& [id, text] : m_transactionData) {
        const JsonDictionary entry = parsed(text);
        // Older entries keep their fields inside "args", so the time there is the fallback when
        // the outer level has none.
        const std::string timestamp = entry.getString("timestamp", entry.getObject("args").getString("timestamp"));
        newest = std::max<std::int64_t>(newest, Utils::stoll(timestamp));
    }
    return newest;
}

void CurrencyTransactionData::loadTransactionFile() {
    const std::lock_guard lock(mutex_transactionOperation);
    // Without a file the map keeps what it already holds, because the clearing comes after this
    // check.
    if (!FileUtils::getInstance()->isFileExist(ledgerPath()))
        return;
    m_transactionData.clear();
    for (const auto& [id, text] : ZVCrypto().loadEncryptedValueMapFromFile(ledgerPath()))
        m_transactionData[id] = text.asString();
}

void CurrencyTransactionData::updateSaveDataValue(const std::string& key, const std::string& value) {
    const std::lock_guard lock(mutex_transactionOperation);
    m_transactionData[key] = value;
    writeFile();
}

void CurrencyTransactionData::deleteTransactionFromFile(const std::string& transactionId) {
    const std::lock_guard lock(mutex_transactionOperation);
    // An id that is no longer stored, such as one confirmed twice, causes no write.
    if (m_transactionData.erase(transactionId) > 0)
        writeFile();
}

// Rewrites the whole file from the map. It takes no lock itself, so the caller must already hold
// the mutex; locking here again would deadlock.
void CurrencyTransactionData::writeFile() const {
    ZVCrypto().writeEncryptedValueMapToFile(ValueMap(m_transactionData.begin(), m_transactionData.end()), ledgerPath());
}

// Returns copies, so the lock is released before the caller hands them to the server.
std::vector<CurrencyTransactionItem> CurrencyTransactionData::storedItems() const {
    const std::lock_guard lock(mutex_transactionOperation);
    std::vector<CurrencyTransactionItem> items;
    for (const auto& [id, text] : m_transactionData)
        items.push_back(getCurrencyTransactionItemFromDictionary(parsed(text)));
    return items;
}

void CurrencyTransactionData::sendBatchedTransactionsToServer() {
    if (m_isDoingWork)
        return;
    const std::vector<CurrencyTransactionItem> items = storedItems();
    if (items.empty())
        return;
    // Set before the request, so that an answer arriving during the call itself can clear it
    // again. Set afterwards, the flag would stay true and block later batches.
    m_isDoingWork = true;
    ServerAPI::CurrencyTransaction().saveCurrencyTransactionsToServer(
        items, [this](const auto& results) { sendBatchedTransactionsToServerCallback(results); });
}

// Entries not marked as saved stay in the map and go out with the next batch. An empty result
// deletes nothing but still clears the flag, which lets that next batch start.
void CurrencyTransactionData::sendBatchedTransactionsToServerCallback(
    const std::vector<CurrencyTransactionServerResult>& results) {
    for (const CurrencyTransactionServerResult& result : results) {
        if (result.saved)
            deleteTransactionFromFile(result.transactionId);
    }
    m_isDoingWork = false;
}

// The keys must match those read by getCurrencyTransactionItemFromDictionary(), or a stored field
// is lost on reading. The two enums are stored as words, not numbers.
JsonDictionary CurrencyTransactionData::getDictionaryFromCurrencyTransactionItem(const CurrencyTransactionItem& item) {
    return JsonDictionary({{"transactionId", item.transactionId},
                           {"zvkId", item.zvkId},
                           {"timestamp", item.timestamp},
                           {"virtualCurrencyType", streamed(item.virtualCurrencyType)},
                           {"transactionType", streamed(item.transactionType)},
                           {"amount", item.amount},
                           {"prevBalance", item.prevBalance},
                           {"newBalance", item.newBalance},
                           {"source", item.source},
                           {"realCurrencyType", item.realCurrencyType},
                           {"pricePaid", item.pricePaid},
                           {"receiptId", item.receiptId}});
}

// Accepts two layouts: flat entries as written now, and older ones with the fields under "args".
// The method name in "api" is read from the outer level in both cases.
CurrencyTransactionItem CurrencyTransactionData::getCurrencyTransactionItemFromDictionary(const JsonDictionary& entry) {
    const JsonDictionary fields = entry.contains("args") ? entry.getObject("args") : entry;
    return {.transactionId = fields.getString("transactionId"),
            .zvkId = fields.getString("zvkId"),
            .timestamp = fields.getString("timestamp"),
            .virtualCurrencyType = getVirtualCurrencyTypeFromString(fields.getString("virtualCurrencyType")),
            .transactionType =
                getCurrencyTransactionTypeFromString(fields.getString("transactionType"), entry.getString("api")),
            .amount = fields.getInt("amount"),
            .prevBalance = fields.getInt("prevBalance"),
            .newBalance = fields.getInt("newBalance"),
            .source = fields.getString("source"),
            .realCurrencyType = fields.getString("realCurrencyType"),
            .pricePaid = fields.getString("pricePaid"),
            .receiptId = fields.getString("receiptId")};
}

VirtualCurrencyType CurrencyTransactionData::getVirtualCurrencyTypeFromString(const std::string& word) {
    if (word == "gems")
        return VirtualCurrencyType::gems;
    return word == "coins" ? VirtualCurrencyType::coins : VirtualCurrencyType::unknown;
}

// The word wins over the method name. An older entry with an empty word and
// "CurrencyTransaction.deductedRefund" misses on the first lookup and becomes refund on the
// second. If neither matches, the result is unknown.
CurrencyTransactionType CurrencyTransactionData::getCurrencyTransactionTypeFromString(const std::string& word,
                                                                                      const std::string& methodName) {
    const auto& types = transactionTypesByName();
    for (const std::string& name : {word, methodName}) {
        if (const auto type = types.find(name); type != types.end())
            return type->second;
    }
    return CurrencyTransactionType::unknown;
}
