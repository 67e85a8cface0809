#include "BuildSettings.h"
#include "desktop/GameLoop.h"
#include "desktop/Host.h"
#include "desktop/LogFile.h"
#include "desktop/Paths.h"
#include "desktop/StartError.h"
#include "desktop/StartFailure.h"
#include "desktop/SystemOutside.h"
#include "desktop/Window.h"

#include <CLI/CLI.hpp>

#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>

namespace {

/// What Unix programs answer to a command line that they cannot take.
constexpr int USAGE_ERROR = 2;

struct Options {
    desktop::HostOptions host;
    desktop::Window::Options window{.hidden = true};
    bool verbose = false;
};

void addOptions(CLI::App& app, Options& options) {
    desktop::HostOptions& host = options.host;
    desktop::Window::Options& window = options.window;
    app.set_version_flag("--version", std::string("zavrelik ") + settings::APP_VERSION);
    app.add_option("--data-dir", host.dataFolder, "Folder of the player's files (default: $XDG_DATA_HOME/zavrelik)")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--size",
           [&window](const std::string& text) {
               constexpr desktop::PixelSize smallest = desktop::SMALLEST_WINDOW_SIZE;
               window.size = desktop::PixelSize::parse(text);
               if (!window.size)
                   throw CLI::ValidationError("--size", "expected a size such as 640x960");
               if (window.size->width < smallest.width || window.size->height < smallest.height)
                   throw CLI::ValidationError("--size", "the window must be at least " + smallest.toString());
           },
           "Size of the window")
        ->type_name("WxH");
    app.add_flag("--fullscreen", window.fullscreen, "Start in full screen");
    app.add_flag("--verbose", options.verbose,
                 std::string("Show on the terminal all that goes into the data folder's ") +
                     desktop::LogFile::FILE_NAME);
    auto* server = app.add_option("--server", host.serverUrl, "Play on a shared server instead of the built-in one")
                       ->type_name("URL");
    app.add_option("--server-cert", host.serverCertificate, "Certificate to trust for that server")
        ->type_name("FILE")
        ->needs(server);
    app.footer("The mouse is your finger and its wheel scrolls. Escape closes the popup or panel on top, and where "
               "there is nothing it may close it asks whether to quit. F11 switches full screen.");
}

/// Why the game cannot start goes to its log or the terminal, and to the player in a window: the game's own, drawn as
/// the game draws its notices, while there is one that the engine has not yet been opened on.
void tellStartFailure(const std::string& reason, const std::optional<desktop::LogFile>& log, desktop::Window* window) {
    const std::string line = "zavrelik: " + reason;
    if (log)
        log->tell(line);
    else
        std::cerr << line << '\n';
    if (!window || !desktop::showStartFailure(*window, reason))
        desktop::Window::showStartFailure(reason);
}

/// The log begins once the data folder is the game's, so that a second copy leaves the first one's alone. False when
/// the game could not start, which the player has been told.
bool play(const Options& options, std::optional<desktop::LogFile>& log) {
    desktop::Window window(options.window);
    desktop::SystemOutside outside;
    std::unique_ptr<desktop::Host> host;
    try {
        host = std::make_unique<desktop::Host>(options.host, outside);
    } catch (const desktop::StartError& error) {
        tellStartFailure(error.what(), log, &window);
        return false;
    }
    log.emplace(host->dataFolder(), options.verbose);
    window.show();
    desktop::GameLoop loop(*host, window);
    host->launch();
    loop.run();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Zavrelik, a card-battle role-playing game.", "zavrelik");
    Options options{.host = {.dataFolder = desktop::paths::defaultDataFolder()}};
    addOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help or the version is a parse error to CLI11 too, one that exits with success.
        return app.exit(error) == EXIT_SUCCESS ? EXIT_SUCCESS : USAGE_ERROR;
    }

    umask(S_IRWXG | S_IRWXO);
    std::signal(SIGPIPE, SIG_IGN);
    std::optional<desktop::LogFile> log;
    try {
        if (!play(options, log))
            return EXIT_FAILURE;
    } catch (const desktop::StartError& error) {
        tellStartFailure(error.what(), log, nullptr);
        return EXIT_FAILURE;
    }
    // The game has no orderly end: its threads may still be using what static destructors would take away. Nor does
    // quick_exit flush, so what is still buffered for a redirected output goes out first.
    log.reset();
    std::cout.flush();
    std::fflush(nullptr);
    std::quick_exit(EXIT_SUCCESS);
}
