/*
 * Drives the process-wide services of sys through their test hooks: file writes that fail or die
 * at a chosen step, a clock moved by hand, seeded chance, work tickets, memory give-back and the
 * report of missing things. The fault hook, the stepped clock and the missing listener are static
 * state that outlives a test, so each test that sets one in its own process puts it back at its
 * end. Tests that need a killed or fresh process fork a child and judge it by its wait status or
 * by the files it leaves.
 */
#include "system/Chance.h"
#include "system/Clock.h"
#include "system/Files.h"
#include "system/Memory.h"
#include "system/Report.h"
#include "system/Work.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;
using namespace sys;
namespace fs = std::filesystem;

TEST(Files, AFailedStepKeepsTheOldFileAndLeavesNoLitter) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "save";
    ASSERT_TRUE(Files::write(path, "old"));

    for (const auto broken : {Files::Step::Create, Files::Step::Write, Files::Step::Sync, Files::Step::Rename}) {
        // The hook answers true for the step that is to fail. It holds its own copy of the step,
        // since the last hook stays installed after the loop variable is gone.
        Files::setFault([broken](Files::Step step, const std::string&) { return step == broken; });
        EXPECT_FALSE(Files::write(path, "new"));
        EXPECT_EQ(Files::read(path), "old");
        // The one entry is "save" itself; a temporary file left behind by the failed write would
        // make it two.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
    }
    Files::setFault({});
    EXPECT_TRUE(Files::write(path, "new"));
    EXPECT_EQ(Files::read(path), "new");
}

TEST(Files, AWriteThatKeepsThePreviousFileLeavesTwoWholeGenerationsAtAnyFailure) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "save";
    const std::string previous = folder.path() + "save.previous";
    ASSERT_TRUE(Files::write(path, "first", previous));
    EXPECT_FALSE(Files::read(previous)) << "there was nothing to keep";
    ASSERT_TRUE(Files::write(path, "second", previous));

    // The order matters: a failure at Rename comes after "second" has been kept, so from then on
    // the previous file no longer reads "first". Rename must therefore stay last in this list.
    for (const auto broken :
         {Files::Step::Create, Files::Step::Write, Files::Step::Sync, Files::Step::Keep, Files::Step::Rename}) {
        // The second argument is the error that the broken step reports, read back through
        // lastError().
        Files::setFault([broken](Files::Step step, const std::string&) { return step == broken; }, ENOSPC);
        EXPECT_FALSE(Files::write(path, "third", previous));
        EXPECT_EQ(Files::lastError(), ENOSPC);
        EXPECT_EQ(Files::read(path), "second");
        // Past the keeping step both names may hold the newest file, never a part of one.
        EXPECT_EQ(Files::read(previous), broken == Files::Step::Rename ? "second" : "first");
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2);
    }
    Files::setFault({});
    ASSERT_TRUE(Files::write(path, "third", previous));
    EXPECT_EQ(Files::read(path), "third");
    EXPECT_EQ(Files::read(previous), "second");
}

// Each round starts with "first" alone, writes "second" over it, and lets a child die while it
// writes "third". The parent then reads what a restarted program would find.
TEST(Files, AKillAtAnyStepOfAWriteThatKeepsThePreviousFileLeavesBothWhole) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "save";
    const std::string previous = folder.path() + "save.previous";
    ASSERT_TRUE(Files::write(path, "first"));
    for (const auto dying :
         {Files::Step::Create, Files::Step::Write, Files::Step::Sync, Files::Step::Keep, Files::Step::Rename}) {
        ASSERT_TRUE(Files::write(path, "second", previous));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Files::setFault([dying](Files::Step step, const std::string&) {
                if (step == dying)
                    raise(SIGKILL);
                // Steps before the fatal one are really carried out, so the child dies with their
                // effects on disk.
                return false;
            });
            (void)Files::write(path, "third", previous);
            // Reached only if the chosen step never came, which the WIFSIGNALED check then
            // reports. _exit() runs no destructors, so the child's copy of the folder object does
            // not delete the files that the parent is about to read.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(Files::read(path), "second");
        EXPECT_EQ(Files::read(previous), dying == Files::Step::Rename ? "second" : "first");
        // Puts back the state the next round expects; this write names no previous file, so the
        // kept one is removed by hand.
        ASSERT_TRUE(Files::write(path, "first"));
        fs::remove(previous);
    }
}

TEST(Files, TellWhyAWriteFailed) {
    const TemporaryFolder folder;
    EXPECT_FALSE(Files::write(folder.path() + "missing/save", "text"));
    EXPECT_EQ(Files::lastError(), ENOENT);
    EXPECT_FALSE(Files::write("", "text"));
    EXPECT_EQ(Files::lastError(), EINVAL);
}

