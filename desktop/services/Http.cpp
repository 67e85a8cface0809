#include "desktop/Host.h"
#include "desktop/http/HttpClient.h"
#include "desktop/http/JobQueue.h"
#include "java/Bridge.h"

#include <atomic>

namespace desktop {

namespace {

constexpr int METHOD_CALL = 1;
/// How long the program waits at its end for calls that are still on their way, such as the last backup.
constexpr std::chrono::seconds FAREWELL(2);

/// The game's requests. Its worker threads can outlive the service, so they share this with it.
class Transport {
public:
    Transport(const std::string& serverUrl, const std::string& certificate) : m_client(serverUrl, certificate) {}

    HttpAnswer send(int method, const std::string& url, const std::string& body) {
        const bool isCall = method == METHOD_CALL;
        const auto cancelled = [this, isCall] {
            return m_closing && (!isCall || std::chrono::steady_clock::now() > m_giveUpTime);
        };
        if (cancelled()) {
            return {};
        }
        if (isCall) {
            return m_client.send({.url = m_client.serverUrl() + pathOf(url), .body = body, .cancelled = cancelled});
        }
        return m_client.send({.url = url, .cancelled = cancelled});
    }

    // Calls keep their order, and a slow picture does not hold them up.
    void sendLater(int method, const std::string& url, const std::string& body, int requestId) {
        (method == METHOD_CALL ? m_calls : m_pictures).add([=, this] {
            const HttpAnswer answer = send(method, url, body);
            if (!m_closing) {
                java::callNative(ACTIVITY, "requestGetAsyncCompletedJava", bytesOf(answer), answer.succeeded() ? 0 : 1,
                                 requestId);
            }
        });
    }

    void close() {
        m_giveUpTime = std::chrono::steady_clock::now() + FAREWELL;
        m_closing = true;
        m_calls.close();
        m_pictures.close();
    }

    static java::Bytes bytesOf(const HttpAnswer& answer) { return {answer.body.begin(), answer.body.end()}; }

private:
    // The game knows its endpoint only as a build setting; the server is the one this program was started with.
    static std::string pathOf(const std::string& url) {
        constexpr std::string_view SCHEME = "https://";
        const std::size_t start = url.find('/', SCHEME.size());
        return start == std::string::npos ? "/" : url.substr(start);
    }

    HttpClient m_client;
    /// Real time, as the network's own time-outs are. Set before m_closing.
    std::chrono::steady_clock::time_point m_giveUpTime;
    std::atomic<bool> m_closing = false;
    JobQueue m_calls;
    JobQueue m_pictures;
};

/// Carries the game's server calls and picture fetches. Every request is answered, if only with a failure.
class Http : public Service {
public:
    explicit Http(Host& host) : m_transport(std::make_shared<Transport>(host.serverUrl(), host.serverCertificate())) {
        java::defineMethod(ACTIVITY, "requestGetBlocking",
                           [transport = m_transport](int method, const std::string& url, const std::string& body, int) {
                               return Transport::bytesOf(transport->send(method, url, body));
                           });
        java::defineMethod(
            ACTIVITY, "requestGetAsync",
            [transport = m_transport](int method, const std::string& url, const std::string& body, int, int requestId) {
                transport->sendLater(method, url, body, requestId);
            });
        java::defineMethod(ACTIVITY, "getServerCertificate", [path = host.serverCertificate()] { return path; });
    }

    ~Http() override {
        java::remove(java::Side::Host, ACTIVITY, "requestGetBlocking");
        java::remove(java::Side::Host, ACTIVITY, "requestGetAsync");
        m_transport->close();
    }

private:
    std::shared_ptr<Transport> m_transport;
};

const ServiceRegistration<Http> registration;

} // namespace

} // namespace desktop
