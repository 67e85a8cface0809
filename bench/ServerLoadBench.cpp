#include "BuildSettings.h"
#include "desktop/Paths.h"
#include "desktop/http/HttpClient.h"
#include "drive/ScratchFolder.h"
#include "engine/io/JsonDictionary.h"
#include "gameserver/GameServer.h"

#include <benchmark/benchmark.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

// The server under load and under attack from one client on loopback. Memory is the whole process's, client included.
namespace {

using Clock = std::chrono::steady_clock;
using engine::JsonDictionary;

constexpr int CLIENTS = 64;
constexpr std::size_t BACKUP_BYTES = 8 << 10;
constexpr int LARGE_BODIES = 8;
constexpr std::size_t LARGE_BODY_ZEROS = 2'000'000;
constexpr int SILENT_CONNECTIONS = 512;
constexpr auto SILENCE = std::chrono::seconds(15);
/// The attacker speaks from an address of its own, so that a cap on one address does not hide the honest caller.
constexpr const char* ATTACKER_ADDRESS = "127.0.0.2";

/// Every client here is a guest from the same address.
gameserver::Options optionsFor(const drive::ScratchFolder& folder) {
    return {.dataFolder = folder.path(),
            .contentFolder = desktop::paths::shareFolder(),
            .limits = {.accountsPerMinute = 1000}};
}

/// A fresh server for each benchmark: under attack, the shared one would carry one benchmark's damage into the next.
struct Server {
    drive::ScratchFolder folder;
    gameserver::GameServer instance{optionsFor(folder)};
};

std::string form(const std::string& package) {
    return std::string("zvkas=") + settings::APP_SECRET + "&zvksv=1.0.0&package=" + package;
}

std::string callBody(const char* api, const std::string& args) {
    return form(std::string(R"({"api":")") + api + R"(","args":)" + args + "}");
}

desktop::HttpRequest callTo(const gameserver::GameServer& server, std::string body) {
    return {.url = server.url() + "/index_registry.php", .body = std::move(body), .timeout = std::chrono::seconds(30)};
}

std::string guestToken(desktop::HttpClient& http, const gameserver::GameServer& server) {
    JsonDictionary guest;
    guest.parse(http.send(callTo(server, callBody("Account.createGuest", "{}"))).body);
    return guest.getString("zvkId") + "." + guest.getString("accessToken") + "." + guest.getString("deviceToken");
}

/// Latencies of every call of every thread, for the 99th percentile.
class Latencies {
public:
    void add(std::vector<double> mine) {
        const std::lock_guard lock(m_mutex);
        m_all.insert(m_all.end(), mine.begin(), mine.end());
    }

    /// The number of calls and their 99th percentile; forgets them.
    std::pair<std::size_t, double> takeSummary() {
        const std::lock_guard lock(m_mutex);
        std::sort(m_all.begin(), m_all.end());
        const std::pair result(m_all.size(), m_all.empty() ? 0 : m_all[m_all.size() * 99 / 100]);
        m_all.clear();
        return result;
    }

private:
    std::mutex m_mutex;
    std::vector<double> m_all;
};

Server* g_loadServer = nullptr;
Latencies g_latencies;
constexpr auto LOAD_TIME = std::chrono::seconds(3);

/// Calls of one kind from 64 clients for three seconds, each on a connection of its own.
/// `args` are the members after the account token, for a call that needs one.
void runCalls(benchmark::State& state, const char* api, bool signedIn, const std::string& args = "") {
    if (state.thread_index() == 0) {
        g_loadServer = new Server;
    }
    // The loop begins for all threads together, once the first has made the server.
    for ([[maybe_unused]] auto iteration : state) {
        const gameserver::GameServer& server = g_loadServer->instance;
        desktop::HttpClient http(server.url(), server.certificateFile());
        const std::string body =
            callBody(api, signedIn ? R"({"accountToken":")" + guestToken(http, server) + "\"," + args + "}" : "{}");
        std::vector<double> latencies;
        int errors = 0;
        const Clock::time_point end = Clock::now() + LOAD_TIME;
        while (Clock::now() < end) {
            const Clock::time_point start = Clock::now();
            const desktop::HttpAnswer answer = http.send(callTo(server, body));
            latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            errors += !answer.succeeded() || answer.body.find("\"error\"") != std::string::npos;
        }
        state.SetIterationTime(std::chrono::duration<double>(LOAD_TIME).count());
        state.counters["errors"] = benchmark::Counter(errors, benchmark::Counter::kAvgThreads);
        g_latencies.add(std::move(latencies));
    }
    // All threads have left the loop by now.
    if (state.thread_index() == 0) {
        const auto [calls, p99] = g_latencies.takeSummary();
        state.counters["calls_per_s"] = static_cast<double>(calls) / std::chrono::duration<double>(LOAD_TIME).count();
        state.counters["p99_ms"] = p99;
        delete g_loadServer;
        g_loadServer = nullptr;
    }
}

void serverHealthChecks(benchmark::State& state) {
    runCalls(state, "ServerInfo.healthCheck", false);
}
BENCHMARK(serverHealthChecks)->Threads(CLIENTS)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void serverBackups(benchmark::State& state) {
    runCalls(state, "User.saveDataBackup_0_2", true,
             R"("encodedData":")" + std::string(BACKUP_BYTES, 'A') + R"(","maxZone":9)");
}
BENCHMARK(serverBackups)->Threads(CLIENTS)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A server in a process of its own, so that its memory is measured apart from its clients'.
class ServerProcess {
public:
    ServerProcess() {
        int channel[2];
        if (pipe(channel) != 0) {
            throw std::runtime_error("no pipe");
        }
        m_child = fork();
        if (m_child == 0) {
            const gameserver::GameServer server(optionsFor(m_folder));
            const int port = server.port();
            if (write(channel[1], &port, sizeof port) > 0) {
                pause();
            }
            _exit(1);
        }
        close(channel[1]);
        if (read(channel[0], &m_port, sizeof m_port) != sizeof m_port) {
            throw std::runtime_error("the server did not start");
        }
        close(channel[0]);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() {
        kill(m_child, SIGKILL);
        waitpid(m_child, nullptr, 0);
    }

    std::string url() const { return "https://127.0.0.1:" + std::to_string(m_port); }
    std::string certificateFile() const { return m_folder.path() + "/certificate.pem"; }

    double megabytes(const char* field) const {
        std::ifstream status("/proc/" + std::to_string(m_child) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.starts_with(field)) {
                return std::stod(line.substr(std::strlen(field))) / 1024;
            }
        }
        return 0;
    }

private:
    drive::ScratchFolder m_folder;
    pid_t m_child = 0;
    int m_port = 0;
};

/// Eight bodies of 4.2 MB at once, which the server must refuse without holding a copy of each many times over.
void serverLargeBodies(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const ServerProcess server;
        std::string zeros;
        zeros.reserve(LARGE_BODY_ZEROS * 2);
        for (std::size_t index = 0; index < LARGE_BODY_ZEROS; ++index) {
            zeros += index == 0 ? "0" : ",0";
        }
        const std::string body = callBody("ServerInfo.healthCheck", R"({"x":[)" + zeros + "]}");
        zeros = {};
        state.counters["before_MB"] = server.megabytes("VmRSS:");
        std::vector<std::future<void>> clients;
        for (int client = 0; client < LARGE_BODIES; ++client) {
            clients.push_back(std::async(std::launch::async, [&] {
                desktop::HttpClient http(server.url(), server.certificateFile());
                benchmark::DoNotOptimize(http.send(
                    {.url = server.url() + "/index_registry.php", .body = body, .timeout = std::chrono::seconds(30)}));
            }));
        }
        for (auto& client : clients) {
            client.wait();
        }
        state.counters["peak_MB"] = server.megabytes("VmHWM:");
        state.counters["answered_MB"] = server.megabytes("VmRSS:");
        std::this_thread::sleep_for(std::chrono::seconds(3));
        state.counters["3s_later_MB"] = server.megabytes("VmRSS:");
    }
}
BENCHMARK(serverLargeBodies)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A TLS connection that finishes its handshake and then says nothing. Its socket is closed on destruction.
class SilentConnection {
public:
    SilentConnection(SSL_CTX* context, int port) : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, ATTACKER_ADDRESS, &address.sin_addr);
        bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        const timeval patience{.tv_sec = 2, .tv_usec = 0};
        setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            m_tls = SSL_new(context);
            SSL_set_fd(m_tls, m_socket);
            m_handshaken = SSL_connect(m_tls) == 1;
        }
    }
    SilentConnection(const SilentConnection&) = delete;
    SilentConnection& operator=(const SilentConnection&) = delete;
    ~SilentConnection() {
        SSL_free(m_tls);
        close(m_socket);
    }

    bool handshaken() const { return m_handshaken; }

