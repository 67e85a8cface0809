/*
 * Plays two players against one game server to check that energy, bonus cards and gate keys can be
 * asked for, given and received. The server runs in a forked process, and each player's turn is a
 * separate game process, so state passes between turns only through the server and that player's
 * own data folder. The turns must keep their order: the giver joins, the asker asks, the giver
 * accepts, the asker collects.
 */
#include "desktop/Paths.h"
#include "gameserver/GameServer.h"
#include "social/screens/CheckRow.h"
#include "tests/social/SocialGame.h"
#include "tests/support/PlayOnce.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string_view>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

using Popup::Type;

namespace {

constexpr const char* GATE = "gate_forest_0";

/// A game server in a process of its own, which outlives the players' games.
class SharedServer {
public:
    // Forks with a socket pair between the two sides: the parent keeps ends[0], the child ends[1],
    // and each closes the other's end. The parent then waits for two messages, the URL first and
    // the certificate path second, in the order that `serve` sends them.
    SharedServer() {
        int ends[2];
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends), 0);
        m_process = fork();
        m_socket = ends[m_process == 0];
        close(ends[m_process != 0]);
        if (m_process == 0) {
            // The child must never return from here, or it would run the test as well. `_exit`
            // also skips the destructors and exit handlers it inherited from the test process.
            serve();
            _exit(0);
        }
        m_url = receive();
        m_certificate = receive();
    }

    ~SharedServer() {
        // Closing comes first, because it is what ends the child's last `receive`; waiting first
        // would hang.
        close(m_socket);
        waitpid(m_process, nullptr, 0);
    }

    drive::SessionOptions playerIn(const TemporaryFolder& folder, int seed) const {
        return {.profile = drive::Profile::Middle,
                .dataFolder = folder.path(),
                .seed = static_cast<std::uint64_t>(seed),
                .serverUrl = m_url,
                .serverCertificate = m_certificate,
                .startTime = std::time(nullptr)};
    }

private:
    void serve() const {
        const gameserver::GameServer server(
            {.dataFolder = m_folder.path(), .contentFolder = desktop::paths::shareFolder()});
        for (const std::string& text : {server.url(), server.certificateFile().string()}) {
            send(m_socket, text.data(), text.size(), 0);
        }
        // Blocks until the parent closes its end, which keeps the local `server` alive for as long
        // as the players need it.
        receive();
    }

    // SOCK_SEQPACKET keeps message boundaries, so one call takes exactly one text. A closed socket
    // (0) or an error (-1) gives an empty string.
    std::string receive() const {
        std::string text(PATH_MAX, '\0');
        text.resize(std::max<ssize_t>(0, recv(m_socket, text.data(), text.size(), 0)));
        return text;
    }

    TemporaryFolder m_folder;
    pid_t m_process;
    int m_socket;
    std::string m_url;
    std::string m_certificate;
};

// The friends that the server plays, whom the asks leave out.
constexpr std::array<std::string_view, 5> PRACTICE_FRIENDS{"Fenn", "Odra", "Bram", "Isla", "Wulf"};

void askTheOtherPlayer(drive::Session& game, Type popup) {
    drive::showPopup(game, popup, GATE);
    game.tap("m_checkAllButton");
    for (CheckRow* row : allShown<CheckRow>()) {
        // After the check-all tap, only rows with names outside the list get a further tap, which
        // sets the other player apart from the practice friends.
        if (std::ranges::find(PRACTICE_FRIENDS, row->getName()) == PRACTICE_FRIENDS.end()) {
            game.tap(row->getCheckButton());
        }
    }
    game.tap("m_sendButton");
    untilNoPopup(game);
    game.wait(0.2);
}

TEST(TwoPlayers, AskForAndSendEnergyCardsAndKeys) {
    const SharedServer server;
    const TemporaryFolder asker;
    const TemporaryFolder giver;

    playOnce(server.playerIn(giver, 1), drive::logInWithFriends);
    playOnce(server.playerIn(asker, 2), [](drive::Session& game) {
        drive::logInWithFriends(game);
        drive::standAtGate(game, GATE, 16);
        // The next turn of the asker is a new process, so the place at the gate has to be on disk.
        ZVApp::playerData()->saveDataLocal();
        for (const Type popup : {Type::RequestEnergy, Type::RequestBonusCards, Type::RequestGateKeys}) {
            askTheOtherPlayer(game, popup);
        }
    });
    playOnce(server.playerIn(giver, 1), [](drive::Session& game) {
        drive::collectMail(game);
        answerPopup(game, Type::Messages, "m_acceptButton");
        game.wait(0.2);
    });
    playOnce(server.playerIn(asker, 2), [](drive::Session& game) {
        drive::collectMail(game);
        drive::showScreen(game, ZVLayerType::WorldMap);
        game.until([] { return Request::getFacebookIdsForSentGateKeys(GATE).size() == 1; }, "the key");
        EXPECT_EQ(Request::getBonusCardReceivedCount(), 1);

        PlayerData& player = *ZVApp::playerData();
        // Emptied first, so that the 2 expected below is what accepting the message added.
        player.consumeEnergyCount(player.getEnergyCount());
        answerPopup(game, Type::Messages, "m_acceptButton");
        EXPECT_EQ(player.getEnergyCount(), 2);
    });
}

} // namespace
