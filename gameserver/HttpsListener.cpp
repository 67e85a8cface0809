/*
 * Listens on one address and turns each accepted socket into an HttpsConnection. The constructor
 * loads the certificate, start binds the address and queues the first accept, and each accept then
 * queues the next. The connections refer to the listener's TLS context and Serving, so the
 * listener must outlive their handlers.
 */
#include "gameserver/HttpsListener.h"

#include <boost/asio/ip/address.hpp>
#include <boost/asio/strand.hpp>

#include <sys/socket.h>

#include <stdexcept>

namespace gameserver {

namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

// A failed accept, for want of file descriptors for example, would fail again at once; the pause
// keeps this to about 20 tries a second.
constexpr auto ACCEPT_PAUSE = std::chrono::milliseconds(50);

// An IPv4 caller of a listener on "::" counts as its IPv4 address, whichever way it came.
std::string addressOf(const tcp::socket& socket) {
    boost::system::error_code error;
    const asio::ip::address address = socket.remote_endpoint(error).address();
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string();
    }
    return address.to_string();
}

} // namespace

HttpsListener::HttpsListener(const CertificateFiles& files, Responder respond)
    : m_tls(asio::ssl::context::tls_server), m_serving{.respond = std::move(respond), .counts = {}, .threads = nullptr},
      m_acceptor(m_threads.firstLane()), m_pause(m_threads.firstLane()) {
    // Connections reach the pool through this pointer during each call, so it is set before
    // anything is accepted.
    m_serving.threads = &m_threads;
    try {
        // The certificate comes first, because OpenSSL checks the key against the one already
        // loaded and so reports a pair that does not match.
        m_tls.use_certificate_chain_file(files.certificate.string());
        m_tls.use_private_key_file(files.key.string(), asio::ssl::context::pem);
    } catch (const boost::system::system_error&) {
        throw std::runtime_error("cannot use the certificate " + files.certificate.string() + " with the key " +
                                 files.key.string());
    }
    SSL_CTX_set_min_proto_version(m_tls.native_handle(), TLS1_2_VERSION);
}

HttpsListener::~HttpsListener() {
    // Stopped before any member is destroyed, as the handlers hold a bare pointer to the listener.
    m_threads.stop();
}

void HttpsListener::start(const std::string& host, int port) {
    try {
        tcp::resolver resolver(m_threads.firstLane());
        // A name may resolve to several addresses; only the first is listened on.
        const tcp::endpoint endpoint =
            resolver.resolve(host, std::to_string(port), tcp::resolver::passive | tcp::resolver::numeric_service)
                ->endpoint();
        m_acceptor.open(endpoint.protocol());
        // Not the port's reuse: a second server on the same port would take half of the players.
        m_acceptor.set_option(tcp::acceptor::reuse_address(true));
        m_acceptor.bind(endpoint);
        m_acceptor.listen(SOMAXCONN);
        // With port 0 the system chooses, so the real number is read back.
        m_port = m_acceptor.local_endpoint().port();
    } catch (const boost::system::system_error&) {
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    }
    // Queued before the threads start, so that no handler uses the acceptor at the same time as
    // this thread.
    accept();
    m_threads.start();
}

void HttpsListener::accept() {
    // The new socket runs on a strand of its own, so the handlers of one connection never overlap,
    // and its members need no lock.
    m_acceptor.async_accept(
        asio::make_strand(m_threads.nextLane()),
        [this](boost::system::error_code error, tcp::socket socket) { onAccepted(error, std::move(socket)); });
}

void HttpsListener::onAccepted(boost::system::error_code error, tcp::socket socket) {
    // The accept was cancelled, so no further one is queued.
    if (error == asio::error::operation_aborted) {
        return;
    }
    if (error) {
        m_pause.expires_after(ACCEPT_PAUSE);
        return m_pause.async_wait([this](boost::system::error_code) { accept(); });
    }
    // The next accept is queued before this socket is dealt with, so nothing that happens to this
    // one can end the accepting.
    accept();
    // Over its address's share, a connection is closed before its handshake costs anything.
    if (std::optional<ConnectionCounts::Place> place = m_serving.counts.admit(addressOf(socket))) {
        // Small answers go out at once instead of waiting to be joined with later data. A failure
        // is ignored, as the connection works without it.
        socket.set_option(tcp::no_delay(true), error);
        // The shared pointer made here ends with the statement; the handshake's handler then keeps
        // the connection alive.
        std::make_shared<HttpsConnection>(std::move(socket), m_tls, m_serving, std::move(*place))->start();
    }
}

} // namespace gameserver