private:
    int m_socket;
    SSL* m_tls = nullptr;
    bool m_handshaken = false;
};

/// 512 silent connections held for 15 s, while an honest player makes a new connection for each of its calls.
void serverSilentConnections(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Server server;
        SSL_CTX* context = SSL_CTX_new(TLS_client_method());
        std::vector<std::unique_ptr<SilentConnection>> silent;
        std::vector<std::future<std::unique_ptr<SilentConnection>>> opening;
        for (int index = 0; index < SILENT_CONNECTIONS; ++index) {
            opening.push_back(std::async(std::launch::async, [&] {
                return std::make_unique<SilentConnection>(context, server.instance.port());
            }));
        }
        for (auto& connection : opening) {
            silent.push_back(connection.get());
        }
        const auto handshaken =
            std::count_if(silent.begin(), silent.end(), [](auto& one) { return one->handshaken(); });

        const std::string body = callBody("ServerInfo.healthCheck", "{}");
        double slowest = 0;
        int calls = 0;
        int failures = 0;
        const Clock::time_point end = Clock::now() + SILENCE;
        while (Clock::now() < end) {
            desktop::HttpClient http(server.instance.url(), server.instance.certificateFile());
            const Clock::time_point start = Clock::now();
            const desktop::HttpAnswer answer = http.send(callTo(server.instance, body));
            slowest = std::max(slowest, std::chrono::duration<double>(Clock::now() - start).count());
            failures += !answer.succeeded();
            ++calls;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        silent.clear();
        SSL_CTX_free(context);
        state.counters["handshaken"] = static_cast<double>(handshaken);
        state.counters["calls"] = calls;
        state.counters["failures"] = failures;
        state.counters["slowest_s"] = slowest;
    }
}
BENCHMARK(serverSilentConnections)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