TEST(Files, AreForTheirOwnerOnly) {
    const TemporaryFolder folder;
    // A write makes no folders on its way; it fails until createFolders() has made both levels.
    EXPECT_FALSE(Files::write(folder.path() + "a/b/save", "text"));
    ASSERT_TRUE(Files::createFolders(folder.path() + "a/b/"));
    ASSERT_TRUE(Files::write(folder.path() + "a/b/save", "text"));

    EXPECT_EQ(fs::status(folder.path() + "a").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(folder.path() + "a/b/save").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Reading a folder gives no text, just as reading an absent file does.
    EXPECT_FALSE(Files::read(folder.path() + "a"));
}

TEST(Clock, SteppedTimeMovesOnlyByHand) {
    Clock::stepFrom(1000);
    const auto start = Clock::monotonic();
    Clock::advance(48h);
    // On stepped time a sleep moves the clock on instead of blocking: 48 h and 1 h make 49 h, so
    // Unix time ends at 1000 + 176400 = 177400.
    Clock::sleep(1h);
    EXPECT_EQ(Clock::unixSeconds(), 1000 + 49 * 3600);
    EXPECT_EQ(Clock::monotonic() - start, 49h);
    Clock::followSystem();
}

TEST(Chance, ASeedRepeatsTheSeeds) {
    const auto draw = [](int seed) {
        Chance::repeatFrom(seed);
        // Braces evaluate their elements from left to right, so first is the earlier draw.
        return std::pair{Chance::nextSeed(), Chance::nextSeed()};
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
    EXPECT_NE(draw(7).first, draw(7).second);
}

TEST(Work, LastsUntilTheLastTicketIsDropped) {
    Work::Ticket ticket = Work::begin();
    Work::Ticket copy = ticket;
    ticket.reset();
    EXPECT_FALSE(Work::waitUntilIdle(1ms));

    // The ticket is moved into the worker so that none stays in this scope; one held here would
    // keep the work busy for the whole 60 s wait below.
    const std::jthread worker([copy = std::move(copy)]() mutable { copy.reset(); });
    EXPECT_TRUE(Work::waitUntilIdle(60s));
}

// The thread's own exit comes after its job: the destructors of its thread-local objects run then.
TEST(Work, AStartedThreadLastsUntilItHasEnded) {
    // Static, because a member function of a local class cannot use the automatic variables around
    // it.
    static std::atomic<bool> exited = false;
    struct LastToGo {
        ~LastToGo() {
            // Widens the gap between the end of the job and the end of the thread. If only the job
            // were counted, the wait would return while exited is still false.
            std::this_thread::sleep_for(200ms);
            exited = true;
        }
    };
    std::atomic<bool> ran = false;
    Work::start([&ran] {
        thread_local const LastToGo last;
        static_cast<void>(&last);
        ran = true;
    });
    EXPECT_TRUE(Work::waitUntilIdle(60s));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(exited);

    exited = false;
    Work::start([] {
        thread_local const LastToGo last;
        static_cast<void>(&last);
    });
    // The second round polls isIdle() instead of waiting, as both must count a thread until it has
    // ended.
    while (!Work::isIdle())
        std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(exited);
}

// The first give-back may be the C library's first use of its allocator, as under the address sanitizer, where all
// else allocates elsewhere. Each run starts afresh in a process of its own, with every thread asking at once.
TEST(Memory, ThreadsThatGiveBackAtOnceFromTheStartEndWell) {
    constexpr std::ptrdiff_t THREADS = 8;
    for (int run = 0; run < 40; ++run) {
        const pid_t child = fork();
        if (child == 0) {
            std::barrier start(THREADS);
            std::vector<std::jthread> threads;
            for (std::ptrdiff_t index = 0; index < THREADS; ++index) {
                threads.emplace_back([&start] {
                    // Holds each thread until all eight have arrived, so that their calls fall
                    // together.
                    start.arrive_and_wait();
                    Memory::giveBackFreed();
                });
            }
            // Destroying the jthreads joins them; without this _exit() would end the process with
            // calls still under way.
            threads.clear();
            _exit(EXIT_SUCCESS);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Zero means a normal exit with code 0; death by a signal gives another value.
        ASSERT_EQ(status, 0) << "run " << run;
    }
}

TEST(Report, AnExpectedMissIsNotTold) {
    std::vector<std::string> told;
    Report::setMissingListener([&](Report::Missing, std::string_view name) { told.emplace_back(name); });
    {
        const Report::ExpectedMiss expected;
        Report::missing(Report::Missing::File, "optional");
    }
    Report::missing(Report::Missing::File, "required");
    // The listener refers to the local list, so it is taken out before the list goes.
    Report::setMissingListener({});
    EXPECT_EQ(told, std::vector<std::string>{"required"});
}
