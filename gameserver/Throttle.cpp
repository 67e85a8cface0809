#include "gameserver/Throttle.h"

#include "system/Clock.h"

#include <algorithm>
#include <cmath>

namespace gameserver {

namespace {

constexpr double MINUTE = 60;
constexpr double QUIET_SPELL_IN_LONGEST_WAITS = 4;
// Past this many remembered callers, those that no longer wait are forgotten.
constexpr std::size_t SWEEP_SIZE = 4096;

} // namespace

Throttle::Throttle(const Limits& limits) : m_limits(limits) {}

bool Throttle::beginHash() {
    std::unique_lock lock(m_hashMutex);
    const std::uint64_t ticket = m_nextTicket++;
    m_waiting.push_back(ticket);
    const bool admitted = m_hashDone.wait_for(lock, m_limits.longestHashWait, [&] {
        return m_runningHashes < m_limits.concurrentHashes && m_waiting.front() == ticket;
    });
    m_waiting.erase(std::find(m_waiting.begin(), m_waiting.end(), ticket));
    if (admitted) {
        ++m_runningHashes;
    }
    // Whether it leaves or begins, the next in line may now be first.
    m_hashDone.notify_all();
    return admitted;
}

void Throttle::endHash() {
    const std::lock_guard lock(m_hashMutex);
    --m_runningHashes;
    m_hashDone.notify_all();
}

// A caller that has made no mistake for as long as the longest wait starts afresh.
// Longer than the longest wait, so that a guesser who waits it out finds the count still standing and one try
// buys the longest wait again, instead of a fresh run of free ones.
double Throttle::quietSpell() const {
    return std::max(QUIET_SPELL_IN_LONGEST_WAITS * m_limits.longestFailureWait, MINUTE);
}

// Tries that are still being checked count as wrong ones, but one at a time may always be checked.
bool Throttle::isBlocked(const Failures* failures, double now) const {
    if (!failures) {
        return false;
    }
    const int count = now - failures->last > quietSpell() ? 0 : failures->count;
    return now < failures->blockedUntil ||
           (failures->checking > 0 && count + failures->checking > m_limits.freeFailures);
}

void Throttle::recordFailure(Failures& failures, double now) const {
    if (now - failures.last > quietSpell()) {
        failures = {.checking = failures.checking};
    }
    failures.last = now;
    if (++failures.count > m_limits.freeFailures) {
        const double doublings = failures.count - m_limits.freeFailures - 1;
        const double wait =
            std::min(m_limits.firstFailureWait * std::exp2(std::min(doublings, 62.0)), m_limits.longestFailureWait);
        failures.blockedUntil = now + wait;
    }
}

void Throttle::forgetOld(double now) {
    if (now < m_nextSweep &&
        m_addressFailures.size() + m_accountFailures.size() + m_addressCreations.size() < SWEEP_SIZE) {
        return;
    }
    const double forgetBefore = now - quietSpell();
    const auto forgotten = [&](const auto& entry) {
        return entry.second.checking == 0 && entry.second.last < forgetBefore;
    };
    std::erase_if(m_accountFailures, forgotten);
    std::erase_if(m_addressFailures, forgotten);
    std::erase_if(m_addressCreations, [&](const auto& entry) { return entry.second.minuteStart < now - MINUTE; });
    m_nextSweep = now + MINUTE;
}

bool Throttle::mayTry(std::int64_t account, const std::string& address, double now) {
    forgetOld(now);
    const auto byAccount = m_accountFailures.find(account);
    const auto byAddress = m_addressFailures.find(address);
    return !isBlocked(byAccount == m_accountFailures.end() ? nullptr : &byAccount->second, now) &&
           !isBlocked(byAddress == m_addressFailures.end() ? nullptr : &byAddress->second, now);
}

bool Throttle::maySignIn(std::int64_t account, const std::string& address) {
    const double now = sys::Clock::monotonicSeconds();
    const std::lock_guard lock(m_mutex);
    return mayTry(account, address, now);
}

bool Throttle::beginSignIn(std::int64_t account, const std::string& address) {
    const double now = sys::Clock::monotonicSeconds();
    const std::lock_guard lock(m_mutex);
    if (!mayTry(account, address, now)) {
        return false;
    }
    if (account != 0) {
        ++m_accountFailures[account].checking;
    }
    ++m_addressFailures[address].checking;
    return true;
}

void Throttle::endSignIn(std::int64_t account, const std::string& address) {
    const std::lock_guard lock(m_mutex);
    const auto end = [](auto& failures, const auto& key) {
        const auto found = failures.find(key);
        if (found != failures.end() && found->second.checking > 0) {
            --found->second.checking;
        }
    };
    if (account != 0) {
        end(m_accountFailures, account);
    }
    end(m_addressFailures, address);
}

void Throttle::signInFailed(std::int64_t account, const std::string& address) {
    const double now = sys::Clock::monotonicSeconds();
    const std::lock_guard lock(m_mutex);
    if (account != 0) {
        recordFailure(m_accountFailures[account], now);
    }
    recordFailure(m_addressFailures[address], now);
}

// The address keeps its count, or one account of its own would let it guess at the others without end.
void Throttle::signInSucceeded(std::int64_t account) {
    const std::lock_guard lock(m_mutex);
    const auto found = m_accountFailures.find(account);
    if (found != m_accountFailures.end()) {
        found->second = {.checking = found->second.checking};
    }
}

bool Throttle::mayCreateAccount(const std::string& address) {
    const double now = sys::Clock::monotonicSeconds();
    const std::lock_guard lock(m_mutex);
    forgetOld(now);
    Creations& creations = m_addressCreations[address];
    if (now - creations.minuteStart >= MINUTE) {
        creations = {.minuteStart = now, .count = 0};
    }
    if (creations.count >= m_limits.accountsPerMinute) {
        return false;
    }
    ++creations.count;
    return true;
}

} // namespace gameserver
