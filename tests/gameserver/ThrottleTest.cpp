#include "gameserver/Throttle.h"
#include "system/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

using gameserver::Limits;
using gameserver::Throttle;
using namespace std::chrono_literals;

namespace {

constexpr std::int64_t ACCOUNT = 1001;
constexpr std::int64_t OTHER_ACCOUNT = 1002;
constexpr const char* ADDRESS = "203.0.113.7";
constexpr const char* OTHER_ADDRESS = "198.51.100.2";

class Throttling : public testing::Test {
protected:
    Throttling() { sys::Clock::stepFrom(1'741'003'200); }
    ~Throttling() override { sys::Clock::followSystem(); }

    static void pass(std::chrono::milliseconds time) { sys::Clock::advance(time); }

    void fail(int times, std::int64_t account = ACCOUNT, const char* address = ADDRESS) {
        for (int failure = 0; failure < times; ++failure) {
            m_throttle.signInFailed(account, address);
        }
    }

    Throttle m_throttle{Limits{}};
};

} // namespace

TEST_F(Throttling, TheWaitAfterWrongPasswordsDoublesAfterTheFreeOnesUpToTheLongest) {
    fail(5);
    EXPECT_TRUE(m_throttle.maySignIn(ACCOUNT, ADDRESS));

    // The sixth failure costs a second, and each further one twice the wait before it.
    for (const std::chrono::milliseconds wait : {1000ms, 2000ms, 4000ms, 8000ms}) {
        fail(1);
        pass(wait - 10ms);
        EXPECT_FALSE(m_throttle.maySignIn(ACCOUNT, ADDRESS)) << wait.count();
        pass(10ms);
        EXPECT_TRUE(m_throttle.maySignIn(ACCOUNT, ADDRESS)) << wait.count();
    }

    fail(60);
    pass(15min - 10ms);
    EXPECT_FALSE(m_throttle.maySignIn(ACCOUNT, ADDRESS));
    pass(10ms);
    EXPECT_TRUE(m_throttle.maySignIn(ACCOUNT, ADDRESS));

    // Waiting out the longest wait buys one more guess, not a fresh run of free ones.
    pass(1min);
    fail(1);
    pass(15min - 10ms);
    EXPECT_FALSE(m_throttle.maySignIn(ACCOUNT, ADDRESS));
}

TEST_F(Throttling, AnAccountWaitsAtEveryAddressAndAnAddressForEveryAccount) {
    fail(6);
    EXPECT_FALSE(m_throttle.maySignIn(ACCOUNT, OTHER_ADDRESS));
    EXPECT_FALSE(m_throttle.maySignIn(OTHER_ACCOUNT, ADDRESS));
    EXPECT_FALSE(m_throttle.maySignIn(0, ADDRESS));
    EXPECT_TRUE(m_throttle.maySignIn(OTHER_ACCOUNT, OTHER_ADDRESS));
    pass(1s);

    // Guesses spread over many accounts, or at names that have none, still count against their address.
    for (std::int64_t account = 2000; account < 2006; ++account) {
        fail(1, account, OTHER_ADDRESS);
        EXPECT_TRUE(m_throttle.maySignIn(account, ADDRESS));
    }
    fail(1, 0, OTHER_ADDRESS);
    EXPECT_FALSE(m_throttle.maySignIn(OTHER_ACCOUNT, OTHER_ADDRESS));
}

TEST_F(Throttling, ASignInEndsOnlyTheAccountsCountAndAQuietSpellEndsEvery) {
    fail(5);
    m_throttle.signInSucceeded(ACCOUNT);
    fail(1);
    EXPECT_TRUE(m_throttle.maySignIn(ACCOUNT, OTHER_ADDRESS));
    EXPECT_FALSE(m_throttle.maySignIn(ACCOUNT, ADDRESS));

    pass(61min);
    fail(5);
    EXPECT_TRUE(m_throttle.maySignIn(ACCOUNT, ADDRESS));
}

TEST_F(Throttling, TriesSentAtOnceCountAsWrongUntilTheyAreAnswered) {
    constexpr const char* THIRD_ADDRESS = "192.0.2.9";
    const auto answerWrong = [&](int tries, const char* address) {
        for (int answered = 0; answered < tries; ++answered) {
            m_throttle.signInFailed(ACCOUNT, address);
            m_throttle.endSignIn(ACCOUNT, address);
        }
    };

    // As many at once as could be tried one after another before the first wait, and no more.
    for (int sent = 0; sent < 6; ++sent) {
        EXPECT_TRUE(m_throttle.beginSignIn(ACCOUNT, ADDRESS)) << sent;
    }
    EXPECT_FALSE(m_throttle.beginSignIn(ACCOUNT, OTHER_ADDRESS));
    EXPECT_FALSE(m_throttle.beginSignIn(OTHER_ACCOUNT, ADDRESS));
    EXPECT_TRUE(m_throttle.beginSignIn(OTHER_ACCOUNT, OTHER_ADDRESS));
    m_throttle.endSignIn(OTHER_ACCOUNT, OTHER_ADDRESS);
    answerWrong(6, ADDRESS);
    EXPECT_FALSE(m_throttle.maySignIn(ACCOUNT, OTHER_ADDRESS));

    // Past the free ones, a single try at a time, and one that is given up on leaves room for the next.
    pass(1s);
    EXPECT_TRUE(m_throttle.beginSignIn(ACCOUNT, OTHER_ADDRESS));
    EXPECT_FALSE(m_throttle.beginSignIn(ACCOUNT, THIRD_ADDRESS));
    m_throttle.endSignIn(ACCOUNT, OTHER_ADDRESS);
    EXPECT_TRUE(m_throttle.beginSignIn(ACCOUNT, THIRD_ADDRESS));
    answerWrong(1, THIRD_ADDRESS);
    pass(2s - 10ms);
    EXPECT_FALSE(m_throttle.maySignIn(ACCOUNT, OTHER_ADDRESS));
    pass(10ms);
    EXPECT_TRUE(m_throttle.maySignIn(ACCOUNT, OTHER_ADDRESS));
}

TEST_F(Throttling, AnAddressMakesAFewAccountsAMinute) {
    for (int account = 0; account < 10; ++account) {
        EXPECT_TRUE(m_throttle.mayCreateAccount(ADDRESS)) << account;
    }
    EXPECT_FALSE(m_throttle.mayCreateAccount(ADDRESS));
    EXPECT_TRUE(m_throttle.mayCreateAccount(OTHER_ADDRESS));
    pass(59s);
    EXPECT_FALSE(m_throttle.mayCreateAccount(ADDRESS));
    pass(1s);
    EXPECT_TRUE(m_throttle.mayCreateAccount(ADDRESS));
}

TEST(Hashing, AFewRunAtOnceAndTheRestWaitTheirTurn) {
    Throttle throttle(Limits{.concurrentHashes = 2});
    std::atomic<int> running = 0;
    std::atomic<int> most = 0;
    std::atomic<int> done = 0;
    std::vector<std::thread> callers;
    for (int caller = 0; caller < 8; ++caller) {
        callers.emplace_back([&] {
            const std::optional<int> result = throttle.hashing([&] {
                const int now = ++running;
                int seen = most;
                while (now > seen && !most.compare_exchange_weak(seen, now)) {
                }
                std::this_thread::sleep_for(20ms);
                --running;
                return 7;
            });
            done += result == 7;
        });
    }
    for (std::thread& caller : callers) {
        caller.join();
    }
    EXPECT_EQ(most, 2);
    EXPECT_EQ(done, 8);
}

TEST(Hashing, ACallerThatCannotBeginInTimeIsRefusedAndLeavesTheLine) {
    Throttle throttle(Limits{.concurrentHashes = 1, .longestHashWait = 50ms});
    std::atomic<bool> release = false;
    std::atomic<bool> begun = false;
    std::thread holder([&] {
        throttle.hashing([&] {
            begun = true;
            while (!release) {
                std::this_thread::sleep_for(1ms);
            }
            return 0;
        });
    });
    while (!begun) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(throttle.hashing([] { return 1; }), std::nullopt);
    release = true;
    holder.join();
    EXPECT_EQ(throttle.hashing([] { return 2; }), 2);
}
