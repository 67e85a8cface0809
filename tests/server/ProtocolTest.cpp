// The call base and the readers, against answers that our own server never gives.

#include "BuildSettings.h"
#include "account/AccountManager.h"
#include "account/AccountSystem.h"
#include "desktop/http/HttpClient.h"
#include "java/Bridge.h"
#include "server/ServerAPI.h"
#include "server/ServerPackage.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "tests/server/ConnectedGame.h"

#include <arpa/inet.h>
#include <unistd.h>

using namespace ServerAPI;
using desktop::ACTIVITY;
using std::string;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

/// Takes the place of the host's HTTP.
struct ScriptedServer {
    // Given to every blocking call until a test replaces it. Asynchronous calls ignore it and wait
    // for complete().
    string answer;
    std::vector<string> bodies;
    // Ids of the asynchronous requests in the order they were made. They stay here once answered,
    // so a test can answer one twice.
    std::vector<int> pendingIds;

    // Both methods keep `this`, so the object must stay in place for as long as calls can arrive.
    ScriptedServer() {
        java::defineMethod(ACTIVITY, "requestGetBlocking", [this](int, const string&, const string& body, int) {
            bodies.push_back(body);
            return java::Bytes(answer.begin(), answer.end());
        });
        java::defineMethod(ACTIVITY, "requestGetAsync", [this](int, const string&, const string& body, int, int id) {
            bodies.push_back(body);
            pendingIds.push_back(id);
        });
    }

    // Answers through the native entry point, as the host would. The game's callback does not run
    // here but in a later step of the session.
    static void complete(int id, const string& text) {
        java::callNative(ACTIVITY, "requestGetAsyncCompletedJava", java::Bytes(text.begin(), text.end()), 0, id);
    }
};

} // namespace

class Protocol : public ConnectedGame {
protected:
    // Sets the token without asking a server. Calls then send its three parts joined by dots, as
    // 7.ACCESS.DEVICE.
    static void signIn() {
        AccountManager::setAccountTokenFromData({.zvkId = "7", .accessToken = "ACCESS", .deviceToken = "DEVICE"});
    }

    // The base class is built first, so these methods are defined after the session has been set
    // up.
    ScriptedServer m_script;
};

TEST_F(Protocol, TheBodyIsThreeRawFieldsAndTheLogHoldsNoCredential) {
    const string start = string("zvkas=") + settings::APP_SECRET + "&zvksv=" + ZVApp::appVersion() + "&package=";
    signIn();
    m_script.answer = R"({"zvkId":"7","accessToken":"ACCESS","deviceToken":"DEVICE"})";

    testing::internal::CaptureStdout();
    ServerInfo().healthCheck();
    // The characters &, + and % would change under form encoding. The body expected below holds
    // them as they are.
    User().saveAppVersion("a&b+%");
    User().getAccountWithPasswordHash("Mira", "HASH", "DEVICE", true);
    User().getAccountWithFacebook("5", "SOCIAL", "DEVICE", true);
    const string log = testing::internal::GetCapturedStdout();

    EXPECT_EQ(m_script.bodies[0], start + "{\"api\":\"ServerInfo.healthCheck\"}\n");
    EXPECT_EQ(m_script.bodies[1],
              start +
                  R"({"api":"User.saveAppVersion","args":{"accountToken":"7.ACCESS.DEVICE","appVersion":"a&b+%"}})" +
                  "\n");
    // Finding a line that must be there shows that the log was captured, without which the
    // absences below would prove nothing.
    EXPECT_THAT(log, testing::HasSubstr("User.getAccount_0_2: ok"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("Mira")));
    for (const char* secret : {"ACCESS", "DEVICE", "HASH", "SOCIAL", settings::APP_SECRET}) {
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(secret)));
    }
}

TEST_F(Protocol, ABlockingCallNamesItsFailure) {
    // A new User for each call keeps an earlier call's error code from being read as this one's.
    const auto codeFor = [&](const string& answer) {
        m_script.answer = answer;
        User user;
        user.getDataBackup();
        return user.getErrorCode();
    };
    // A missing token and a lock are both found before anything is sent, which is why no body has
    // been recorded by the end of this part.
    EXPECT_EQ(codeFor("{}"), Error::NoAccountToken);
    signIn();
    API::lockApis();
    EXPECT_EQ(codeFor("{}"), Error::Locked);
    EXPECT_THAT(m_script.bodies, IsEmpty());

    API::unlockApis();
    // Only an answer of no bytes counts as a transport failure. Text that is not JSON, an array
    // and an object with nothing in it all count as empty answers.
    const std::pair<const char*, int> cases[] = {{"", Error::Transport},         {"{}", Error::EmptyAnswer},
                                                 {"<html>", Error::EmptyAnswer}, {"[1]", Error::EmptyAnswer},
                                                 {R"({"error":0})", 0},          {R"({"error":-1})", Error::None}};
    for (const auto& [answer, code] : cases) {
        EXPECT_EQ(codeFor(answer), code) << answer;
    }
}

TEST_F(Protocol, RequestsOfOneMillisecondEachGetTheirOwnAnswerOnce) {
    std::vector<string> heard;
    for (const string caller : {"first:", "second:"}) {
        // The caller's name is captured by value, because the loop variable is gone by the time
        // the callback runs.
        Account().getLinkedFacebookIdAsync([&heard, caller](const string& id, auto) { heard.push_back(caller + id); });
    }
    // The second request is answered first, then answered again, and then an id that no request
    // here was given gets an answer. Only the first of these three may be heard.
    ScriptedServer::complete(m_script.pendingIds[1], R"({"facebookId":"b"})");
    ScriptedServer::complete(m_script.pendingIds[1], R"({"facebookId":"again"})");
    ScriptedServer::complete(m_script.pendingIds[1] + 1, R"({"facebookId":"stray"})");
    ScriptedServer::complete(m_script.pendingIds[0], R"({"facebookId":"a"})");
    EXPECT_THAT(heard, IsEmpty());
    m_game.step();
    // Callbacks run in the order of the answers, not of the requests.
    EXPECT_THAT(heard, ElementsAre("second:b", "first:a"));
}

