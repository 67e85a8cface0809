/*
 * Plays random moves in many games, each a job in its own process, and reports the games that
 * fail. The moves asked for are cut into games with seeds that count upward, and the seed decides
 * the profile, the starting place and the number of lives. The lives of a game run one after
 * another on the same data folder, so a later life starts from what an earlier one saved. An
 * exception in a life is printed with the node tree and the last moves, and makes its game fail.
 */
#include "drive/Monkey.h"
#include "drive/Gallery.h"
#include "drive/Output.h"
#include "drive/Processes.h"
#include "drive/Registry.h"
#include "drive/Subcommand.h"
#include "drive/TowerVisit.h"

#include <CLI/CLI.hpp>
#include <filesystem>

namespace drive {
namespace {

/// Chance seldom scrolls to a tower, so some games begin in one.
constexpr std::array TOWERS = {"forest", "water", "fire", "chaos"};

struct Plan {
    int steps = 1000;
    int gameSteps = 2000;
    unsigned atOnce = 0;
    /// A pattern of exhibits to begin at.
    std::string from;
};

constexpr int MOST_LIVES = 3;

bool playLife(const SessionOptions& options, const Exhibit* start, int life, int steps) {
    Session game(options);
    // Gives each life its own random numbers: seed 7 has 21, 22 and 23 for its lives, and seed 8
    // goes on from 24.
    Monkey monkey(game, options.seed * MOST_LIVES + life);
    const std::string name = "seed " + std::to_string(options.seed) + (start ? " from " + start->name : "");
    // Declared outside the try so that the failure message can name the step; it is still 0 if the
    // boot fails.
    int step = 0;
    try {
        game.boot();
        if (start)
            start->show(game);
        else if (life == 0 && options.profile == Profile::Late && options.seed % 2 == 0)
            showTower(game, TOWERS[options.seed / 10 % TOWERS.size()]);
        for (; step < steps; ++step)
            monkey.step();
        printLine(name + ':' + monkey.travels());
        return true;
    } catch (const std::exception& failure) {
        const std::string shot =
            std::filesystem::temp_directory_path() / ("zavrelik-monkey-" + std::to_string(options.seed) + ".png");
        printLine(game.tree() + "Last moves:\n" + monkey.recentMoves() + name + ", step " + std::to_string(step) +
                  ": " + failure.what() + " (" + shot + ")");
        game.shot(shot);
        return false;
    }
}

/// Some games are ended with no warning, and started again on what they saved.
bool playGame(SessionOptions options, int steps) {
    // Declared outside the loop so that the folder lasts for all lives of the game. A folder given
    // by the caller is used instead.
    std::optional<ScratchFolder> scratch;
    if (options.dataFolder.empty())
        options.dataFolder = scratch.emplace().path();
    const int lives = 1 + static_cast<int>(options.seed % MOST_LIVES);
    for (int life = 0; life < lives; ++life) {
        // Adding the life before dividing loses no step to rounding: 2000 steps in three lives
        // make 666, 667 and 667.
        if (!runInOwnProcess([&] { return playLife(options, nullptr, life, (steps + life) / lives); }))
            return false;
    }
    return true;
}

/// Where a game begins follows from its seed, so that one seed repeats one game.
Job planGame(SessionOptions options, const std::vector<Exhibit>& starts, int steps) {
    constexpr std::array PROFILES = {Profile::None, Profile::NewGuest, Profile::Early, Profile::Middle, Profile::Late};
    if (!starts.empty()) {
        // The job keeps this pointer, so the list of exhibits must stay alive and unchanged until
        // all jobs are done. The caller holds it that long.
        const Exhibit* start = &starts[options.seed % starts.size()];
        options.profile = start->profile;
        return [=] { return playLife(options, start, 0, steps); };
    }
    options.promotions = true;
    // None stands for no choice here, though it is also one of the profiles that the seed can
    // pick.
    if (options.profile == Profile::None)
        options.profile = PROFILES[options.seed % PROFILES.size()];
    return [=] { return playGame(options, steps); };
}

bool play(const Plan& plan, const SessionOptions& shared) {
    std::vector<Exhibit> starts;
    if (!plan.from.empty()) {
        starts = exhibitsMatching(plan.from);
        std::erase_if(starts, [](const Exhibit& exhibit) { return !exhibit.bootsGame || !exhibit.playsOn; });
        // An empty list would make planGame start ordinary games, as if no pattern had been given.
        if (starts.empty())
            throw Failure("none of these exhibits can be played on");
    }
    std::vector<Job> games;
    // The last game takes what is left: 5000 steps at 2000 a game make 2000, 2000 and 1000.
    for (int left = plan.steps; left > 0; left -= plan.gameSteps) {
        SessionOptions options = shared;
        options.seed += games.size();
        games.push_back(planGame(options, starts, std::min(left, plan.gameSteps)));
    }

    const std::vector<bool> passed = runInOwnProcesses(games, plan.atOnce);
    for (std::size_t game = 0; game < passed.size(); ++game) {
        if (!passed[game])
            printLine("failed: --seed " + std::to_string(shared.seed + game) + " monkey --steps " +
                      std::to_string(plan.gameSteps) + " --game-steps " + std::to_string(plan.gameSteps) +
                      (plan.from.empty() ? "" : " --from '" + plan.from + "'"));
    }
    const auto failures = std::count(passed.begin(), passed.end(), false);
    printLine(std::to_string(plan.steps) + " steps, " + std::to_string(failures) + " failures");
    return failures == 0;
}

Subcommand::Action setUp(CLI::App& parser) {
    auto plan = std::make_shared<Plan>();
    parser.add_option("--steps", plan->steps, "Moves in all")->check(CLI::PositiveNumber);
    parser.add_option("--game-steps", plan->gameSteps, "Moves in each game")->check(CLI::PositiveNumber);
    parser.add_option("--from", plan->from, "Begin at the gallery's exhibits whose names hold this, each in turn");
    parser.add_option("-j", plan->atOnce, "Games at a time; by default one for each core");
    return [plan](const SessionOptions& options) { return play(*plan, options); };
}

const Registered<Subcommand> monkey({"monkey", "Play at random, looking for crashes and dead ends", setUp});

} // namespace
} // namespace drive
