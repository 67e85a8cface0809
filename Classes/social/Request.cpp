/*
 * Sends asks and bonus cards to friends and settles what comes back, using the server calls and
 * the account's cache files. An ask first drops the friends still in cool-down, then goes to the
 * server, whose expiry times are merged into the cache for that kind of ask. Received items pass
 * from the server into one cache file, from which the inbox list, the counts and the bonus card
 * methods read them. The callbacks run later and capture values, not the Request object, so that
 * object may be gone by then.
 */
#include "social/Request.h"

#include "account/AccountSystem.h"
#include "data/PlayerData.h"
#include "liveops/AnalyticsEvent.h"
#include "liveops/GiftManager.h"
#include "map/hud/HUDLayer.h"
#include "map/hud/MapUI.h"
#include "server/ServerAPI.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "social/GateKeys.h"
#include "system/Clock.h"

#include <algorithm>
#include <cstdio>

// Shared by all Request objects: a list fetched through one is what getActiveRequests() returns
// through another.
Request::Records Request::s_activeRequests;

namespace {

using ErrorCode = ServerAPI::Request::ErrorCode;

// One day, 24 * 3600 seconds.
constexpr int COOL_DOWN_SECONDS = 86400;
// Five minutes, for an energy ask that failed: the friends can be asked again soon, but not at
// once.
constexpr int RETRY_SECONDS = 300;
constexpr const char* NO_VALID_IDS = "Request - NO Valid IDs.";

/// What the inbox shows of the received items, in its order.
constexpr RequestType INBOX_ITEMS[] = {
    RequestType::SentEnergy,     RequestType::SentGiftHc,        RequestType::SentGiftSc,
    RequestType::SentGiftEnergy, RequestType::SentGiftWeapon,    RequestType::SentGiftShield,
    RequestType::SentGiftMagic,  RequestType::SentGiftBonusCard, RequestType::SentRefundHc};

// Gives each id a cool-down that ends the given seconds from now: at time 1000000 with 300
// seconds, the entry is 1000300. The write merges, so other friends keep their entries and an id
// already in the cache gets the new time.
void block(const char* cache, const Request::Ids& ids, int seconds) {
    Request::Records records;
    for (const std::string& id : ids)
        records.push_back({.facebookId = id, .expirationTime = static_cast<int>(sys::Clock::unixSeconds() + seconds)});
    Request::writeToExpirationCache(cache, records);
}

/// Takes over the cool-downs that the server has set.
ServerAPI::Request::RowsCallback mergeInto(const char* cache) {
    // Captures the pointer and not the text, so the name must outlive the request, as the cache
    // name constants do. After an error or an empty answer the cache stays as it is, including a
    // block set before the request.
    return [cache](const Request::Records& answer, ErrorCode code) {
        if (code == ErrorCode::Success && !answer.empty())
            Request::writeToExpirationCache(cache, answer);
    };
}

// Removes the first record with that id and tells whether there was one.
bool removeRecord(const std::string& requestId, Request::Records* records) {
    const auto record = std::ranges::find(*records, requestId, &RequestData::requestId);
    if (record == records->end())
        return false;
    records->erase(record);
    return true;
}

/// Leaves the ids that matched no record.
void removeMatchingRequestIds(Request::Ids* ids, Request::Records* records) {
    // The test itself erases the matching record, so both lists shrink together: ids {a, b} with
    // records {b, c} end as {a} and {c}. An id listed twice matches one record once, and its
    // second copy stays.
    std::erase_if(*ids, [records](const std::string& id) { return removeRecord(id, records); });
}

void trackGateKeyRequest(int count) {
    const std::string gate = ZVApp::playerData()->getCurrentGate();
    AnalyticsEvent("Gate_FB_AskFriendsSuccess")
        .level(GateKeys::getIdForGateKey(gate))
        .value(count)
        .funnel("Social_Gate")
        .with("Gate_ID", gate)
        .send();
    std::printf("\n\nGATE FUNNEL GATE_FB_ASKFRIENDSSUCCESS, AMOUNT %d, GATEID %s\n\n", count, gate.c_str());
}

void cacheReceivedItems(Request::Records items, ErrorCode) {
    if (!AccountSystem::isActiveAccountSet()) {
        std::puts("Invalid Account: updateReceivedItemsCache");
        return;
    }
    // Must run before the cached items are appended below, or refunds already handled in an
    // earlier round would be processed again.
    Request::processRefund(items);
    if (items.empty())
        return;
    // Appends the cached items after the new ones. Writing keeps the first item for a request id,
    // so a new item wins over a cached one with the same id.
    Request::readReceivedItemsCache(&items);
    Request::removeExpiredItems(&items);
    Request::writeReceivedItemsCache(items);
}

} // namespace

Request::Request() {
    removeExpiredItemsFromExpirationCaches();
}

