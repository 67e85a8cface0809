/*
 * Sends and collects the requests that players exchange: asks for energy, bonus cards and gate
 * keys, and the items sent in return. Calls that yield rows go through requestRows with a reader
 * suited to their answer, while fulfilling and denying share closeAsks, which reports only a code.
 * The readers drop rows they can't use, so a callback may get fewer rows than the server sent. All
 * calls go WITH_TOKEN.
 */
#include "server/Request.h"

#include "data/content/MagicSpellCache.h"
#include "data/content/ShieldData.h"
#include "data/content/WeaponData.h"
#include "server/ServerPackage.h"
#include "shell/ZVApp.h"
#include "shop/ShopManager.h"

#include <cstdio>

using namespace engine;

namespace ServerAPI {

namespace {

using Rows = std::vector<RequestData>;

ServerPackage friendsRequest(const char* api, const Request::Ids& facebookIds) {
    ServerPackage envelope(api);
    envelope.insertIds("facebookIds", facebookIds);
    return envelope;
}

// Reports success with no rows, without contacting the server. The callback runs before the
// calling method returns, so callers must be ready for that.
void answerNothingToSend(const Request::RowsCallback& callback) {
    if (callback) {
        callback({}, Request::ErrorCode::Success);
    }
}

// Leaves type, itemId, text and amount at their defaults; readers that need them fill them in
// afterwards.
RequestData readCommonFields(const JsonDictionary& row) {
    return {.requestId = row.getString("reqId"),
            .zvkId = row.getString("zvkId"),
            .facebookId = row.getString("fbId"),
            .expirationTime = row.getInt("expTime")};
}

Rows readReceipts(const ServerPackage& answer) {
    Rows rows;
    for (const JsonDictionary& row : answer.getResponseRows("requests")) {
        // A row lacking its id, friend or expiry is dropped. zvkId is not required and may be
        // missing.
        if (row.contains("reqId") && row.contains("fbId") && row.contains("expTime")) {
            rows.push_back(readCommonFields(row));
        }
    }
    return rows;
}

Rows readSentAsks(const ServerPackage& answer) {
    Rows rows = readReceipts(answer);
    for (RequestData& row : rows) {
        // Rows for asks just sent identify the friend by facebookId only, whatever zvkId the
        // answer held.
        row.zvkId.clear();
    }
    return rows;
}

// Adds the time of the next dialog as an extra last row, marked by BONUS_CARD_DIALOG in zvkId and
// holding the time in expirationTime. Two receipts and a nextDialogOpenTime of 500 give three
// rows, the last with 500. Code that walks the rows must not take that one for a friend.
Rows readReceiptsWithDialogTime(const ServerPackage& answer) {
    Rows rows = readReceipts(answer);
    if (answer.response.contains("nextDialogOpenTime")) {
        rows.push_back(
            {.zvkId = Request::BONUS_CARD_DIALOG, .expirationTime = answer.response.getInt("nextDialogOpenTime")});
    }
    return rows;
}

Rows readActiveAsks(const ServerPackage& answer) {
    Rows rows;
    for (const JsonDictionary& row : answer.getResponseRows("requests")) {
        if (!row.contains("reqId") || !row.contains("type")) {
            continue;
        }
        const std::string name = row.getString("type");
        const std::optional<RequestType> type = requestTypeFromWireName(name);
        // Two cases end here: a name that maps to no type, and a known type that isn't an ask,
        // such as a sent gift.
        if (!type || !isAsk(*type)) {
            std::printf("WARNING: ServerAPI::Request::getActiveAskItems - Could not match type: %s\n", name.c_str());
            continue;
        }
        // emplace_back returns the stored row, so the type is set in the list and not on a copy.
        rows.emplace_back(readCommonFields(row)).type = *type;
    }
    return rows;
}

// Loads the record into a temporary just to see whether it can be read; the data is then thrown
// away.
template <class Record>
bool loadsFromCatalogue(const std::string& itemId) {
    return Record().importDataFromPath(ZVApp::getShopManager()->getResourcePathById(itemId));
}

// Tests whether the item can be handed out with the data at hand: weapons and shields must load, a
// spell must be in the cache, and a SentRefundHc needs a text. Other types pass untested, so a new
// type that depends on an itemId needs its own case.
bool canBeGranted(const RequestData& item) {
    switch (item.type) {
    case RequestType::SentGiftWeapon:
        return loadsFromCatalogue<WeaponData>(item.itemId);
    case RequestType::SentGiftShield:
        return loadsFromCatalogue<ShieldData>(item.itemId);
    case RequestType::SentGiftMagic:
        return !MagicSpellCache::getInstance()->getMagicSpell(item.itemId).empty();
    case RequestType::SentRefundHc:
        return !item.text.empty();
    default:
        return true;
    }
}

// The counterpart of readActiveAsks: it keeps the types that are not asks and skips the asks and
// unknown names silently.
Rows readReceivedItems(const ServerPackage& answer) {
    Rows rows;
    for (const JsonDictionary& row : answer.getResponseRows("sent")) {
        const std::optional<RequestType> type = requestTypeFromWireName(row.getString("type"));
        if (!type || isAsk(*type)) {
            continue;
        }
        RequestData item = readCommonFields(row);
        item.type = *type;
        item.itemId = row.getString("itemId");
        item.text = row.getString("text");
        item.amount = row.getInt("amount");
        // Tested last, because canBeGranted needs type, itemId and text to be filled in.
        if (canBeGranted(item)) {
            rows.push_back(std::move(item));
        }
    }
    return rows;
}

} // namespace

// Has no check for an empty list, so unlike the gate key ask it always contacts the server.
void Request::askForEnergyFromFacebookIdsAsync(const Ids& facebookIds, RowsCallback callback) {
    requestRows(friendsRequest("Request.askForEnergyFromFacebookIds", facebookIds), readSentAsks, std::move(callback));
}

void Request::askForBonusCardFromFacebookIdsAsync(const Ids& facebookIds, RowsCallback callback) {
    requestRows(friendsRequest("Request.askForBonusCardFromFacebookIds", facebookIds), readSentAsks,
                std::move(callback));
}

void Request::askForGateKeyFromFacebookIdsAsync(const std::string& gateId, const Ids& facebookIds,
                                                RowsCallback callback) {
    // Both a gate and at least one friend are needed; if either is missing, nothing is sent and
    // the callback still gets its answer.
    if (gateId.empty() || facebookIds.empty()) {
        answerNothingToSend(callback);
        return;
    }
    ServerPackage envelope = friendsRequest("Request.askForGateKeyFromFacebookIds", facebookIds);
    envelope.args.set("gateId", gateId);
    requestRows(std::move(envelope), readSentAsks, std::move(callback));
}

void Request::sendBonusCardToFacebookIdsAsync(const Ids& facebookIds, bool includeDialogTime, RowsCallback callback) {
    if (facebookIds.empty()) {
        answerNothingToSend(callback);
        return;
    }
    // Both readers have the same signature, so the flag can choose between them without a second
    // request path.
    requestRows(friendsRequest("Request.sendBonusCardToFacebookIds", facebookIds),
                includeDialogTime ? readReceiptsWithDialogTime : readReceipts, std::move(callback));
}

void Request::getActiveAskItemsAsync(RowsCallback callback) {
    requestRows(ServerPackage("Request.getActiveAskItems"), readActiveAsks, std::move(callback));
}

void Request::getAndRemoveSentItemsAsync(RowsCallback callback) {
    requestRows(ServerPackage("Request.getAndRemoveSentItems"), readReceivedItems, std::move(callback));
}

void Request::fulfillAsync(const Ids& requestIds, std::function<void(ErrorCode)> callback) {
    closeAsks("Request.fulfill", requestIds, std::move(callback));
}

// Denying goes out as "Request.remove"; it differs from fulfilling in the API name alone.
void Request::denyAsync(const Ids& requestIds, std::function<void(ErrorCode)> callback) {
    closeAsks("Request.remove", requestIds, std::move(callback));
}

void Request::getAskCountAsync(const Ids&, std::function<void(int, ErrorCode)> callback) {
    const auto read = [](const ServerPackage& answer) { return answer.response.getInt("count"); };
    callAsync(ServerPackage("Request.getAskCount"), WITH_TOKEN, handOn(std::move(callback), read, failureOf));
}

// The reader alone decides what the rows mean; the code comes from failureOf for all of these
// calls.
void Request::requestRows(ServerPackage envelope, RowsReader read, RowsCallback callback) {
    callAsync(std::move(envelope), WITH_TOKEN, handOn(std::move(callback), std::move(read), failureOf));
}

// Handles the answer in its own lambda because the callback takes no value, only a code. An empty
// callback is allowed, and the request is sent all the same.
void Request::closeAsks(const char* api, const Ids& requestIds, std::function<void(ErrorCode)> callback) {
    ServerPackage envelope(api);
    envelope.insertIds("requestIds", requestIds);
    callAsync(std::move(envelope), WITH_TOKEN,
              [callback = std::move(callback)](ServerPackage& answer, const ErrorCode2& outcome) {
                  if (callback) {
                      callback(static_cast<ErrorCode>(failureOf(answer, outcome)));
                  }
              });
}

} // namespace ServerAPI
