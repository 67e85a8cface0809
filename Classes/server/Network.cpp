/*
 * Carries HTTP requests through the Android activity. An asynchronous request leaves its callback
 * in a map under an id, the activity gets that id, and the native completion function uses it to
 * take the callback out again.
 */
#include "server/Network.h"

#include "shell/AndroidUtil.h"
#include "system/Clock.h"

#include <map>
#include <mutex>

namespace {

// Guards the map below, which requesting threads and the platform's completion thread share.
std::mutex asyncRequestMutex;
std::map<std::uint32_t, ZVK::INetwork::Callback> asyncRequestCallbackMap;

// Removes the entry under the lock, but leaves the call to the caller. A callback may thus start a
// new request, which locks this non-recursive mutex again. An unknown id gives an empty callback,
// so a second completion does nothing.
ZVK::INetwork::Callback takeCallback(int requestId) {
    const std::lock_guard lock(asyncRequestMutex);
    auto entry = asyncRequestCallbackMap.extract(static_cast<std::uint32_t>(requestId));
    return entry ? std::move(entry.mapped()) : nullptr;
}

void requestGetAsyncCompletedNative(const java::Bytes& body, int failed, int requestId) {
    if (const ZVK::INetwork::Callback callback = takeCallback(requestId)) {
        callback({Network::jbytearrToString(body), failed != 0});
    }
}

int methodNumber(ZVK::HTTPMethod method) {
    return static_cast<int>(method == ZVK::HTTPMethod::Form ? ZVK::HTTPMethod::Form : ZVK::HTTPMethod::Fetch);
}

} // namespace

std::unique_ptr<ZVK::INetwork> ZVK::createINetwork() {
    return std::make_unique<Network>();
}

ZVK::INetworkResponse Network::sendRequest(ZVK::HTTPMethod method, const std::string& url, const std::string& body) {
    const std::optional<java::Bytes> answer =
        AndroidUtil::callActivity<java::Bytes>("requestGetBlocking", methodNumber(method), url, body, requestOption);
    if (!answer) {
        return {"", true};
    }
    // An empty body counts as a failure here; the asynchronous path goes by the activity's flag
    // instead.
    return {jbytearrToString(*answer), answer->empty()};
}

void Network::sendRequestAsync(ZVK::HTTPMethod method, const std::string& url, const std::string& body,
                               Callback callback) {
    // The callback must be stored before the activity is called, since the completion may arrive
    // on another thread at once.
    const int id = assignCallback(static_cast<int>(getMilliSec()), std::move(callback));
    java::registerNative(AndroidUtil::getAppMainActivityName(), "requestGetAsyncCompletedJava",
                         requestGetAsyncCompletedNative);
    if (!AndroidUtil::callActivity("requestGetAsync", methodNumber(method), url, body, requestOption, id)) {
        // The request didn't start, so its entry is taken out and not left in the map.
        takeCallback(id);
    }
}

int Network::assignCallback(int id, Callback callback) {
    const std::lock_guard lock(asyncRequestMutex);
    // Unsigned, so that counting past the highest id wraps to 0 instead of overflowing. If 5 and 6
    // are taken, 5 becomes 7.
    auto freeId = static_cast<std::uint32_t>(id);
    while (asyncRequestCallbackMap.contains(freeId)) {
        ++freeId;
    }
    asyncRequestCallbackMap.emplace(freeId, std::move(callback));
    return static_cast<int>(freeId);
}

std::int64_t Network::getMilliSec() {
    return sys::Clock::unixMilliseconds();
}

std::string Network::jbytearrToString(const java::Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}
