#include "gameserver/HttpsListener.h"

#include "gameserver/ConnectionThreads.h"

#include <sys/socket.h>
#include <unistd.h>

#include <limits>
#include <stdexcept>

namespace gameserver {

namespace {

constexpr time_t KEEP_ALIVE_SECONDS = 60;

// The library's default lets a second server share the port and take half of the players.
void reuseAddressOnly(socket_t socket) {
    const int enabled = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &enabled, sizeof enabled);
}

} // namespace

HttpsListener::HttpsListener(const CertificateFiles& files) : SSLServer(files.certificate.c_str(), files.key.c_str()) {
    if (!SSLServer::is_valid()) {
        throw std::runtime_error("cannot use the certificate " + files.certificate.string() + " with the key " +
                                 files.key.string());
    }
    SSL_CTX_set_min_proto_version(ssl_context(), TLS1_2_VERSION);
    SSL_CTX_set_app_data(ssl_context(), this);
    SSL_CTX_set_info_callback(ssl_context(), onTlsEvent);
    set_socket_options(reuseAddressOnly);
    set_tcp_nodelay(true);
    set_keep_alive_timeout(KEEP_ALIVE_SECONDS);
    set_keep_alive_max_count(std::numeric_limits<int>::max());
    new_task_queue = [] { return new ConnectionThreads; };
}

HttpsListener::~HttpsListener() {
    hangUp();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void HttpsListener::start(const std::string& host, int port) {
    if (port == 0) {
        m_port = bind_to_any_port(host);
    } else if (bind_to_port(host, port)) {
        m_port = port;
    }
    if (m_port <= 0) {
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    }
    // The library's backlog of five drops connections when many players arrive together.
    ::listen(svr_sock_, SOMAXCONN);
    m_thread = std::thread([this] { listen_after_bind(); });
}

// The library waits for idle connections to time out when it stops and does not expose their sockets, so they
// are followed through their TLS state: from the start of the handshake until that state is freed.
int HttpsListener::connectionSlot() {
    static const int slot = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, onConnectionFreed);
    return slot;
}

void HttpsListener::onTlsEvent(const SSL* connection, int event, int) {
    if (event == SSL_CB_HANDSHAKE_START) {
        auto* listener = static_cast<HttpsListener*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(connection)));
        listener->track(const_cast<SSL*>(connection));
    }
}

void HttpsListener::onConnectionFreed(void* connection, void* listener, CRYPTO_EX_DATA*, int, long, void*) {
    if (auto* owner = static_cast<HttpsListener*>(listener)) {
        const std::lock_guard lock(owner->m_mutex);
        owner->m_connections.erase(static_cast<const SSL*>(connection));
    }
}

void HttpsListener::track(SSL* connection) {
    SSL_set_ex_data(connection, connectionSlot(), this);
    const std::lock_guard lock(m_mutex);
    const int socket = SSL_get_fd(connection);
    m_connections[connection] = socket;
    if (m_stopping) {
        shutdown(socket, SHUT_RDWR);
    }
}

void HttpsListener::hangUp() {
    const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
    if (listening != INVALID_SOCKET) {
        shutdown(listening, SHUT_RDWR);
        close(listening);
    }
    const std::lock_guard lock(m_mutex);
    m_stopping = true;
    for (const auto& [connection, socket] : m_connections) {
        shutdown(socket, SHUT_RDWR);
    }
}

} // namespace gameserver
