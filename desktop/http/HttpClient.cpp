/*
 * Sends blocking HTTP requests through libcurl and keeps the handles in a pool, so that later
 * requests can reuse open connections. send() takes an idle handle or makes one, sets it up,
 * performs the transfer, then resets the handle and puts it back. The mutex guards only the pool
 * and is not held during a transfer, so several threads can send at once, each on its own handle.
 */
#include "desktop/http/HttpClient.h"

#include <atomic>
#include <curl/curl.h>

namespace desktop {

namespace {

std::atomic<bool> g_offline = false;

constexpr long CONNECT_TIMEOUT_SECONDS = 5;
constexpr long SILENCE_SECONDS = 5;
constexpr std::size_t MAX_ANSWER_BYTES = 64 << 20;

std::size_t collect(char* bytes, std::size_t, std::size_t count, void* body) {
    auto& text = *static_cast<std::string*>(body);
    // Returning less than `count` makes curl stop the transfer with a write error, which
    // outcomeOf() reports as Broken.
    if (text.size() + count > MAX_ANSWER_BYTES) {
        return 0;
    }
    text.append(bytes, count);
    return count;
}

// A result other than 0 makes curl abort, so a request that was given up also ends as Broken.
int checkCancelled(void* request, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& cancelled = static_cast<const HttpRequest*>(request)->cancelled;
    return cancelled && cancelled() ? 1 : 0;
}

void setLimits(CURL* handle, const HttpRequest& request) {
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Makes curl fail on HTTP statuses from 400 up, which outcomeOf() turns into Refused.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_SECONDS);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // Less than one byte a second for five seconds ends the transfer, long before the default
    // timeout of 15 seconds.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, SILENCE_SECONDS);
    // Curl calls the progress function, and so checkCancelled(), only when this is off.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, checkCancelled);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &request);
}

void describe(CURL* handle, const HttpRequest& request) {
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    if (request.url.starts_with("https://127.0.0.1:") || request.url.starts_with("https://localhost:")) {
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
    }
    // Curl does not copy the body, so the request must outlive the transfer. The explicit size
    // lets it contain zero bytes.
    if (!request.body.empty()) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    }
    if (!request.credentials.empty()) {
        curl_easy_setopt(handle, CURLOPT_USERPWD, request.credentials.c_str());
    }
}

HttpAnswer::Outcome outcomeOf(CURLcode result) {
    switch (result) {
    case CURLE_OK:
        return HttpAnswer::Outcome::Success;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return HttpAnswer::Outcome::Unreachable;
    case CURLE_HTTP_RETURNED_ERROR:
        return HttpAnswer::Outcome::Refused;
    default:
        return HttpAnswer::Outcome::Broken;
    }
}

} // namespace

void HttpClient::HandleCloser::operator()(void* handle) const {
    curl_easy_cleanup(handle);
}

HttpClient::HttpClient(std::string serverUrl, std::string certificateFile)
    : m_serverUrl(std::move(serverUrl)), m_certificateFile(std::move(certificateFile)) {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
}

void HttpClient::setOffline(bool offline) {
    g_offline = offline;
}

HttpAnswer HttpClient::send(const HttpRequest& request) {
    if (g_offline) {
        return {.outcome = HttpAnswer::Outcome::Unreachable};
    }
    Handle handle = takeHandle();
    if (!handle) {
        return {};
    }
    describe(handle.get(), request);
    setLimits(handle.get(), request);
    // The slash ends the match at the whole server address: one ending in "game" does not cover
    // another that goes on as "games".
    if (!m_certificateFile.empty() && request.url.starts_with(m_serverUrl + "/")) {
        curl_easy_setopt(handle.get(), CURLOPT_CAINFO, m_certificateFile.c_str());
        curl_easy_setopt(handle.get(), CURLOPT_CAPATH, nullptr);
    }

    HttpAnswer answer;
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &answer.body);
    answer.outcome = outcomeOf(curl_easy_perform(handle.get()));
    if (!answer.succeeded()) {
        answer.body.clear();
    }

    // A reset forgets the options and keeps the open connections.
    curl_easy_reset(handle.get());
    const std::lock_guard lock(m_mutex);
    // The pool grows to the largest number of requests that ran at once.
    m_idleHandles.push_back(std::move(handle));
    return answer;
}

HttpClient::Handle HttpClient::takeHandle() {
    const std::lock_guard lock(m_mutex);
    if (m_idleHandles.empty()) {
        return Handle(curl_easy_init());
    }
    Handle handle = std::move(m_idleHandles.back());
    m_idleHandles.pop_back();
    return handle;
}

} // namespace desktop
