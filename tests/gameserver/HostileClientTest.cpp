/*
 * Checks that the server keeps its limits against clients that send too much, too slowly or
 * nothing, and that it still answers others meanwhile. Limits on JSON are tested directly on the
 * parser, and limits on body size through the ordinary HTTPS client. Timing and connection limits
 * need RawClient, which can stop at any point of the exchange and can come from another loopback
 * address, so that it is counted apart from the ordinary client. The tests that wait for timeouts
 * run in real time, not on the stepped clock.
 */
#include "gameserver/Api.h"
#include "gameserver/ConnectionCounts.h"
#include "tests/gameserver/RunningServer.h"

#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// A client that says exactly what it is told, from a loopback address of its choice.
class RawClient {
public:
    // Connects from the given address and, if handshake is set, completes TLS. Failure is not
    // thrown but shows in connected(). send and receive need a client made with handshake, because
    // m_tls is otherwise empty.
    RawClient(int port, const char* from, bool handshake) : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, from, &address.sin_addr);
        // Port 0 lets the system choose the source port; only the source address matters here. The
        // same structure is then refilled with the server's address.
        bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        // Set before the handshake, so that a server that never replies cannot hang the test in
        // SSL_connect.
        waitAtMost(10s);
        m_connected = connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (m_connected && handshake) {
            m_tls.reset(SSL_new(context()));
            SSL_set_fd(m_tls.get(), m_socket);
            m_connected = SSL_connect(m_tls.get()) == 1;
        }
    }
    // The object owns a socket descriptor, and a copy would close it twice.
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    ~RawClient() {
        // SSL_set_fd leaves the descriptor with the caller, so freeing the session does not close
        // the socket. The session goes first because it still refers to it.
        m_tls.reset();
        close(m_socket);
    }

    bool connected() const { return m_connected; }

    /// False once the server has closed.
    bool send(std::string_view bytes) {
        return SSL_write(m_tls.get(), bytes.data(), static_cast<int>(bytes.size())) == static_cast<int>(bytes.size());
    }

    /// What arrives within the time, until the server closes or the time is up.
    std::string receive(std::chrono::seconds patience) {
        waitAtMost(patience);
        std::string received;
        char bytes[4096];
        int count = 0;
        while ((count = SSL_read(m_tls.get(), bytes, sizeof bytes)) > 0) {
            received.append(bytes, static_cast<std::size_t>(count));
        }
        return received;
    }

    /// Whether the server ends the connection within the time: the bytes under TLS are read, not understood.
    bool closedWithin(std::chrono::seconds patience) {
        waitAtMost(patience);
        char bytes[4096];
        ssize_t count = 0;
        while ((count = recv(m_socket, bytes, sizeof bytes, 0)) > 0) {
        }
        // Zero is an orderly close and ECONNRESET an abrupt one; both count. A read that timed out
        // also gives a negative count, but with another errno, and means still open.
        return count == 0 || (count < 0 && errno == ECONNRESET);
    }

private:
    struct TlsFree {
        void operator()(SSL* tls) const { SSL_free(tls); }
    };

    // One context serves all the clients and lives until the process ends. An OpenSSL client
    // context does not check certificates unless told to, so none has to be loaded.
    static SSL_CTX* context() {
        static SSL_CTX* const shared = SSL_CTX_new(TLS_client_method());
        return shared;
    }

    // Takes whole seconds. Zero would switch the limit off and let reads block without end.
    void waitAtMost(std::chrono::seconds patience) {
        const timeval time{.tv_sec = patience.count(), .tv_usec = 0};
        setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &time, sizeof time);
    }

    int m_socket;
    std::unique_ptr<SSL, TlsFree> m_tls;
    bool m_connected = false;
};

// bodySize is only what the header claims; a test may send less or nothing. Each extra field must
// bring its own line end, as the blank line that ends the header follows directly.
std::string header(std::size_t bodySize, const std::string& extraFields = "") {
    return "POST /index_registry.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(bodySize) +
           "\r\n" + extraFields + "\r\n";
}

} // namespace

class HostileClient : public RunningServer {
protected:
    // A write to a connection that the server has closed must fail, not end the tests.
    void SetUp() override {
        signal(SIGPIPE, SIG_IGN);
        RunningServer::SetUp();
    }
};

TEST(LimitedJson, ADocumentIsRefusedOverItsNestingOrItsNumberOfValues) {
    // The object is the first level, so nested(3) gives {"a":[[]]}.
    const auto nested = [](int depth) {
        return R"({"a":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    // values(5) gives {"a":[0,0,0,0]}: four numbers and the array around them, five values inside
    // the object.
    const auto values = [](std::size_t count) {
        std::string list = "0";
        for (std::size_t index = 2; index < count; ++index) {
            list += ",0";
        }
        return R"({"a":[)" + list + "]}";
    };
    // In the last case the first text is one escaped backslash, and the quote after it does end
    // the text. Taking that quote for an escaped one would put the fifty braces of the next key
    // outside any text and refuse the document for its depth.
    const std::pair<std::string, bool> cases[] = {
        {nested(32), true},
        {nested(33), false},
        {values(gameserver::MAX_JSON_VALUES), true},
        {values(gameserver::MAX_JSON_VALUES + 1), false},
        // Inside a text, brackets, commas and escaped quotes are only letters.
        {R"({"a":")" + std::string(50'000, ',') + std::string(100, '[') + R"(\"]"})", true},
        {R"({"a":"\\",")" + std::string(50, '{') + R"(":1})", true},
    };
    for (const auto& [text, accepted] : cases) {
        EXPECT_EQ(gameserver::parseLimitedObject(text).has_value(), accepted) << text.substr(0, 80);
    }
}

