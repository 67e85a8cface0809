#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace desktop {

struct HttpRequest {
    std::string url;
    /// Sent as a POST, unchanged. Empty makes the request a GET.
    std::string body;
    /// "user:password" for basic authentication, or empty.
    std::string credentials;
    /// For the whole exchange. A server that stays silent is given up sooner.
    std::chrono::milliseconds timeout = std::chrono::seconds(15);
    /// Asked now and then on the requesting thread; true gives the request up.
    std::function<bool()> cancelled;
};

struct HttpAnswer {
    enum class Outcome { Success, Unreachable, Refused, Broken };

    Outcome outcome = Outcome::Broken;
    std::string body;

    bool succeeded() const { return outcome == Outcome::Success; }
};

/// Blocking HTTP that keeps its connections between requests. Safe from any thread.
class HttpClient {
public:
    /// Addresses under `serverUrl` are verified against that certificate alone, unless it is empty; all others against
    /// the system's authorities.
    HttpClient(std::string serverUrl, std::string certificateFile);

    HttpAnswer send(const HttpRequest& request);
    /// For tests: while set, every client in the process finds its server unreachable.
    static void setOffline(bool offline);

    const std::string& serverUrl() const { return m_serverUrl; }

private:
    struct HandleCloser {
        void operator()(void* handle) const;
    };
    using Handle = std::unique_ptr<void, HandleCloser>;

    Handle takeHandle();

    const std::string m_serverUrl;
    const std::string m_certificateFile;
    std::mutex m_mutex;
    std::vector<Handle> m_idleHandles;
};

} // namespace desktop
