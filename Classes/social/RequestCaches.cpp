/*
 * Stores cool-downs, received items and gate keys as encrypted map files in the active account's
 * folder. An expiration cache maps an id to a time, the received items map a request id to an
 * entry, and the gate keys map a gate id to its senders. Changes load a whole file, edit the map
 * and write it back, with no copy held in memory between calls. Two overlapping changes to one
 * file would therefore lose one of them.
 */
#include "social/Request.h"

#include "account/AccountSystem.h"
#include "engine/io/FileUtils.h"
#include "shell/util/ZVCrypto.h"
#include "system/Clock.h"

#include <algorithm>
#include <set>

using namespace engine;

namespace {

// Asks for the folder on each call, so the caches follow a change of account.
std::string pathOf(const std::string& fileName) {
    return AccountSystem::getWritablePath() + fileName;
}

bool exists(const std::string& path) {
    return FileUtils::getInstance()->isFileExist(path);
}

ValueMap loadFromFile(const std::string& path) {
    // A missing file reads as an empty map, so callers need no case for the first run.
    return exists(path) ? ZVCrypto().loadEncryptedValueMapFromFile(path) : ValueMap();
}

bool saveToFile(const ValueMap& map, const std::string& path) {
    return ZVCrypto().writeEncryptedValueMapToFile(map, path);
}

template <class Format>
bool mergeExpiries(const std::string& fileName, const Request::Records& records, Format format) {
    ValueMap cache = loadFromFile(pathOf(fileName));
    for (const RequestData& record : records) {
        // The key is zvkId if the record has one, otherwise facebookId; readExpirationCache()
        // returns either as facebookId. A record with neither is skipped.
        const std::string& key = record.zvkId.empty() ? record.facebookId : record.zvkId;
        if (!key.empty())
            cache[key] = format(record.expirationTime);
    }
    return saveToFile(cache, pathOf(fileName));
}

bool hasExpired(int expirationTime) {
    // The last second still counts as valid: a time of 1000 has not expired at 1000, but has at
    // 1001.
    return expirationTime < sys::Clock::unixSeconds();
}

RequestData receivedItemFrom(const std::string& requestId, const ValueMap& entry) {
    // The type is stored as its number, so renumbering RequestType would change the meaning of
    // items already saved.
    return {.type = static_cast<RequestType>(entry.getInt("type")),
            .requestId = requestId,
            .zvkId = entry.getString("zvkId"),
            .facebookId = entry.getString("facebookId"),
            .itemId = entry.getString("itemId"),
            .text = entry.getString("text"),
            .amount = entry.getInt("amount"),
            .expirationTime = entry.getInt("expirationTime")};
}

ValueMap entryFor(const RequestData& item) {
    // The keys must match those in receivedItemFrom(). The request id is missing here because it
    // is the key of the outer map.
    return {{"type", std::to_string(static_cast<int>(item.type))},
            {"zvkId", item.zvkId},
            {"facebookId", item.facebookId},
            {"itemId", item.itemId},
            {"text", item.text},
            {"amount", std::to_string(item.amount)},
            {"expirationTime", std::to_string(item.expirationTime)}};
}

bool addGateKeys(const std::string& gateId, const Request::Ids& ids) {
    const std::string path = pathOf(Request::GATE_KEY_CACHE);
    ValueMap cache = loadFromFile(path);
    const Request::Ids stored = cache.getMap(gateId).getStrings("facebookIds");
    // The set merges repeated senders, so two keys from one friend count once: stored {a, b} with
    // new {b, c} gives {a, b, c}.
    std::set<std::string> senders(stored.begin(), stored.end());
    senders.insert(ids.begin(), ids.end());
    // Nothing to store counts as success, without touching the file.
    if (senders.empty())
        return true;
    cache[gateId] = ValueMap{{"facebookIds", Value::vectorOf(senders)}};
    return saveToFile(cache, path);
}

} // namespace

Request::Records Request::readExpirationCache(const std::string& fileName) {
    Records records;
    for (const auto& [id, time] : loadFromFile(pathOf(fileName)))
        records.push_back({.facebookId = id, .expirationTime = time.asInt()});
    return records;
}

bool Request::writeToExpirationCache(const std::string& fileName, const Records& records) {
    return mergeExpiries(fileName, records, [](int time) { return std::to_string(time); });
}

bool Request::writeToExpirationCacheTEST(const std::string& fileName, const Records& records) {
    mergeExpiries(fileName, records, [](int time) { return time; });
    return true;
}

void Request::removeExpiredItems(Records* records) {
    std::erase_if(*records, [](const RequestData& record) { return hasExpired(record.expirationTime); });
}

void Request::removeExpiredItemsFromExpirationCaches() {
    // BONUS_CARD_SENT_CACHE is not purged here, so its readers have to check the times themselves.
    for (const char* fileName : {ENERGY_ASK_CACHE, BONUS_CARD_ASK_CACHE, GATE_KEY_ASK_CACHE}) {
        ValueMap cache = loadFromFile(pathOf(fileName));
        // Every write waits for the disk, and screens make many Request objects.
        if (std::erase_if(cache, [](const auto& entry) { return hasExpired(entry.second.asInt()); }) > 0)
            saveToFile(cache, pathOf(fileName));
    }
}

bool Request::readReceivedItemsCache(Records* records) {
    const std::string path = pathOf(RECEIVED_ITEMS_CACHE);
    for (const auto& [requestId, entry] : loadFromFile(path)) {
        // Skips an entry that holds no fields instead of making an item of default values.
        if (!entry.asValueMap().empty())
            records->push_back(receivedItemFrom(requestId, entry.asValueMap()));
    }
    // Tells whether the file exists, not whether it held items: an empty cache also gives true.
    return exists(path);
}

bool Request::writeReceivedItemsCache(const Records& records) {
    ValueMap cache;
    for (const RequestData& item : records)
        cache.emplace(item.requestId, entryFor(item));
    return saveToFile(cache, pathOf(RECEIVED_ITEMS_CACHE));
}

Request::Ids Request::getFacebookIdsForSentGateKeys(const std::string& gateId) {
    return loadFromFile(pathOf(GATE_KEY_CACHE)).getMap(gateId).getStrings("facebookIds");
}

void Request::moveSentGateKeysToCache(const std::string& gateId) {
    Records received = getReceivedItems();
    // If this write fails, the gate gets nothing: keys added to it could otherwise stay among the
    // received items and be counted again for another gate.
    if (received.empty() || !writeReceivedItemsCache(received))
        return;
    Ids senders;
    // Collects the senders while it takes their keys out of the list; the file still holds the
    // keys at this point.
    std::erase_if(received, [&senders](const RequestData& item) {
        if (item.type == RequestType::SentGateKey)
            senders.push_back(item.facebookId);
        return item.type == RequestType::SentGateKey;
    });
    // The keys leave the received items only once the gate has them.
    if (addGateKeys(gateId, senders))
        writeReceivedItemsCache(received);
}

void Request::insertStoredGateKeysToCache(const std::string& gateId, const Ids& ids) {
    addGateKeys(gateId, ids);
}
