#include "tests/gameserver/RunningServer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using Wire = RunningServer;

TEST_F(Wire, BadRequestsGetAnErrorAndChangeNothing) {
    const Player player = guest();
    call(player, "User.saveDataBackup_0_2", object({{"encodedData", "kept"}, {"maxZone", 3}}));
    const auto backup = [&](const std::string& token, const std::string& rest) {
        return form(R"({"api":"User.saveDataBackup_0_2","args":{"accountToken":")" + token + "\"," + rest + "}}");
    };
    const std::string wellFormed = R"("encodedData":"lost","maxZone":4)";
    const std::string forged(32, 'a');
    const std::string deviceToken = player.token.substr(player.token.rfind('.') + 1);

    const std::pair<std::string, int> cases[] = {
        {"nonsense", 400},
        {form("{\"api\":"), 400},
        {form("[]"), 400},
        {form(std::string(5000, '[')), 400},
        {form(R"({"api":7})"), 400},
        {form(R"({"api":"ServerInfo.healthCheck","args":[1]})"), 400},
        {form(R"({"api":"User.dropTables"})"), 404},
        {R"(zvkas=wrong&zvksv=1&package={"api":"Account.createGuest"})", 407},
        {form(R"({"api":"Account.createGuest","args":{"app":"wrong"}})"), 407},
        {backup(player.token, R"("encodedData":5,"maxZone":4)"), 400},
        // Refused only after the backup itself has been written.
        {backup(player.token, R"("encodedData":"lost","maxZone":"4")"), 400},
        {backup("", wellFormed), 205},
        {backup("1.." + deviceToken, wellFormed), 205},
        {backup(player.zvkId + "." + forged + "." + deviceToken, wellFormed), 205},
        {backup(player.zvkId + " OR 1=1" + player.token.substr(player.zvkId.size()), wellFormed), 205},
        {backup(player.zvkId + "." + forged + "." + forged, wellFormed), 206},
        {backup(player.token, R"("maxZone":4,"encodedData":")" + std::string(5 << 20, 'x') + '"'), 413},
    };
    for (const auto& [body, error] : cases) {
        EXPECT_EQ(post(body), object({{"error", error}})) << body.substr(0, 200);
    }
    EXPECT_EQ(call(player, "User.getDataBackup")["encodedData"], "kept");
}

TEST_F(Wire, ThePackageTravelsWithoutFormDecodingAndStaysWithItsAccount) {
    const Player owner = guest();
    const std::string save = "a+b%20&package=&zvkas=\xc3\xa9\n" + std::string(100'000, '=');
    call(owner, "User.saveDataBackup_0_2", object({{"encodedData", save}, {"maxZone", 3}}));

    EXPECT_EQ(call(owner, "User.getDataBackup")["encodedData"], save);
    EXPECT_EQ(call(guest(), "User.getDataBackup", object({{"zvkId", owner.zvkId}})), object({{"encodedData", ""}}));
}

TEST_F(Wire, BundlesNeedTheirCredentialsAndOfferOnlyTheirOwnFiles) {
    EXPECT_EQ(m_client->Get("/bundles/chaos/textures/hydra.png")->status, 401);

    m_client->set_basic_auth(settings::STORAGE_KEY_ID, settings::STORAGE_SECRET_KEY);
    EXPECT_EQ(m_client->Get("/bundles/chaos/textures/hydra.png")->body, "a hydra");
    for (const char* path : {"/bundles/chaos/../../data/key.pem", "/bundles/../data/key.pem", "/bundles/..",
                             "/bundles/chaos/%2e%2e/%2e%2e/data/key.pem", "/archives/...zip", "/portraits/fox.png"}) {
        EXPECT_EQ(m_client->Get(path)->status, 404) << path;
    }
    EXPECT_EQ(m_client->Get("/portraits/1.png")->body, "a fox");
}

TEST_F(Wire, NobodyCanMakeTheServerHoldABodyOrCopiesOfAFile) {
    EXPECT_EQ(m_client->Get("/portraits/1.png", {{"Range", "bytes=2-"}})->body, "fox");
    EXPECT_EQ(m_client->Get("/portraits/1.png", {{"Range", "bytes=0-,0-,0-"}})->status, 400);
    EXPECT_EQ(m_client->Post("/elsewhere")->status, 400);
}

TEST_F(Wire, APortInUseOrBrokenDataStopsTheStart) {
    EXPECT_THROW(gameserver::GameServer(m_content.options(m_server->port())), std::runtime_error);
    m_content.write("server/ad_offers.json", R"({"offers": [{"id": "two"}]})");
    EXPECT_THROW(gameserver::GameServer(m_content.options()), std::runtime_error);
}

class Durability : public RunningServer {
    void SetUp() override { sys::Files::setDurable(true); }
};

TEST_F(Durability, WhatWasAcknowledgedOutlivesAKilledServer) {
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    if (child == 0) {
        const gameserver::GameServer server(m_content.options());
        const int port = server.port();
        if (write(channel[1], &port, sizeof port) > 0) {
            sleep(60);
        }
        _exit(1);
    }
    close(channel[1]);
    int port = 0;
    ASSERT_GT(read(channel[0], &port, sizeof port), 0);
    connect(port);
    const Player player = guest();
    call(player, "User.saveDataBackup_0_2", object({{"encodedData", "precious"}, {"maxZone", 9}}));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    RunningServer::SetUp();
    EXPECT_EQ(call(player, "User.getDataBackup")["encodedData"], "precious");
}