void Request::updateActiveRequestsAsync() {
    ServerAPI::Request().getActiveAskItemsAsync([](Records requests, ErrorCode) {
        // The account may have gone while the answer was on its way, and the received items are
        // read from the active account's folder. The previous list then stays.
        if (!AccountSystem::isActiveAccountSet())
            return;
        // Items are appended type by type, which gives the inbox its order. Bonus cards and gate
        // keys lie in the same cache but are not in INBOX_ITEMS, so they do not show here.
        for (const RequestType type : INBOX_ITEMS)
            addReceivedItemsOfType(&requests, type);
        s_activeRequests = std::move(requests);
    });
}

void Request::fulfillAsync(Ids requestIds) {
    if (requestIds.empty()) {
        std::puts("WARNING: Request::fulfill - requestIds is empty.");
        return;
    }
    // Takes the entries out of the inbox list at once, so getMessageCount() drops without waiting
    // for the server.
    for (const std::string& id : requestIds)
        removeRecord(id, &s_activeRequests);
    Records received = getReceivedItems();
    // Ids found among the received items are settled here, since the server no longer holds those.
    // What remains goes to the server: for a cached gift r1 and a friend's ask r2, the cache loses
    // r1 and the server gets r2.
    removeMatchingRequestIds(&requestIds, &received);
    // An empty cache at least keeps the accepted gifts from being claimed again.
    if (!writeReceivedItemsCache(received))
        writeReceivedItemsCache({});
    if (!requestIds.empty())
        ServerAPI::Request().fulfillAsync(requestIds);
}

void Request::denyAsync(Ids requestIds) {
    if (requestIds.empty()) {
        std::puts("WARNING: Request::deny - requestIds is empty.");
        return;
    }
    Records received = getReceivedItems();
    removeMatchingRequestIds(&requestIds, &received);
    // If the cache cannot be written, the server is not told either, so the whole denial can be
    // repeated.
    if (writeReceivedItemsCache(received) && !requestIds.empty())
        ServerAPI::Request().denyAsync(requestIds);
}

void Request::updateReceivedItemsCacheAsync() {
    ServerAPI::Request().getAndRemoveSentItemsAsync(cacheReceivedItems);
}

Request::Records Request::getReceivedItems() {
    Records items;
    readReceivedItemsCache(&items);
    // Filters the returned list only; the file keeps its expired items until something writes it.
    removeExpiredItems(&items);
    return items;
}

int Request::getBonusCardReceivedCount() {
    return getReceivedItemCount(RequestType::SentBonusCard);
}

int Request::getReceivedItemCount(RequestType type) {
    // Reads the file anew on each call, and expired items do not count.
    return static_cast<int>(std::ranges::count(getReceivedItems(), type, &RequestData::type));
}

void Request::addReceivedItemsOfType(Records* records, RequestType type) {
    std::ranges::copy_if(getReceivedItems(), std::back_inserter(*records),
                         [type](const RequestData& item) { return item.type == type; });
}

void Request::bonusCardsUsed(int count) {
    removeOldestItemsByType(RequestType::SentBonusCard, count);
}

void Request::removeOldestItemsByType(RequestType type, int count) {
    if (count < 1)
        return;
    // Expired items count too, as they do in the profile's card store: both must give up the same card.
    Records items;
    readReceivedItemsCache(&items);
    // The erase below runs from the front, so this order decides which items are given up.
    std::ranges::stable_sort(items, sortByExpirationData);
    // The count goes down only for items of the type, because the type is tested first. With count
    // 2 and three cards, the tests see 2, 1 and 0, so the third card stays.
    std::erase_if(items, [type, &count](const RequestData& item) { return item.type == type && count-- > 0; });
    // Has to follow the erase: dropping expired items earlier would spend the count on cards that
    // are still valid.
    removeExpiredItems(&items);
    writeReceivedItemsCache(items);
}

void Request::insertBonusCardDataToCache(const Records& cards) {
    Records items;
    readReceivedItemsCache(&items);
    for (const RequestData& card : cards) {
        // Compares with the growing list, so a request id repeated within cards is added once too.
        // An item already cached keeps its own values.
        if (std::ranges::count(items, card.requestId, &RequestData::requestId) == 0)
            items.push_back({.type = card.type,
                             .requestId = card.requestId,
                             .zvkId = card.zvkId,
                             .facebookId = card.facebookId,
                             .expirationTime = card.expirationTime});
    }
    removeExpiredItems(&items);
    writeReceivedItemsCache(items);
}

void Request::processRefund(const Records& records) {
    int refunds = 0;
    for (const RequestData& record : records) {
        if (record.type != RequestType::SentRefundHc)
            continue;
        std::printf("\n\n PROCESSING REFUND \n");
        ZVApp::getGiftManager()->processRefund(record);
        ++refunds;
    }
    // The refunds are already processed by now; without a HUD or map UI only the counter update is
    // skipped.
    if (HUDLayer* hud = ZVApp::layerManager()->getHUD(); refunds > 0 && hud && hud->getMapUI())
        hud->getMapUI()->updateMessageCounterWithLocalChange(refunds);
}

