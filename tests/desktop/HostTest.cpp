/*
 * Tests the host without a game: its hold on the data folder, the starts it refuses, and the
 * reminders and analytics that reach it through java::call. The fixture is also the Outside given
 * to the host, so a reminder that is shown lands in m_notifications. Tests advance a stepped
 * clock, and restart() puts a new host on the same folder to see what survives.
 */
#include "desktop/Host.h"
#include "desktop/StartError.h"
#include "java/Bridge.h"
#include "system/Clock.h"
#include "system/Files.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <optional>
#include <thread>

using namespace desktop;
using namespace std::chrono_literals;
using std::string;
using testing::ElementsAre;

namespace {

constexpr const char* NOTIFIER = "jp/dravik/zvkrealm/LocalNotifier";
constexpr const char* ANALYTICS = "jp/dravik/zvkrealm/KontagentBridge";

/// A host with no game, which can be started again and again.
class BareHost : public testing::Test, public Outside {
protected:
    BareHost() {
        // Set before the first host starts; the analytics lines below carry this value as their
        // time.
        sys::Clock::stepFrom(1'000'000);
        restart();
    }

    void restart() {
        // The old host must be gone before the new one starts, since two on one folder end in a
        // StartError.
        m_host.reset();
        m_host.emplace(m_options, *this);
    }

    void openUrl(const string&) override {}
    void notify(const string& text) override { m_notifications.push_back(text); }

    // Declared before the options, which read its path, and before the host, so that the folder
    // outlives both.
    TemporaryFolder m_folder;
    HostOptions m_options{.dataFolder = m_folder.path() + "a/b", .serverUrl = "https://example.com/"};
    std::optional<Host> m_host;
    std::vector<string> m_notifications;
};

/// Runs it on a thread of its own that holds no capabilities, so that root too meets the permission bits; the rest of
/// the process keeps its own. Gives what it threw, or nothing when the thread could not give its capabilities up.
std::optional<std::exception_ptr> thrownWithoutCapabilities(const std::function<void()>& work) {
    std::optional<std::exception_ptr> thrown;
    std::thread([&] {
        // Pid 0 means the calling thread, and the zeroed sets clear its effective, permitted and
        // inheritable capabilities.
        __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
        __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
        if (syscall(SYS_capset, &header, none) != 0)
            return;
        // From here the result holds a null pointer, which means that the work ran and threw
        // nothing; an empty result means that it never ran.
        thrown.emplace();
        // An exception that left the thread's function would end the whole process, so it is
        // carried out as a pointer.
        try {
            work();
        } catch (...) {
            *thrown = std::current_exception();
        }
    }).join();
    return thrown;
}

} // namespace

TEST_F(BareHost, KeepsItsFolderToItself) {
    using std::filesystem::perms;
    EXPECT_EQ(m_host->dataFolder(), m_folder.path() + "a/b/");
    EXPECT_EQ(std::filesystem::status(m_host->dataFolder()).permissions(), perms::owner_all);
    EXPECT_THROW(Host(m_options, *this), StartError);
    EXPECT_NO_THROW(restart());
}

