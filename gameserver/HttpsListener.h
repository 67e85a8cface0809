#pragma once

#include "gameserver/Certificate.h"
#include "gameserver/HttpsConnection.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <string>

namespace gameserver {

/// An HTTPS server on threads of its own, which keeps connections open and still stops at once.
class HttpsListener {
public:
    /// Throws std::runtime_error when the certificate and key cannot be used.
    HttpsListener(const CertificateFiles& files, Responder respond);
    HttpsListener(const HttpsListener&) = delete;
    HttpsListener& operator=(const HttpsListener&) = delete;
    ~HttpsListener();

    /// Connections are accepted when this returns. Port 0 takes any free port. Throws std::runtime_error when the
    /// address cannot be used.
    void start(const std::string& host, int port);
    int port() const { return m_port; }

private:
    void accept();
    void onAccepted(boost::system::error_code error, boost::asio::ip::tcp::socket socket);

    boost::asio::ssl::context m_tls;
    // Before the io context, whose end frees the connections that still count on it.
    Serving m_serving;
    ServingThreads m_threads;
    boost::asio::ip::tcp::acceptor m_acceptor;
    /// Waits a moment when no connection can be accepted, as when the process has no file left.
    boost::asio::steady_timer m_pause;
    int m_port = 0;
};

} // namespace gameserver
