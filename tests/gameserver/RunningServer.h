/*
 * Gives each test its own server, data folder and HTTPS client, with time that starts at noon and
 * moves when a test advances it. Calls go from call through form to post, which returns the JSON
 * body whatever the HTTP status, so refusals are read from its error field. Players are made
 * through the same API, and their tokens are added to later calls. The remaining helpers build
 * JSON arguments and pick columns out of answers.
 */
#pragma once

#include "BuildSettings.h"
#include "gameserver/Json.h"
#include "system/Clock.h"
#include "system/Files.h"
#include "tests/support/ServerContent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <json/writer.h>

#include <optional>

using gameserver::object;
using testing::ElementsAre;
using testing::IsEmpty;

/// A running server on a stepped clock, and a client that speaks to it over HTTPS.
class RunningServer : public testing::Test {
protected:
    // Noon UTC: 20150 whole days of 86,400 seconds, and 43,200 more.
    static constexpr std::time_t NOON = 1'741'003'200;
    static constexpr const char* PRACTICE_FRIEND = "1";

    struct Player {
        std::string zvkId;
        std::string token;
        std::string facebookId;
        std::string facebookToken;
    };

    // Runs for each test, before SetUp starts the server, so a server never sees the time an
    // earlier test left behind.
    RunningServer() {
        sys::Clock::stepFrom(NOON);
        sys::Files::setDurable(false);
    }

    // Can be called again within a test to restart on the same folder: emplace destroys the
    // previous server first. The client is then made anew for the new server's port.
    void SetUp() override {
        m_server.emplace(m_content.options());
        connect(m_server->port());
    }

    void connect(int port) {
        m_client.emplace("127.0.0.1", port);
        m_client->set_ca_cert_path(m_content.path("data/certificate.pem"));
        m_client->set_keep_alive(true);
        m_client->set_tcp_nodelay(true);
    }

    // Failures come back as text instead of JSON, so a comparison of the whole answer prints what
    // went wrong.
    Json::Value post(const std::string& body) {
        const httplib::Result result = m_client->Post("/index_registry.php", body, "application/x-www-form-urlencoded");
        return result ? gameserver::parseObject(result->body).value_or("not JSON") : "no answer";
    }

    // The package goes in as it is, without encoding or checking, so tests can also send what
    // toText would not write.
    static std::string form(const std::string& package) {
        return std::string("zvkas=") + settings::APP_SECRET + "&zvksv=1.0.0&package=" + package + "\n";
    }

    Json::Value call(const std::string& api, const Json::Value& args = {}) {
        return post(form(gameserver::toText(object({{"api", api}, {"args", args}}))));
    }

    // Takes args by value to add the token; without arguments, the assignment turns the null value
    // into an object.
    Json::Value call(const Player& player, const std::string& api, Json::Value args = {}) {
        args["accountToken"] = player.token;
        return call(api, args);
    }

    static Player playerOf(const Json::Value& session) {
        const std::string id = session["zvkId"].asString();
        // The token is id, access token and device token joined by dots, as in 7.abc.def. The two
        // Facebook fields stay empty until socialPlayer fills them.
        return {id, id + "." + session["accessToken"].asString() + "." + session["deviceToken"].asString()};
    }

    Player guest() { return playerOf(call("Account.createGuest")); }

    Json::Value link(const Player& player, const std::string& facebookId, const std::string& token) {
        return call(player, "Account.tryToLinkFacebookId",
                    object({{"facebookId", facebookId}, {"facebookAccessToken", token}}));
    }

    Player socialPlayer(const std::string& name) {
        Player player = guest();
        const Json::Value profile = call("Social.createProfile", object({{"name", name}}));
        player.facebookId = profile["id"].asString();
        player.facebookToken = profile["token"].asString();
        // Result 0 means linked. EXPECT and not ASSERT, because ASSERT cannot be used in a
        // function that returns a value.
        EXPECT_EQ(link(player, player.facebookId, player.facebookToken)["result"], 0);
        return player;
    }

    static Json::Value list(std::initializer_list<Json::Value> elements) {
        Json::Value array(Json::arrayValue);
        for (const Json::Value& element : elements) {
            array.append(element);
        }
        return array;
    }

    /// One field of every row, as text.
    static std::vector<std::string> column(const Json::Value& rows, const char* key) {
        // A missing list is null and not an array, so it fails here instead of passing as empty.
        EXPECT_TRUE(rows.isArray());
        std::vector<std::string> values;
        for (const Json::Value& row : rows) {
            // Numbers and truth values become text, such as 400 or true; a row without the key
            // gives an empty text.
            values.push_back(row[key].asString());
        }
        return values;
    }

    static void skipHours(int hours) { sys::Clock::advance(std::chrono::hours(hours)); }

    // Members are destroyed from the last to the first: the client, then the server, then the
    // folder it works in. Keep this order.
    ServerContent m_content;
    std::optional<gameserver::GameServer> m_server;
    std::optional<httplib::SSLClient> m_client;
};
