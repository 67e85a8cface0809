#include "BuildSettings.h"
#include "desktop/GameLoop.h"
#include "desktop/Host.h"
#include "desktop/Paths.h"
#include "desktop/StartError.h"
#include "desktop/SystemOutside.h"
#include "desktop/Window.h"

#include <CLI/CLI.hpp>

#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <iostream>

namespace {

/// What Unix programs answer to a command line that they cannot take.
constexpr int USAGE_ERROR = 2;

void addOptions(CLI::App& app, desktop::HostOptions& host, desktop::Window::Options& window) {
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
    auto* server = app.add_option("--server", host.serverUrl, "Play on a shared server instead of the built-in one")
                       ->type_name("URL");
    app.add_option("--server-cert", host.serverCertificate, "Certificate to trust for that server")
        ->type_name("FILE")
        ->needs(server);
    app.footer("The mouse is your finger, Escape goes back, and F11 switches full screen.");
}

void play(const desktop::HostOptions& hostOptions, const desktop::Window::Options& windowOptions) {
    desktop::Window window(windowOptions);
    desktop::SystemOutside outside;
    desktop::Host host(hostOptions, outside);
    desktop::GameLoop loop(host, window);
    host.launch();
    loop.run();
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Zavrelik, a card-battle role-playing game.", "zavrelik");
    desktop::HostOptions host{.dataFolder = desktop::paths::defaultDataFolder()};
    desktop::Window::Options window;
    addOptions(app, host, window);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help or the version is a parse error to CLI11 too, one that exits with success.
        return app.exit(error) == EXIT_SUCCESS ? EXIT_SUCCESS : USAGE_ERROR;
    }

    umask(S_IRWXG | S_IRWXO);
    std::signal(SIGPIPE, SIG_IGN);
    try {
        play(host, window);
    } catch (const desktop::StartError& error) {
        std::cerr << "zavrelik: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    // The game has no orderly end: its threads may still be using what static destructors would take away. Nor does
    // quick_exit flush, so what is still buffered for a redirected output goes out first.
    std::cout.flush();
    std::fflush(nullptr);
    std::quick_exit(EXIT_SUCCESS);
}
