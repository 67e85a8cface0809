/*
 * Reads the command line, picks one subcommand and runs it with the options that all subcommands
 * share. The subcommands come from a registry that static objects fill, so none is named here.
 * Each one's setUp adds its own options to its parser and returns the action, which is called only
 * after parsing has filled both sets of options. The action's result becomes the exit code.
 */
#include "BuildSettings.h"
#include "drive/Backtrace.h"
#include "drive/Output.h"
#include "drive/Profiles.h"
#include "drive/Subcommand.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

// The parser keeps references to the fields of these options and writes to them while it parses,
// so they must outlive the parse.
void addSharedOptions(CLI::App& app, drive::SessionOptions& options) {
    app.add_option("--data-dir", options.dataFolder, "Folder of the player's files (default: a temporary one)");
    app.add_option("--seed", options.seed, "Seed of all chance in the game (default: 1)");
    app.add_option_function<std::string>(
           "--size",
           [&options](const std::string& text) {
               // The result is empty for text that is no size, which is then reported like any
               // other wrong argument.
               options.size = desktop::PixelSize::parse(text);
               if (!options.size)
                   throw CLI::ValidationError("--size", "expected a size such as 640x960");
           },
           "Size of the screen (default: 640x960)")
        ->type_name("WxH");
    app.add_option("--profile", options.profile, "Start with a ready-made guest signed in")
        ->transform(CLI::CheckedTransformer(drive::profilesByName()).description(""))
        ->type_name("new|early|middle|late");
    app.add_flag("--promotions", options.promotions, "Let the daily bonus and its like greet that guest");
    app.add_option("--server", options.serverUrl, "Address of a server to use instead of the embedded one");
    app.add_option("--server-cert", options.serverCertificate, "Certificate to trust for that server");
    app.add_option("--time", options.startTime, "Where the clock starts, in seconds since 1970");
    app.add_flag_callback(
        "--allow-missing", [&options] { options.failOnMissing = false; }, "Only warn about missing content");
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Zavrelik with no display, on a stepped clock, through touches and keys.", "zavrelik-drive");
    app.set_version_flag("--version", std::string("zavrelik-drive ") + settings::APP_VERSION);
    // Exactly one subcommand must be given; the lookup of the first one below relies on it.
    app.require_subcommand(1);
    // Lets shared options also follow the subcommand's name, as in "battles --count 5 --seed 3".
    // Subcommands inherit this when they are added, so it has to come before the loop.
    app.fallthrough();
    drive::SessionOptions options;
    addSharedOptions(app, options);
    bool verbose = false;
    app.add_flag("--verbose", verbose, "Also show what the game prints on the standard output");

    std::map<const CLI::App*, drive::Subcommand::Action> actions;
    for (const auto& [name, subcommand] : drive::Registered<drive::Subcommand>::all()) {
        CLI::App* parser = app.add_subcommand(name, subcommand.description);
        actions[parser] = subcommand.setUp(*parser);
    }
    // Returns from main at once for help, the version or a wrong argument, before the game is
    // muted or an action runs.
    CLI11_PARSE(app, argc, argv);

    if (!verbose)
        drive::muteGame();
    drive::printBacktraceOnCrash();
    try {
        return actions.at(app.get_subcommands().front())(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::runtime_error& error) {
        std::cerr << "zavrelik-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
