/*
 * Carries one TLS connection through its exchanges as a chain of asynchronous steps: handshake,
 * header, body, answer, and then the next request or the close. Each step sets a deadline, starts
 * one operation and returns; the operation's handler starts the next step. The handlers hold a
 * shared pointer to the connection, so it lives while an operation is pending, and its place in
 * the address's count is given back once the last handler is gone. The parser and the buffer are
 * shared by the steps: the parser lasts for one request, while the buffer may already hold the
 * start of the next.
 */
#include "gameserver/HttpsConnection.h"

#include "gameserver/Api.h"
#include "system/Memory.h"

#include <boost/asio/post.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include <chrono>

namespace gameserver {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using namespace std::chrono_literals;

constexpr auto HANDSHAKE_TIME = 5s;
constexpr auto HEADER_TIME = 5s;
constexpr auto BODY_TIME = 10s;
/// How long a connection may wait for the first byte of its next request.
constexpr auto KEEP_ALIVE_TIME = 60s;
constexpr auto SEND_TIME = 60s;
constexpr auto CLOSE_TIME = 2s;
constexpr std::uint32_t MAX_HEADER_BYTES = 16 << 10;
/// Enough for a whole saved game; which call may carry more than a small body is up to the calls themselves.
constexpr std::uint64_t MAX_CALL_BODY_BYTES = 4 << 20;
constexpr std::size_t MAX_DRAINED_BYTES = 8 << 20;
constexpr std::size_t READ_SIZE = 16 << 10;
constexpr const char* CALL_PATH = "/index_registry.php";
constexpr const char* JSON_TYPE = "application/json";

// Unscoped, so that the values pass as the int that refuse takes.
enum Status { BadRequest = 400, PayloadTooLarge = 413 };

// A missing field and an empty one both read as empty text.
std::string fieldOf(const http::request<http::string_body>& request, http::field field) {
    const auto found = request.find(field);
    return found == request.end() ? std::string() : std::string(found->value());
}

int hexDigit(char character) {
    if (character >= '0' && character <= '9') {
        return character - '0';
    }
    if (character >= 'a' && character <= 'f') {
        return character - 'a' + 10;
    }
    if (character >= 'A' && character <= 'F') {
        return character - 'A' + 10;
    }
    return -1;
}

// "%2e" reads as "."; the routes themselves refuse what leaves their folders.
std::string decodedPath(std::string_view target) {
    // The query is cut off before decoding, so an encoded "%3f" becomes a "?" within the path and
    // does not end it.
    target = target.substr(0, target.find('?'));
    std::string path;
    for (std::size_t index = 0; index < target.size(); ++index) {
        // In "/a%2eb" the "%" is at 2, and 4 < 6 lets both digits be read: 2 * 16 + 14 = 46, which
        // is ".". A "%" without two hex digits after it stays as it is. There is one pass only, so
        // "%252e" gives "%2e".
        const int high = index + 2 < target.size() ? hexDigit(target[index + 1]) : -1;
        const int low = high >= 0 ? hexDigit(target[index + 2]) : -1;
        if (target[index] == '%' && low >= 0) {
            path += static_cast<char>(high * 16 + low);
            index += 2;
        } else {
            path += target[index];
        }
    }
    return path;
}

} // namespace

HttpsConnection::HttpsConnection(asio::ip::tcp::socket socket, asio::ssl::context& tls, Serving& serving,
                                 ConnectionCounts::Place place)
    : m_stream(std::move(socket), tls), m_serving(serving), m_place(std::move(place)) {}

void HttpsConnection::deadline(std::chrono::steady_clock::duration time) {
    // The time covers the whole next operation, not each packet, so a client sending byte by byte
    // gains nothing. A step that did not set its own would run on what the step before had left.
    // On expiry the stream is closed and the operation ends with an error.
    beast::get_lowest_layer(m_stream).expires_after(time);
}

void HttpsConnection::start() {
    deadline(HANDSHAKE_TIME);
    m_stream.async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](beast::error_code error) {
        if (error) {
            return self->close();
        }
        self->readHeader();
    });
}

