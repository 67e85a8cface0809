/*
 * Measures the game server under guests' calls: one call at a time, a mix from many clients, a
 * flood of wrong sign-ins, and starting and stopping. Except for the last, the benchmarks share
 * the server that server() starts on first use, and reach it through Client over HTTP. A Client
 * counts failed answers, and report() hands that count to the benchmark, so a fast run full of
 * errors can be told from a good one.
 */
#include "BuildSettings.h"
#include "desktop/Paths.h"
#include "desktop/http/HttpClient.h"
#include "drive/ScratchFolder.h"
#include "engine/io/JsonDictionary.h"
#include "gameserver/GameServer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

namespace {

using engine::JsonDictionary;
using engine::ValueMap;

constexpr int CLIENTS = 64;
constexpr std::size_t BACKUP_BYTES = 20'000;

// Every client here is a guest from the same address.
gameserver::Options optionsFor(const drive::ScratchFolder& folder) {
    // Each guest needs an account, and the 64 clients of one benchmark alone create 64 at about
    // the same time, so the limit is set far above that.
    return {.dataFolder = folder.path(),
            .contentFolder = desktop::paths::shareFolder(),
            .limits = {.accountsPerMinute = 1000}};
}

/// The library that both the game and zavrelik-server run, waiting for the disk as it does for players.
const gameserver::GameServer& server() {
    // Declared before the server, so it is destroyed after it and the server's files stay in place
    // until the server has stopped. Static initialisation also lets many threads make the first
    // call at once.
    static const drive::ScratchFolder folder;
    static const gameserver::GameServer instance(optionsFor(folder));
    return instance;
}

/// A guest on a connection of its own, or a caller with no account.
class Client {
public:
    explicit Client(bool asGuest = true) : m_http(server().url(), server().certificateFile()) {
        if (!asGuest) {
            return;
        }
        // The token is still empty here, so this call goes out without one. Later calls carry the
        // three parts joined by dots.
        const JsonDictionary guest = call("Account.createGuest", {});
        m_token =
            guest.getString("zvkId") + "." + guest.getString("accessToken") + "." + guest.getString("deviceToken");
    }

    JsonDictionary call(const char* api, ValueMap args) {
        if (!m_token.empty()) {
            args["accountToken"] = m_token;
        }
        const std::string package = JsonDictionary({{"api", api}, {"args", std::move(args)}}).toString();
        const std::string body = std::string("zvkas=") + settings::APP_SECRET + "&zvksv=1&package=" + package;
        JsonDictionary answer;
        answer.parse(m_http.send({.url = m_http.serverUrl() + "/index_registry.php", .body = body}).body);
        // Adds one when the answer is empty, as after a reply that cannot be parsed, or when it
        // holds an "error" entry.
        m_errors += answer.empty() || answer.contains("error");
        return answer;
    }

    void report(benchmark::State& state) const {
        state.SetItemsProcessed(state.iterations());
        // With several threads the library adds up their counters, so the result is the errors of
        // all clients.
        state.counters["errors"] = m_errors;
    }

private:
    desktop::HttpClient m_http;
    std::string m_token;
    int m_errors = 0;
};

/// Three writes in eight calls.
void makeMixedCall(Client& client, int turn) {
    const std::pair<const char*, ValueMap> calls[] = {
        {"User.saveDataBackup_0_2",
         {{"encodedData", std::string(BACKUP_BYTES, 'A') + std::to_string(turn)}, {"maxZone", 9}}},
        {"ADInfo.getOffer", {{"offerId", 0}}},
        {"Zone.saveScore", {{"zoneId", "9"}, {"points", turn}, {"starCount", 2}}},
        {"Request.getActiveAskItems", {}},
        {"Leaderboards.saveScore",
         {{"leaderboardName", "keep"}, {"leaderboardIndex", "0"}, {"score", turn}, {"onlyIfHigher", true}}},
        {"Leaderboards.getTopRanks", {{"leaderboardName", "keep"}, {"leaderboardIndex", "0"}, {"targetRange", 3}}},
        {"DailyBonus.getDailyBonusStatus", {}},
        {"User.getDataBackup", {}},
    };
    // Turn 10 gives index 2, the zone's score. Eight turns in a row make each call once.
    const auto& [api, args] = calls[turn % std::ssize(calls)];
    client.call(api, args);
}

/// The aim is a median under 5 ms, so that a call on the engine thread drops no frame.
void serverBlockingCall(benchmark::State& state) {
    Client client;
    for ([[maybe_unused]] auto iteration : state) {
        client.call("ADInfo.getOffer", {{"offerId", 0}});
    }
    client.report(state);
}
BENCHMARK(serverBlockingCall)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.1)
    ->Repetitions(9)
    ->ReportAggregatesOnly();

