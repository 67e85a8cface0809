/*
 * Kills the game over and over at random moments and checks that each next start finds the coins
 * last saved. All runs use one data folder, each in a process of its own, and leave their notes in
 * a Witness in shared memory, since a killed process can return nothing. A first boot saves a
 * starting amount, each run checks the save before it and then makes its own, and a last boot
 * checks what the final run left.
 */
#include "data/PlayerData.h"
#include "drive/Output.h"
#include "drive/Processes.h"
#include "drive/Registry.h"
#include "drive/Session.h"
#include "drive/Subcommand.h"
#include "shell/ZVApp.h"

#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <random>
#include <sys/mman.h>
#include <thread>

namespace drive {
namespace {

/// Every fourth run dies while it starts up, the others while they save over and over.
constexpr int STARTUP_SHARE = 4;
constexpr int LONGEST_LIFE_MICROSECONDS = 300'000;

/// Shared by all runs, so that it outlives each of them.
struct Witness {
    std::atomic<int> savedCoins;
    std::atomic<bool> killed;
    /// A start that found another profile than the last saved one; set before the kill can come.
    std::atomic<int> losses;
};

// The flag must be set before the signal, as SIGKILL ends the whole process at once and runs no
// destructors. The thread is detached so that the game plays on meanwhile.
void dieAfter(std::chrono::microseconds delay, Witness& witness) {
    std::thread([delay, &witness] {
        std::this_thread::sleep_for(delay);
        witness.killed = true;
        raise(SIGKILL);
    }).detach();
}

// A kill can fall between a save and its note in the witness.
bool hasLastSave(const Witness& witness) {
    const int coins = ZVApp::playerData()->getActualSoftCurrency();
    // With 40 noted, a kill just after 41 was saved leaves the note at 40, so 40 and 41 both pass,
    // while 39 or 42 is a loss.
    if (coins == witness.savedCoins || coins == witness.savedCoins + 1)
        return true;
    printLine("started with " + std::to_string(coins) + " coins after saving " + std::to_string(witness.savedCoins));
    return false;
}

bool playUntilKilled(const SessionOptions& options, Witness& witness, std::chrono::microseconds life, bool atStartup) {
    if (atStartup)
        dieAfter(life, witness);
    Session game(options);
    game.boot();
    if (!hasLastSave(witness)) {
        ++witness.losses;
        return false;
    }
    // Brings the note level with the disk again. Otherwise two kills in that gap, one run after
    // the other, would leave the coins two ahead and look like a loss.
    witness.savedCoins = ZVApp::playerData()->getActualSoftCurrency();
    if (!atStartup)
        dieAfter(life, witness);
    for (;; game.step()) {
        const int coins = ZVApp::playerData()->addSoftCurrency(1);
        if (ZVApp::playerData()->saveDataLocalAndRemoteAsync())
            witness.savedCoins = coins;
    }
}

bool play(int count, SessionOptions options) {
    // Mapped before any run starts, so that what the child processes write is seen here.
    void* shared = mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        return false;
    Witness& witness = *new (shared) Witness();
    const ScratchFolder folder;
    options.dataFolder = folder.path();
    options.profile = Profile::Middle;
    const auto boot = [&options](const std::function<bool()>& then) {
        return runInOwnProcess([&] {
            Session game(options);
            game.boot();
            return then();
        });
    };

    int failures = !boot([&witness] {
        witness.savedCoins = ZVApp::playerData()->getActualSoftCurrency();
        return ZVApp::playerData()->saveDataLocal();
    });
    std::mt19937_64 random(options.seed);
    for (int run = 0; run < count; ++run) {
        const std::chrono::microseconds life(random() % LONGEST_LIFE_MICROSECONDS);
        witness.killed = false;
        const int losses = witness.losses;
        runInOwnProcess([&] { return playUntilKilled(options, witness, life, run % STARTUP_SHARE == 0); });
        // The run's own answer is ignored, since a kill is the expected end. It fails if it ended
        // without its kill or found a loss, and counts once even if both hold.
        failures += !witness.killed || witness.losses != losses;
    }
    // No run follows the last one to check its save, so this boot does.
    failures += !boot([&witness] { return hasLastSave(witness); });
    printLine(std::to_string(count) + " kills, " + std::to_string(failures) + " failures");
    return failures == 0;
}

Subcommand::Action setUp(CLI::App& parser) {
    auto count = std::make_shared<int>(20);
    parser.add_option("--count", *count, "How often to kill the game")->check(CLI::PositiveNumber);
    return [count](const SessionOptions& options) { return play(*count, options); };
}

const Registered<Subcommand> kills({"kills", "Kill the game at random moments, and see that no save is lost", setUp});

} // namespace
} // namespace drive