TEST_F(HostileClient, OnlyTheSaveBackupMayCarryALargeBody) {
    const Player player = guest();
    // The padding alone fills the small limit, so the form around it pushes the body over.
    const std::string padding(gameserver::Api::SMALL_BODY_BYTES, 'x');
    EXPECT_EQ(call("ServerInfo.healthCheck", object({{"padding", padding}})), object({{"error", 413}}));
    EXPECT_EQ(call(player, "Zone.saveScore", object({{"zoneId", padding}, {"points", 1}, {"starCount", 1}})),
              object({{"error", 413}}));

    // Some 4 MB holding two million numbers, posted as text: the answer is 400, not the 413 given
    // above.
    std::string zeros = "0";
    for (int index = 1; index < 2'000'000; ++index) {
        zeros += ",0";
    }
    EXPECT_EQ(post(form(R"({"api":"ServerInfo.healthCheck","args":{"x":[)" + zeros + "]}}")), object({{"error", 400}}));

    const std::string save(3 << 19, 's');
    EXPECT_EQ(call(player, "User.saveDataBackup_0_2", object({{"encodedData", save}, {"maxZone", 3}})),
              object({{"result", true}}));
    // Compared as a plain truth, so that a failure does not print 1.5 MiB of save data.
    EXPECT_TRUE(call(player, "User.getDataBackup")["encodedData"] == save);
}

TEST_F(HostileClient, ABodyIsSentOnlyOnceTheServerHasAgreedToIt) {
    const std::string body = form(R"({"api":"ServerInfo.healthCheck"})");
    RawClient client(m_server->port(), "127.0.0.1", true);
    ASSERT_TRUE(client.send(header(body.size(), "Expect: 100-continue\r\n")));
    // The exact match also shows that nothing else comes before the body is sent.
    EXPECT_EQ(client.receive(1s), "HTTP/1.1 100 Continue\r\n\r\n");
    ASSERT_TRUE(client.send(body));
    EXPECT_THAT(client.receive(1s), testing::AllOf(testing::StartsWith("HTTP/1.1 200 OK\r\n"),
                                                   testing::EndsWith("\r\n\r\n{\"result\":true}")));

    RawClient tooLarge(m_server->port(), "127.0.0.1", true);
    // Announces 5 MiB and sends none of it; the refusal must come from the header alone, with no
    // 100 Continue before it.
    ASSERT_TRUE(tooLarge.send(header(5 << 20, "Expect: 100-continue\r\n")));
    EXPECT_THAT(tooLarge.receive(2s),
                testing::AllOf(testing::StartsWith("HTTP/1.1 413"), testing::EndsWith("{\"error\":413}")));
}

TEST_F(HostileClient, SilentOrSlowClientsAreLetGo) {
    RawClient noHandshake(m_server->port(), "127.0.0.2", false);
    RawClient silent(m_server->port(), "127.0.0.2", true);
    RawClient trickling(m_server->port(), "127.0.0.2", true);
    RawClient halfBody(m_server->port(), "127.0.0.2", true);
    ASSERT_TRUE(halfBody.send(header(1000) + std::string(500, 'x')));
    const std::string slowHeader = header(0);
    // Seven seconds pass here for all four clients. The trickling one sends a byte in each of
    // them, which must not keep it alive. Its sends go unchecked, as the server may hang up during
    // the loop.
    for (std::size_t sent = 0; sent < 7; ++sent) {
        trickling.send(slowHeader.substr(sent, 1));
        std::this_thread::sleep_for(1s);
    }

    EXPECT_TRUE(noHandshake.closedWithin(1s));
    EXPECT_TRUE(silent.closedWithin(1s));
    EXPECT_TRUE(trickling.closedWithin(1s));
    // An unfinished body is given longer than an unfinished header: still open after about eight
    // seconds, closed within the next five.
    EXPECT_FALSE(halfBody.closedWithin(1s));
    EXPECT_TRUE(halfBody.closedWithin(5s));
    EXPECT_EQ(call("ServerInfo.healthCheck"), object({{"result", true}}));
}

TEST_F(HostileClient, ConnectionsThatWaitHoldNoThreadAndOneAddressCannotTakeThemAll) {
    constexpr std::size_t PER_ADDRESS = gameserver::ConnectionCounts::MAX_PER_ADDRESS;
    // Pointers, because a RawClient can be neither copied nor moved.
    std::vector<std::unique_ptr<RawClient>> waiting;
    // Four times as many as there can be threads.
    for (const char* address : {"127.0.0.2", "127.0.0.3"}) {
        for (std::size_t index = 0; index < PER_ADDRESS; ++index) {
            waiting.push_back(std::make_unique<RawClient>(m_server->port(), address, true));
            ASSERT_TRUE(waiting.back()->connected()) << address << " " << index;
        }
    }
    // Turned away at once; the patience is only for a machine that is busy with other work.
    RawClient oneTooMany(m_server->port(), "127.0.0.2", false);
    EXPECT_TRUE(oneTooMany.closedWithin(5s));

    // The ordinary client comes from a third address, so it must still be served, and within three
    // seconds, while the others wait.
    m_client->set_read_timeout(3);
    EXPECT_EQ(call("ServerInfo.healthCheck"), object({{"result", true}}));
    // Closing the connections must give the address its places back.
    waiting.clear();
    RawClient afterwards(m_server->port(), "127.0.0.2", true);
    EXPECT_TRUE(afterwards.connected());
}