/// The aim is 1,000 calls a second, with no error.
void serverMixedCalls(benchmark::State& state) {
    Client client;
    // Each client starts at another place in the round, so that the clients do not all send the
    // same call together.
    int turn = state.thread_index();
    for ([[maybe_unused]] auto iteration : state) {
        makeMixedCall(client, turn++);
    }
    client.report(state);
}
// 80 iterations are ten full rounds for each client, 5,120 calls in all. The guests are created
// before the timed loop.
BENCHMARK(serverMixedCalls)->Threads(CLIENTS)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(80);

/// The resident memory of this process, server and clients together, in MiB.
double residentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) {
            // The kernel gives the value in kB: 204,800 becomes 200.
            return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
        }
    }
    // Reached when the file cannot be opened or has no such line.
    return 0;
}

/// 640 wrong sign-ins from 64 clients at once, while another client keeps making an ordinary call. The aims are a
/// peak under 400 MB and no ordinary call slower than a second.
void serverWrongSignIns(benchmark::State& state) {
    constexpr int TRIES = 10;
    Client honest;
    const double before = residentMiB();
    for ([[maybe_unused]] auto iteration : state) {
        std::atomic<bool> attacking = true;
        double peak = before;
        std::chrono::duration<double, std::milli> slowest{0};
        // Only this thread uses the honest client and writes the slowest time while it runs. Both
        // are read again after the join.
        std::thread watch([&] {
            while (attacking) {
                const auto start = std::chrono::steady_clock::now();
                honest.call("User.getDataBackup", {});
                slowest = std::max(slowest,
                                   std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start));
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        std::thread measure([&] {
            while (attacking) {
                peak = std::max(peak, residentMiB());
                // Samples are 2 ms apart, so a shorter peak can be missed.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        std::vector<std::thread> attackers;
        for (int client = 0; client < CLIENTS; ++client) {
            // The number is captured by value, since the loop variable goes on changing while the
            // thread runs.
            attackers.emplace_back([client] {
                Client attacker(false);
                for (int turn = 0; turn < TRIES; ++turn) {
                    // Only four names are used, so each of them gets 160 of the 640 tries.
                    attacker.call("User.getAccount_0_2", {{"displayName", "Nobody" + std::to_string(client % 4)},
                                                          {"pass", "guess" + std::to_string(turn)},
                                                          {"deviceToken", "."},
                                                          {"overwriteConfirm", true}});
                }
            });
        }
        for (std::thread& attacker : attackers) {
            attacker.join();
        }
        // Cleared after all the sign-ins are done, so that both measuring threads cover the whole
        // load and then end. They have to be joined before their variables are read.
        attacking = false;
        watch.join();
        measure.join();
        state.counters["peak_MiB"] = peak;
        state.counters["before_MiB"] = before;
        state.counters["slowest_honest_ms"] = slowest.count();
    }
    honest.report(state);
}
BENCHMARK(serverWrongSignIns)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void serverFirstStartAndStop(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        // A new folder in each iteration makes every start a first one. It is declared before the
        // server and so outlives it; the stop and the folder's end count in the time too.
        const drive::ScratchFolder folder;
        const gameserver::GameServer instance(optionsFor(folder));
    }
}
BENCHMARK(serverFirstStartAndStop)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