TEST_F(Protocol, TheBonusTableGrowsToWhatTheAnswerNames) {
    signIn();
    // An entry without a day, one with a huge day and one that is no object must be skipped, and
    // the huge day must not make the table grow.
    m_script.answer = R"({"bonusList":[{"day":2,"variation":1,"itemId":"a"},{"day":2,"variation":1,"itemId":"b"},
        {"variation":0},{"day":2000000000,"variation":0},7],"guide":[{"day":5,"pick":1},{"day":1,"pick":2}]})";
    const DailyBonus::DailyBonusStatus status = DailyBonus().getDailyBonusStatus();
    // Day 2 and variation 1 are indexes, so the table has three days, the first two empty, and day
    // 2 has an empty variation 0. Both items share one place and keep their order. Fields that the
    // answer lacks come out as "" or -1.
    EXPECT_THAT(status.bonusList,
                ElementsAre(IsEmpty(), IsEmpty(),
                            ElementsAre(IsEmpty(), ElementsAre(FieldsAre("", "a", -1), FieldsAre("", "b", -1)))));
    const auto pick = [](int value) { return testing::Field(&DailyBonus::PickGuide::pick, value); };
    // The guide is as long as the bonus list: day 1 gets its pick, days 0 and 2 keep -1, and day 5
    // is dropped.
    EXPECT_THAT(status.guide, ElementsAre(pick(-1), pick(2), pick(-1)));
    EXPECT_TRUE(status.willDegrade);

    // A web page in place of JSON must still reach the callback, with an error; otherwise await()
    // would wait in vain.
    const auto claim = await<DailyBonus::DailyBonusResponse, int>([&](auto done) {
        DailyBonus().claimBonusAsync(0, done);
        ScriptedServer::complete(m_script.pendingIds.back(), "<html>Sign in to the hotel's network</html>");
    });
    EXPECT_NE(std::get<1>(claim), Error::None);
}

TEST(Rejection, LogsThePlayerOutAndStillReleasesTheBackup) {
    drive::Session game({.profile = drive::Profile::Early});
    game.boot();
    game.wait(1);
    // Built after the boot, so its lists hold none of the calls made while the game started.
    ScriptedServer script;
    User user;
    int backupsDone = 0;
    bool answered = false;
    user.saveDataBackup("save", 4, [&] { ++backupsDone; });
    // The last id belongs to the request just made, so each one is answered before the next is
    // sent.
    ScriptedServer::complete(script.pendingIds.back(), R"({"error":206})");
    Achievement().getAllAsync([&](auto) { answered = true; });
    ScriptedServer::complete(script.pendingIds.back(), R"({"error":205})");
    game.step();
    EXPECT_FALSE(AccountSystem::isActiveAccountSet());

    // While calls are locked a backup sends nothing, yet its callback must still run, or whoever
    // waits for the backup would be stuck.
    API::lockApis();
    script.bodies.clear();
    user.saveDataBackup("save", 4, [&] { ++backupsDone; });
    EXPECT_THAT(script.bodies, IsEmpty());
    game.step(2);
    EXPECT_EQ(backupsDone, 2);
    // Unlike a backup, the rejected call for achievements never reports to its caller.
    EXPECT_FALSE(answered);
}

TEST(Rejection, ABackupLogsOutOnlyTheAccountThatItWasMadeFor) {
    drive::Session game({.profile = drive::Profile::Early});
    game.boot();
    game.wait(1);
    ScriptedServer script;
    User user;
    // Saves under the given token, answers with the given error and checks that the callback ran
    // exactly once.
    const auto answerBackup = [&](const string& token, int error) {
        int calls = 0;
        user.saveDataBackup("save", 4, token, [&calls] { ++calls; });
        ScriptedServer::complete(script.pendingIds.back(), "{\"error\":" + std::to_string(error) + "}");
        game.step(3);
        EXPECT_EQ(calls, 1) << error;
    };

    script.answer = R"({"result":true})";
    for (const int error : {205, 206, 0}) {
        answerBackup("7.FORMER.DEVICE", error);
        ASSERT_TRUE(AccountSystem::isActiveAccountSet()) << error;
        // A blocking call fails under a lock, so its success shows that the former account's
        // answer left none behind.
        EXPECT_TRUE(ServerInfo().healthCheck()) << "calls are locked after " << error;
    }
    // The same error 0 now logs the player out, so it is the token that makes the difference.
    answerBackup(AccountManager::getAccountToken(), 0);
    EXPECT_FALSE(AccountSystem::isActiveAccountSet());
}

TEST(Http, AServerThatNeverSpeaksIsGivenUp) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at zero, so the system picks a free one, and getsockname reads it back for
    // the URL.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    // The system completes connections to a listening socket even if nobody accepts them. The
    // client therefore connects and then waits for a reply that never comes, until its 200 ms are
    // over.
    ASSERT_EQ(listen(listener, 1), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);

    const string url = "https://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    const desktop::HttpAnswer answer =
        desktop::HttpClient(url, "").send({.url = url, .timeout = std::chrono::milliseconds(200)});
    EXPECT_EQ(answer.outcome, desktop::HttpAnswer::Outcome::Broken);
    close(listener);
}
