#include "gameserver/Throttle.h"

#include "system/Clock.h"

#include <algorithm>
#include <cmath>

namespace gameserver {

namespace {

constexpr double MINUTE = 60;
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
double Throttle::quietSpell() const {
    return std::max(m_limits.longestFailureWait, MINUTE);
}

bool Throttle::isBlocked(const Failures* failures, double now) const {
    return failures && now < failures->blockedUntil;
}

void Throttle::recordFailure(Failures& failures, double now) const {
    if (now - failures.last > quietSpell()) {
        failures = {};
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
    std::erase_if(m_accountFailures, [&](const auto& entry) { return entry.second.last < forgetBefore; });
    std::erase_if(m_addressFailures, [&](const auto& entry) { return entry.second.last < forgetBefore; });
    std::erase_if(m_addressCreations, [&](const auto& entry) { return entry.second.minuteStart < now - MINUTE; });
    m_nextSweep = now + MINUTE;
}

bool Throttle::maySignIn(std::int64_t account, const std::string& address) {
    const double now = sys::Clock::monotonicSeconds();
    const std::lock_guard lock(m_mutex);
    forgetOld(now);
    const auto byAccount = m_accountFailures.find(account);
    const auto byAddress = m_addressFailures.find(address);
    return !isBlocked(byAccount == m_accountFailures.end() ? nullptr : &byAccount->second, now) &&
           !isBlocked(byAddress == m_addressFailures.end() ? nullptr : &byAddress->second, now);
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
    m_accountFailures.erase(account);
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
