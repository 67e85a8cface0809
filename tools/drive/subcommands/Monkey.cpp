#include "drive/Monkey.h"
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
};

constexpr int MOST_LIVES = 3;

bool playLife(const SessionOptions& options, int life, int steps) {
    Session game(options);
    Monkey monkey(game, options.seed * MOST_LIVES + life);
    int step = 0;
    try {
        game.boot();
        if (life == 0 && options.profile == Profile::Late && options.seed % 2 == 0)
            showTower(game, TOWERS[options.seed / 10 % TOWERS.size()]);
        for (; step < steps; ++step)
            monkey.step();
        printLine("seed " + std::to_string(options.seed) + ":" + monkey.travels());
        return true;
    } catch (const std::exception& failure) {
        const std::string shot =
            std::filesystem::temp_directory_path() / ("zavrelik-monkey-" + std::to_string(options.seed) + ".png");
        printLine(game.tree() + "Last moves:\n" + monkey.recentMoves() + "seed " + std::to_string(options.seed) +
                  ", step " + std::to_string(step) + ": " + failure.what() + " (" + shot + ")");
        game.shot(shot);
        return false;
    }
}

/// Some games are ended with no warning, and started again on what they saved.
bool playGame(SessionOptions options, int steps) {
    std::optional<ScratchFolder> scratch;
    if (options.dataFolder.empty())
        options.dataFolder = scratch.emplace().path();
    const int lives = 1 + static_cast<int>(options.seed % MOST_LIVES);
    for (int life = 0; life < lives; ++life) {
        if (!runInOwnProcess([&] { return playLife(options, life, (steps + life) / lives); }))
            return false;
    }
    return true;
}

bool play(const Plan& plan, const SessionOptions& shared) {
    // The profile follows from the seed, so that one seed repeats one game.
    constexpr std::array PROFILES = {Profile::None, Profile::NewGuest, Profile::Early, Profile::Middle, Profile::Late};
    std::vector<Job> games;
    for (int left = plan.steps; left > 0; left -= plan.gameSteps) {
        SessionOptions options = shared;
        options.seed += games.size();
        options.promotions = true;
        if (shared.profile == Profile::None)
            options.profile = PROFILES[options.seed % PROFILES.size()];
        games.emplace_back([options, steps = std::min(left, plan.gameSteps)] { return playGame(options, steps); });
    }

    const std::vector<bool> passed = runInOwnProcesses(games, plan.atOnce);
    for (std::size_t game = 0; game < passed.size(); ++game) {
        if (!passed[game])
            printLine("failed: --seed " + std::to_string(shared.seed + game) + " monkey --steps " +
                      std::to_string(plan.gameSteps) + " --game-steps " + std::to_string(plan.gameSteps));
    }
    const auto failures = std::count(passed.begin(), passed.end(), false);
    printLine(std::to_string(plan.steps) + " steps, " + std::to_string(failures) + " failures");
    return failures == 0;
}

Subcommand::Action setUp(CLI::App& parser) {
    auto plan = std::make_shared<Plan>();
    parser.add_option("--steps", plan->steps, "Moves in all")->check(CLI::PositiveNumber);
    parser.add_option("--game-steps", plan->gameSteps, "Moves in each game")->check(CLI::PositiveNumber);
    parser.add_option("-j", plan->atOnce, "Games at a time; by default one for each core");
    return [plan](const SessionOptions& options) { return play(*plan, options); };
}

const Registered<Subcommand> monkey({"monkey", "Play at random, looking for crashes and dead ends", setUp});

} // namespace
} // namespace drive
