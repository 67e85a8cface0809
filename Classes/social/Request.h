#pragma once

#include "social/RequestData.h"

#include <functional>

/// Asks between friends and the items they send, with the active account's caches of both. It has no state of its
/// own: make one where it is needed. Ids are social-network ids unless named otherwise. Engine thread only.
class Request {
public:
    using Ids = std::vector<std::string>;
    using Records = std::vector<RequestData>;

    /// Drops the expired entries of the three ask caches.
    Request();

    /// What the inbox shows: friends' open asks, then the energy, gifts and refunds received.
    void updateActiveRequestsAsync();
    Records getActiveRequests() const { return s_activeRequests; }
    int getMessageCount() const { return static_cast<int>(s_activeRequests.size()); }
    /// Closes asks and removes received items. Crediting them is the caller's work.
    void fulfillAsync(Ids requestIds);
    void denyAsync(Ids requestIds);

    /// Takes what was sent off the server; from then on the cache is its only copy.
    void updateReceivedItemsCacheAsync();
    static Records getReceivedItems();
    static int getBonusCardReceivedCount();
    static int getReceivedItemCount(RequestType type);
    static void addReceivedItemsOfType(Records* records, RequestType type);
    static void bonusCardsUsed(int count);
    static void removeOldestItemsByType(RequestType type, int count);
    static void insertBonusCardDataToCache(const Records& cards);
    static void processRefund(const Records& records);

    /// Friends who were asked, or sent to, within their cool-down are left out.
    void askForEnergyAsync(Ids ids);
    void askForBonusCardAsync(Ids ids);
    void askForGateKeyAsync(const std::string& gateId, Ids ids);
    /// Leaves in ids the friends that a card went to.
    void sendBonusCardAsync(Ids& ids, bool withDialogTime, std::function<void(bool)> callback);
    /// Whether the daily request popup is due.
    static bool shouldDialogOpen();

    static void removeInvalidIdsForEnergyAsking(Ids* ids);
    static void removeInvalidIdsForBonusCardAsking(Ids* ids);
    static void removeInvalidIdsForGateKeyAsking(Ids* ids);
    static void removeInvalidIdsForBonusCardSending(Ids* ids);
    static void removeInvalidFacebookIds(const std::string& fileName, Ids* ids);

    /// The friends whose keys for that gate have arrived.
    static Ids getFacebookIdsForSentGateKeys(const std::string& gateId);
    /// Counts every received key for this gate, whichever gate it was sent for.
    static void moveSentGateKeysToCache(const std::string& gateId);
    static void insertStoredGateKeysToCache(const std::string& gateId, const Ids& ids);

    /// An expiration cache maps a friend to the end of a cool-down. Writing merges.
    static Records readExpirationCache(const std::string& fileName);
    static bool writeToExpirationCache(const std::string& fileName, const Records& records);
    /// Stores the times as numbers, not as texts.
    static bool writeToExpirationCacheTEST(const std::string& fileName, const Records& records);
    /// Appends to the list. False when there is no file.
    static bool readReceivedItemsCache(Records* records);
    static bool writeReceivedItemsCache(const Records& records);
    static void removeExpiredItems(Records* records);
    static void removeExpiredItemsFromExpirationCaches();

    static constexpr const char* ENERGY_ASK_CACHE = "request_energy_ask.plist";
    static constexpr const char* BONUS_CARD_ASK_CACHE = "request_bonus_card_ask.plist";
    static constexpr const char* GATE_KEY_ASK_CACHE = "request_gate_key_ask.plist";
    static constexpr const char* BONUS_CARD_SENT_CACHE = "request_bonus_card_sent.plist";
    static constexpr const char* RECEIVED_ITEMS_CACHE = "request_received_items_cache.plist";
    static constexpr const char* GATE_KEY_CACHE = "request_gate_key_cache.plist";

private:
    static Records s_activeRequests;
};