// Waiting for the next request may take long; once it has begun, its header must come soon.
void HttpsConnection::awaitRequest() {
    // A client may send its next request without waiting for the answer. Those bytes are already
    // here, and a wait on the socket could last until the time ran out.
    if (m_buffer.size() > 0) {
        return readHeader();
    }
    deadline(KEEP_ALIVE_TIME);
    m_stream.async_read_some(m_buffer.prepare(READ_SIZE),
                             [self = shared_from_this()](beast::error_code error, std::size_t count) {
                                 if (error) {
                                     return self->close();
                                 }
                                 // The byte that ended the wait belongs to the request; only
                                 // committed bytes are seen by the parser.
                                 self->m_buffer.commit(count);
                                 self->readHeader();
                             });
}

void HttpsConnection::readHeader() {
    // A Beast parser reads a single message, so each request gets a new one.
    m_parser.emplace();
    m_parser->header_limit(MAX_HEADER_BYTES);
    // Set before the header is read, when the path is still unknown, so it is the limit for calls.
    // Beast's default for requests is 1 MiB, and a Content-Length above the limit already fails in
    // the header read.
    m_parser->body_limit(MAX_CALL_BODY_BYTES);
    deadline(HEADER_TIME);
    http::async_read_header(
        m_stream, m_buffer, *m_parser,
        [self = shared_from_this()](beast::error_code error, std::size_t) { self->onHeader(error); });
}

void HttpsConnection::onHeader(beast::error_code error) {
    if (endedBy(error)) {
        return;
    }
    const http::request<http::string_body>& request = m_parser->get();
    // Compared after decoding and without the query, so "/index%5fregistry.php?x=1" is a call too.
    const bool isCall = request.method() == http::verb::post &&
                        decodedPath({request.target().data(), request.target().size()}) == CALL_PATH;
    const std::uint64_t limit = isCall ? MAX_CALL_BODY_BYTES : Api::SMALL_BODY_BYTES;
    if (request.payload_size().value_or(0) > limit) {
        return refuse(PayloadTooLarge, Api::errorAnswer(Error::TooLarge));
    }
    m_parser->body_limit(limit);
    m_wasLarge = request.payload_size().value_or(limit) > Api::SMALL_BODY_BYTES;
    // Such a client holds its body back until it gets the interim answer, so reading at once would
    // leave both sides waiting.
    if (!beast::iequals(fieldOf(request, http::field::expect), "100-continue")) {
        return readBody();
    }
    auto goOn = std::make_shared<http::response<http::empty_body>>(http::status::continue_, request.version());
    deadline(HEADER_TIME);
    // The write only refers to the message, so the handler keeps goOn alive until it is done.
    http::async_write(m_stream, *goOn, [self = shared_from_this(), goOn](beast::error_code error, std::size_t) {
        if (error) {
            return self->close();
        }
        self->readBody();
    });
}

// A read that failed ends the exchange: a body over its limit is answered before the close, anything else just closes.
bool HttpsConnection::endedBy(beast::error_code error) {
    if (error == http::error::body_limit) {
        refuse(PayloadTooLarge, Api::errorAnswer(Error::TooLarge));
        return true;
    }
    if (error) {
        close();
        return true;
    }
    return false;
}

void HttpsConnection::readBody() {
    // A request without a body, such as a plain GET, is complete with its header.
    if (m_parser->is_done()) {
        return answer();
    }
    deadline(BODY_TIME);
    http::async_read(m_stream, m_buffer, *m_parser,
                     [self = shared_from_this()](beast::error_code error, std::size_t) { self->onBody(error); });
}

void HttpsConnection::onBody(beast::error_code error) {
    if (endedBy(error)) {
        return;
    }
    answer();
}

void HttpsConnection::answer() {
    http::request<http::string_body> message = m_parser->release();
    m_parser.reset();
    HttpRequest request{.method = std::string(message.method_string()),
                        .path = decodedPath({message.target().data(), message.target().size()}),
                        .host = fieldOf(message, http::field::host),
                        .authorization = fieldOf(message, http::field::authorization),
                        .range = fieldOf(message, http::field::range),
                        .contentType = fieldOf(message, http::field::content_type),
                        .body = std::move(message.body()),
                        .address = m_place.address()};
    const bool keepAlive = message.keep_alive();
    const bool headOnly = message.method() == http::verb::head;
    // The responder runs on this thread and may block, so the pair encloses just that; the reads
    // and writes around it hold no thread while they wait.
    m_serving.threads->beginCall();
    HttpResponse response = m_serving.respond(request);
    m_serving.threads->endCall();
    request = {};
    send(std::move(response), keepAlive, headOnly);
}

