#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace gameserver {

/// What one caller may spend. The defaults suit a server for friends on the open network.
struct Limits {
    /// Password hashes computed at once; each takes 32 MiB for a moment.
    int concurrentHashes = 4;
    /// A hash that cannot begin within this time is refused as if the server could not be reached.
    std::chrono::milliseconds longestHashWait = std::chrono::seconds(10);
    /// Wrong passwords for one account, or from one address, that cost nothing.
    int freeFailures = 5;
    /// The wait after the next failure, which doubles with each further one up to the longest.
    double firstFailureWait = 1;
    double longestFailureWait = 15 * 60;
    /// New accounts that one address may make in a minute.
    int accountsPerMinute = 10;
};

/// Keeps costly calls from being spent freely: the password hashes, the wrong passwords and the new accounts.
/// Times are those of the monotonic clock. Safe from any thread.
class Throttle {
public:
    explicit Throttle(const Limits& limits);

    /// Runs `work` once fewer than the limit of hashes are running, in the order that callers came. Nothing when it
    /// could not begin in time.
    template <class Work>
    auto hashing(Work work) -> std::optional<decltype(work())> {
        if (!beginHash()) {
            return std::nullopt;
        }
        struct End {
            Throttle& throttle;
            ~End() { throttle.endHash(); }
        } end{*this};
        return work();
    }

    /// False while the account, or the address, has to wait after its wrong passwords, or while it has so many tries
    /// still being checked that they would make it wait were they wrong. Account 0 is none.
    bool maySignIn(std::int64_t account, const std::string& address);
    /// As `maySignIn`, and when true the try counts as being checked until `endSignIn`, so that tries sent at once
    /// cannot all pass before the first of them is found wrong.
    bool beginSignIn(std::int64_t account, const std::string& address);
    void endSignIn(std::int64_t account, const std::string& address);
    void signInFailed(std::int64_t account, const std::string& address);
    void signInSucceeded(std::int64_t account);

    /// Counts a new account against the address's minute; false when there is none left.
    bool mayCreateAccount(const std::string& address);

private:
    struct Failures {
        int count = 0;
        double last = 0;
        double blockedUntil = 0;
        /// Tries that have begun and not yet ended.
        int checking = 0;
    };
    struct Creations {
        double minuteStart = 0;
        int count = 0;
    };

    bool beginHash();
    void endHash();
    double quietSpell() const;
    void recordFailure(Failures& failures, double now) const;
    bool isBlocked(const Failures* failures, double now) const;
    bool mayTry(std::int64_t account, const std::string& address, double now);
    void forgetOld(double now);

    const Limits m_limits;
    std::mutex m_hashMutex;
    std::condition_variable m_hashDone;
    std::uint64_t m_nextTicket = 0;
    /// The tickets of the callers that wait, oldest first.
    std::deque<std::uint64_t> m_waiting;
    int m_runningHashes = 0;

    std::mutex m_mutex;
    std::unordered_map<std::int64_t, Failures> m_accountFailures;
    std::unordered_map<std::string, Failures> m_addressFailures;
    std::unordered_map<std::string, Creations> m_addressCreations;
    double m_nextSweep = 0;
};

} // namespace gameserver
