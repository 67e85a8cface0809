/*
 * Plays a text script of commands against the game and reports whether every line succeeded. The
 * input is split into runs at each restart line, a leading profile line is moved into the session
 * options, and the runs are then played in order, each in a new session. All runs share one data
 * folder, and the first failing run ends the script.
 */
#include "drive/Command.h"
#include "drive/Failure.h"
#include "drive/Processes.h"
#include "drive/Profiles.h"
#include "drive/ScratchFolder.h"
#include "drive/Session.h"
#include "drive/Subcommand.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace drive {
namespace {

constexpr const char* RESTART = "restart";
constexpr std::string_view PROFILE = "profile ";

struct Line {
    int number = 0;
    std::string text;
};

/// The lines that one run of the game plays.
using Run = std::vector<Line>;

// The result holds at least one run, possibly an empty one: "a", "restart", "b" gives two runs,
// and a final restart adds an empty run that only boots. Numbers count skipped blank and comment
// lines too, so they match the script.
std::vector<Run> readRuns(std::istream& input) {
    std::vector<Run> runs(1);
    std::string text;
    for (int number = 1; std::getline(input, text); ++number) {
        // On a blank line the search yields npos, and adding 1 wraps it to 0, so the whole text is
        // erased.
        text.erase(text.find_last_not_of(" \t\r") + 1);
        text.erase(0, text.find_first_not_of(" \t"));
        if (text == RESTART)
            runs.emplace_back();
        else if (!text.empty() && text.front() != '#')
            runs.back().push_back({number, text});
    }
    return runs;
}

/// The profile must be known before the game starts, so it is not a command like the others.
void takeProfile(Run& firstRun, SessionOptions& options) {
    if (firstRun.empty() || !firstRun.front().text.starts_with(PROFILE))
        return;
    const auto profile = profilesByName().find(firstRun.front().text.substr(PROFILE.size()));
    if (profile == profilesByName().end())
        throw Failure("there is no such " + firstRun.front().text);
    options.profile = profile->second;
    firstRun.erase(firstRun.begin());
}

void explain(Session& session, const std::string& script, const Line& line, const Failure& failure) {
    const auto picture =
        std::filesystem::temp_directory_path() / ("zavrelik-drive-" + std::to_string(getpid()) + ".png");
    session.shot(picture);
    std::cerr << session.tree() << "screenshot: " << picture.string() << '\n'
              << script << ':' << line.number << ": " << line.text << ": " << failure.what() << '\n';
}

bool play(const Run& run, const std::string& script, const SessionOptions& options) {
    // Declared outside the try block so that the session still exists when the handler takes its
    // screenshot and tree.
    Session session(options);
    Line current{0, "start"};
    try {
        session.boot();
        for (const Line& line : run) {
            current = line;
            session.run(line.text);
        }
        return true;
    } catch (const Failure& failure) {
        explain(session, script, current, failure);
        return false;
    }
}

bool playFile(const std::string& script, SessionOptions options) {
    std::ifstream file;
    if (script != "-") {
        file.open(script);
        // Opening a directory as a stream can succeed on some platforms, hence the separate check.
        if (!file || std::filesystem::is_directory(script))
            throw Failure("cannot read " + script);
    }
    std::vector<Run> runs = readRuns(script == "-" ? std::cin : file);
    takeProfile(runs.front(), options);

    const ScratchFolder scratch;
    if (options.dataFolder.empty())
        options.dataFolder = scratch.path();
    for (std::size_t index = 0; index + 1 < runs.size(); ++index) {
        if (!runInOwnProcess([&] { return play(runs[index], script, options); }))
            return false;
        // A given start time applies to the first run only.
        options.startTime.reset();
    }
    // The last run needs no process of its own, which keeps it within a debugger's sight.
    return play(runs.back(), script, options);
}

std::string listCommands() {
    std::string text = "Commands, one a line:\n";
    for (const auto& [name, command] : Registered<Command>::all())
        text += "  " + name + ' ' + command.usage + '\n';
    return text + "  " + RESTART + "\n  " + std::string(PROFILE) + "NAME (first line only)";
}

Subcommand::Action setUp(CLI::App& parser) {
    // Parsing fills this string after setUp has returned, so the action shares its ownership.
    auto script = std::make_shared<std::string>();
    parser.add_option("FILE", *script, "The script, or - for the standard input")->required();
    parser.footer(listCommands());
    return [script](const SessionOptions& options) { return playFile(*script, options); };
}

const Registered<Subcommand> script({"script", "Play a script", setUp});

} // namespace
} // namespace drive