TEST_F(BareHost, AFolderThatCannotBeWrittenStopsTheStartThoughItsLockCanBe) {
    // Frees the folder, so that the start below fails over the permissions and not over a host
    // still using it.
    m_host.reset();
    std::filesystem::permissions(m_folder.path() + "a/b",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const auto thrown = thrownWithoutCapabilities([&] { Host(m_options, *this); });
    // Restored before the checks, so that the folder can be cleaned up even when the test is
    // skipped.
    std::filesystem::permissions(m_folder.path() + "a/b", std::filesystem::perms::owner_all);
    if (!thrown)
        GTEST_SKIP() << "cannot give up the capabilities that pass over a folder's permissions";
    EXPECT_THAT(
        [&] {
            // Rethrowing a null pointer is undefined; returning normally instead makes the matcher
            // report that nothing was thrown.
            if (*thrown)
                std::rethrow_exception(*thrown);
        },
        testing::ThrowsMessage<StartError>(testing::HasSubstr("cannot write to the data folder")));
}

TEST_F(BareHost, AnUnreadableServerDatabaseStopsTheStartNamingItAndIsKept) {
    // A folder apart from the fixture's, which m_host is holding; the damaged file must be in
    // place before the host starts.
    const string database = m_folder.path() + "own/server/server.db";
    const string damaged(4096, 'x');
    ASSERT_TRUE(sys::Files::createFolders(m_folder.path() + "own/server"));
    ASSERT_TRUE(sys::Files::write(database, damaged));
    EXPECT_THAT([&] { Host({.dataFolder = m_folder.path() + "own"}, *this); },
                testing::ThrowsMessage<StartError>(testing::HasSubstr("cannot read " + database + ": ")));
    EXPECT_EQ(sys::Files::read(database), damaged);
}

// Reminder 0 falls due at 50, while no host looks, and is never shown. Reminder 1 is pushed again
// under the same id, so 200 replaces 50: it is still scheduled at 100 and shows at 200. The second
// idle() there proves that it does not show twice.
TEST_F(BareHost, RemindersOutliveARestartAndShowOnceWhenDue) {
    java::call(NOTIFIER, "pushWait", 0, 50, string("missed while closed"));
    java::call(NOTIFIER, "pushWait", 1, 50, string("replaced"));
    java::call(NOTIFIER, "pushWait", 1, 200, string("due"));
    java::call(NOTIFIER, "pushWait", 2, 200, string("cancelled"));
    java::call(NOTIFIER, "pushRemove", 2);
    sys::Clock::advance(100s);
    restart();
    m_host->idle();
    EXPECT_EQ(java::call<bool>(NOTIFIER, "isScheduled", 1), true);
    EXPECT_THAT(m_notifications, ElementsAre());

    sys::Clock::advance(100s);
    m_host->idle();
    m_host->idle();
    EXPECT_THAT(m_notifications, ElementsAre("due"));
}

TEST_F(BareHost, DamagedRecordsCountAsEmpty) {
    // An array where an object is expected, an object whose values have the wrong types, and
    // nesting 5000 deep that never closes.
    for (const string& junk : {string("[1]"), string(R"({"1": 7, "id": []})"), string(5000, '[')}) {
        for (const char* file : {"notifications.json", "installation.json"})
            ASSERT_TRUE(sys::Files::write(m_host->dataFolder() + file, junk));
        restart();
        EXPECT_EQ(java::call<bool>(NOTIFIER, "isScheduled", 1), false);
        EXPECT_EQ(java::call<string>(ANALYTICS, "getKontagentId")->size(), 32u);
    }
}

TEST_F(BareHost, AnalyticsKeepTheNewestWholeLines) {
    // Each line takes about 120 bytes, so 5000 of them make some 600,000, well over the 262,144
    // allowed.
    for (int event = 0; event < 5000; ++event) {
        java::call<bool>(ANALYTICS, "customEvent", "Event" + std::to_string(event), string("3"), string("1"),
                         string("Funnel"), string("Energy"), string(), string(R"({"a":"b"})"));
    }
    restart();
    java::call<bool>(ANALYTICS, "revenueEvent", 199);
    restart();

    const string lines = *sys::Files::read(m_host->dataFolder() + "analytics.jsonl");
    EXPECT_LE(lines.size(), 256u * 1024);
    // Keys are written in alphabetical order, so a whole event line begins with its data; a cut
    // inside a line would show here.
    EXPECT_THAT(lines, testing::StartsWith(R"({"data":)"));
    EXPECT_THAT(lines, testing::EndsWith(R"({"data":"{\"a\":\"b\"}","level":"3","name":"Event4999","st1":"Funnel",)"
                                         R"("st2":"Energy","st3":"","time":1000000,"value":"1"})"
                                         "\n"
                                         R"({"amount":199,"name":"revenue","time":1000000})"
                                         "\n"));
}