void Request::askForEnergyAsync(Ids ids) {
    removeInvalidIdsForEnergyAsking(&ids);
    if (ids.empty()) {
        std::puts(NO_VALID_IDS);
        return;
    }
    for (const char* event : {"Energy_FB_AskFriendsAttempt", "Energy_FB_AskFriendsSuccess"})
        AnalyticsEvent(event).levelZone().value(ids.size()).funnel("Energy").withZoneAndBattle().send();
    // Sets no block before the answer, unlike the other asks: success takes the server's times,
    // and failure blocks these friends for RETRY_SECONDS. The ids are copied because the answer
    // comes after this call has returned.
    ServerAPI::Request().askForEnergyFromFacebookIdsAsync(ids, [ids](const Records& answer, ErrorCode code) {
        if (code == ErrorCode::Success)
            mergeInto(ENERGY_ASK_CACHE)(answer, code);
        else
            block(ENERGY_ASK_CACHE, ids, RETRY_SECONDS);
    });
}

void Request::askForBonusCardAsync(Ids ids) {
    removeInvalidIdsForBonusCardAsking(&ids);
    if (ids.empty())
        return;
    // Blocks before sending, so a second ask made while the answer is pending finds these friends
    // in cool-down. The server's times then overwrite these.
    block(BONUS_CARD_ASK_CACHE, ids, COOL_DOWN_SECONDS);
    ServerAPI::Request().askForBonusCardFromFacebookIdsAsync(ids, mergeInto(BONUS_CARD_ASK_CACHE));
}

void Request::askForGateKeyAsync(const std::string& gateId, Ids ids) {
    removeInvalidIdsForGateKeyAsking(&ids);
    if (ids.empty())
        return;
    // Set before the request for the same reason as with bonus cards, and kept if the request
    // fails.
    block(GATE_KEY_ASK_CACHE, ids, COOL_DOWN_SECONDS);
    ServerAPI::Request().askForGateKeyFromFacebookIdsAsync(gateId, ids, mergeInto(GATE_KEY_ASK_CACHE));
    // The ids are filtered by now, so the event counts the friends really asked.
    trackGateKeyRequest(static_cast<int>(ids.size()));
}

void Request::sendBonusCardAsync(Ids& ids, bool withDialogTime, std::function<void(bool)> callback) {
    if (ids.empty()) {
        if (callback)
            callback(true);
        std::puts(NO_VALID_IDS);
        return;
    }
    // Works on the caller's list. It may become empty here; the request still goes out, and the
    // callback gets its result, but the answer is then not written to the cache.
    removeInvalidIdsForBonusCardSending(&ids);
    block(BONUS_CARD_SENT_CACHE, ids, COOL_DOWN_SECONDS);
    ServerAPI::Request().sendBonusCardToFacebookIdsAsync(
        ids, withDialogTime, [sentAny = !ids.empty(), callback](const Records& answer, ErrorCode code) {
            if (sentAny)
                writeToExpirationCache(BONUS_CARD_SENT_CACHE, answer);
            if (callback)
                callback(code == ErrorCode::Success);
        });
}

bool Request::shouldDialogOpen() {
    // The popup's own cool-down lies in the sent cache under a reserved id, next to the friends.
    // No such entry, or one whose time has come, means that the popup may open.
    return std::ranges::none_of(readExpirationCache(BONUS_CARD_SENT_CACHE), [](const RequestData& record) {
        return record.facebookId == ServerAPI::Request::BONUS_CARD_DIALOG &&
               sys::Clock::unixSeconds() < record.expirationTime;
    });
}

void Request::removeInvalidIdsForEnergyAsking(Ids* ids) {
    removeInvalidFacebookIds(ENERGY_ASK_CACHE, ids);
}

void Request::removeInvalidIdsForBonusCardAsking(Ids* ids) {
    removeInvalidFacebookIds(BONUS_CARD_ASK_CACHE, ids);
}

void Request::removeInvalidIdsForGateKeyAsking(Ids* ids) {
    removeInvalidFacebookIds(GATE_KEY_ASK_CACHE, ids);
}

void Request::removeInvalidIdsForBonusCardSending(Ids* ids) {
    removeInvalidFacebookIds(BONUS_CARD_SENT_CACHE, ids);
}

void Request::removeInvalidFacebookIds(const std::string& fileName, Ids* ids) {
    Records blocked = readExpirationCache(fileName);
    // Without this, an entry left over from an ended cool-down would still shut the friend out.
    removeExpiredItems(&blocked);
    std::erase_if(*ids, [&blocked](const std::string& id) {
        return std::ranges::count(blocked, id, &RequestData::facebookId) > 0;
    });
}
