#pragma once

#include "gameserver/ConnectionCounts.h"
#include "gameserver/HttpExchange.h"
#include "gameserver/ServingThreads.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include <memory>
#include <optional>

namespace gameserver {

/// What the listener shares with each of its connections.
struct Serving {
    Responder respond;
    ConnectionCounts counts;
    ServingThreads* threads = nullptr;
};

/// One client's TLS connection, from the handshake to the close. While it waits for the client it holds no thread;
/// each wait has a time limit, so that a silent or slow client is let go.
class HttpsConnection : public std::enable_shared_from_this<HttpsConnection> {
public:
    HttpsConnection(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& tls, Serving& serving,
                    ConnectionCounts::Place place);

    void start();

private:
    using Stream = boost::beast::ssl_stream<boost::beast::tcp_stream>;
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;

    void deadline(std::chrono::steady_clock::duration time);
    void awaitRequest();
    void readHeader();
    void onHeader(boost::beast::error_code error);
    void readBody();
    void onBody(boost::beast::error_code error);
    bool endedBy(boost::beast::error_code error);
    void answer();
    void send(HttpResponse response, bool keepAlive, bool headOnly);
    void onSent(boost::beast::error_code error, bool keepAlive);
    /// Answers at once and closes. A client that keeps sending its body is read to a limit first, or it could miss
    /// the answer when the connection is reset under it.
    void refuse(int status, const std::string& body);
    void drain(std::size_t left);
    void finish();
    void close();

    Stream m_stream;
    Serving& m_serving;
    ConnectionCounts::Place m_place;
    boost::beast::flat_buffer m_buffer;
    std::optional<Parser> m_parser;
    bool m_drainAfterAnswer = false;
    /// Whether the last request carried more than a small body, so that its memory is handed back.
    bool m_wasLarge = false;
};

} // namespace gameserver