void HttpsConnection::send(HttpResponse response, bool keepAlive, bool headOnly) {
    auto message = std::make_shared<http::response<http::string_body>>(static_cast<http::status>(response.status), 11);
    if (!response.contentType.empty()) {
        message->set(http::field::content_type, response.contentType);
    }
    if (!response.contentRange.empty()) {
        message->set(http::field::content_range, response.contentRange);
    }
    message->body() = std::move(response.body);
    // Sets Content-Length from the body, so it must follow the body's assignment.
    message->prepare_payload();
    // Either side can end the connection: the client by its request, the route by its answer. The
    // header sent and the step taken in onSent both use this one value.
    keepAlive = keepAlive && !response.close;
    message->keep_alive(keepAlive);
    // Set after the responder has returned, so a slow call does not use up the time for sending.
    deadline(SEND_TIME);
    auto done = [self = shared_from_this(), message, keepAlive](beast::error_code error, std::size_t) {
        self->onSent(error, keepAlive);
    };
    // HEAD gets the header alone, with the Content-Length that the body would have had.
    if (!headOnly) {
        return http::async_write(m_stream, *message, std::move(done));
    }
    // The serializer refers to the message and the write to the serializer, so the handler holds
    // both: header itself, and message inside done.
    auto header = std::make_shared<http::response_serializer<http::string_body>>(*message);
    http::async_write_header(
        m_stream, *header,
        [header, done = std::move(done)](beast::error_code error, std::size_t count) mutable { done(error, count); });
}

void HttpsConnection::onSent(beast::error_code error, bool keepAlive) {
    if (m_wasLarge) {
        // The threads' allocators keep what a large body took; without this, a few of them would keep the server
        // large long after they were answered.
        m_wasLarge = false;
        sys::Memory::giveBackFreed();
    }
    if (error) {
        return close();
    }
    // Asked before keepAlive, since refuse sends with keepAlive false and would otherwise go
    // straight to finish.
    if (m_drainAfterAnswer) {
        return drain(MAX_DRAINED_BYTES);
    }
    if (!keepAlive) {
        return finish();
    }
    awaitRequest();
}

void HttpsConnection::refuse(int status, const std::string& body) {
    // The refused request was read in part at most, so what follows on the connection cannot be
    // taken for a new request. Parser and buffered bytes are dropped, and the connection can only
    // end.
    m_parser.reset();
    m_buffer.clear();
    m_drainAfterAnswer = true;
    send({.status = status, .contentType = JSON_TYPE, .body = body, .close = true}, false, false);
}

// Reads and discards until the client closes, nothing comes for CLOSE_TIME, or the limit is used
// up. Full reads of 16 KiB use up the 8 MiB after 512 rounds.
void HttpsConnection::drain(std::size_t left) {
    if (left == 0) {
        return finish();
    }
    deadline(CLOSE_TIME);
    m_buffer.clear();
    m_stream.async_read_some(m_buffer.prepare(READ_SIZE),
                             [self = shared_from_this(), left](beast::error_code error, std::size_t count) {
                                 if (error) {
                                     return self->close();
                                 }
                                 // The last read may bring more than is left; with 100 left and
                                 // 16384 read, min gives 0 where the unsigned difference would
                                 // wrap.
                                 self->drain(left - std::min(left, count));
                             });
}

void HttpsConnection::finish() {
    deadline(CLOSE_TIME);
    // Tells the client that the TLS stream ends here and waits for its reply. The outcome does not
    // matter, as the socket is closed either way.
    m_stream.async_shutdown([self = shared_from_this()](beast::error_code) { self->close(); });
}

void HttpsConnection::close() {
    beast::error_code ignored;
    // The socket may be closed already, for instance by a deadline, so an error here means
    // nothing.
    beast::get_lowest_layer(m_stream).socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    beast::get_lowest_layer(m_stream).close();
}

} // namespace gameserver
