/*
 * Parses the command line, then lists an account's backups, restores one of them, or serves until
 * a signal arrives. CLI11 fills part of the options directly; the address and the content folder
 * are worked out after parsing and must be set before the server is constructed. An exception
 * thrown by any of the three tasks ends as one line on stderr and exit code 1.
 */
#include "BuildSettings.h"
#include "gameserver/GameServer.h"
#include "gameserver/Maintenance.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <limits>
#include <stdexcept>

namespace {

constexpr int MAX_PORT = 65535;

void applyAddress(const std::string& address, gameserver::Options& options) {
    // The last colon separates the port, since an IPv6 host has colons of its own. A colon in
    // first place means an empty host and is refused.
    const std::size_t colon = address.rfind(':');
    const bool hasHost = colon != std::string::npos && colon > 0;
    if (!hasHost || !CLI::detail::lexical_cast(address.substr(colon + 1), options.port) || options.port < 0 ||
        options.port > MAX_PORT) {
        throw std::runtime_error("--listen takes HOST:PORT, not " + address);
    }
    // Brackets are stripped: in "[::1]:8443" the colon is at 5, so 3 characters from index 1 give
    // "::1".
    options.host = address.starts_with('[') ? address.substr(1, colon - 2) : address.substr(0, colon);
}

std::filesystem::path installedContent() {
    // The folder is found from the executable, not the working directory:
    // /opt/game/bin/zavrelik-server leads to /opt/game/share/zavrelik.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "zavrelik";
}

void serveUntilSignalled(const gameserver::Options& options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const gameserver::GameServer server(options);
    std::cout << "Listening on " << server.url() << "\nCertificate: " << server.certificateFile().string() << std::endl;
    int received = 0;
    // With the signals blocked, their default action does not kill the process. The wait returns
    // instead, and the server's destructor runs on the way out.
    sigwait(&signals, &received);
}

} // namespace

int main(int argc, char** argv) {
    gameserver::Options options;
    std::string address = "127.0.0.1:8443";

    CLI::App app("The Zavrelik game server, for several players.", "zavrelik-server");
    app.set_version_flag("--version", std::string("zavrelik-server ") + settings::APP_VERSION);
    app.add_option("--listen", address, "HOST:PORT to serve on; port 0 takes a free one")->capture_default_str();
    app.add_option("--data-dir", options.dataFolder, "Folder of the database")->required();
    CLI::Option* certificate =
        app.add_option("--cert", options.certificateFile, "PEM certificate; without one the server makes its own");
    CLI::Option* key = app.add_option("--key", options.keyFile, "PEM private key of that certificate");
    // Each option needs the other, so giving only one of them is a parse error.
    certificate->needs(key);
    key->needs(certificate);

    std::string account;
    int number = 0;
    // Lets the subcommands take --data-dir after their own arguments.
    app.fallthrough();
    CLI::App* backups = app.add_subcommand("backups", "List an account's save backups, newest first, and stop");
    backups->add_option("ACCOUNT", account, "The account's zvkId, or else its name")->required();
    CLI::App* restore = app.add_subcommand("restore", "Make an account's backup N its newest, and stop");
    restore->add_option("ACCOUNT", account, "The account's zvkId, or else its name")->required();
    restore->add_option("N", number, "The backup's number in the list of backups")
        ->required()
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    // No subcommand at all is valid and means serving.
    app.require_subcommand(0, 1);
    // The macro returns from main by itself on a parse error, and also after --help or --version,
    // so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    try {
        if (*backups) {
            return gameserver::backupsCommand(options.dataFolder, account, std::cout);
        }
        if (*restore) {
            return gameserver::restoreCommand(options.dataFolder, account, number, std::cout);
        }
        applyAddress(address, options);
        options.contentFolder = installedContent();
        serveUntilSignalled(options);
    } catch (const std::exception& failure) {
        std::cerr << "zavrelik-server: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
