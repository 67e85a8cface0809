#include "SharedGame.h"

#include "data/PlayerData.h"
#include "data/ProgressData.h"
#include "drive/Arena.h"
#include "drive/BattleBot.h"
#include "drive/Gallery.h"
#include "drive/TowerVisit.h"
#include "engine/Engine.h"
#include "engine/Host.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "system/Work.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int ZONE = 6;
constexpr int MEASURED_FRAMES = 600;
constexpr int WARM_UP_BATTLES = 10;
constexpr int REPEATED_BATTLES = 200;
constexpr std::chrono::seconds LONGEST_LOAD(30);

double millisecondsFor(const std::function<void()>& job) {
    const auto began = std::chrono::steady_clock::now();
    job();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

/// Update, drawing and the renderer's own work, by the wall clock. What other threads load is no part of it.
double timeWholeFrame(drive::Session& game) {
    sys::Work::waitUntilIdle(LONGEST_LOAD);
    return millisecondsFor([&game] {
        game.step();
        engine::host::draw();
        glFinish();
    });
}

double residentMegabytes() {
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void startBattle(drive::Session& game) {
    drive::startBattle(game, {.monster = "boss_titan_forest"});
}

/// Asks for the screen and returns before it has come in, except for a battle, which is there on return.
void askFor(drive::Session& game, ZVLayerType type) {
    if (type == ZVLayerType::Battle) {
        startBattle(game);
        return;
    }
    ZVApp::playerData()->setCurrentZone(type == ZVLayerType::ZoneMap ? ZONE : ProgressData::NO_ZONE);
    ZVApp::layerManager()->pushLayer(type, false, false, ZVLayerType::None);
}

/// The longest stall on the way to a screen, and then its frames while it is left alone.
void screenFrames(benchmark::State& state, ZVLayerType type) {
    drive::Session& game = sharedGame();
    game.untilScreenSettles();
    drive::showScreen(game, type == ZVLayerType::WorldMap ? ZVLayerType::Shop : ZVLayerType::WorldMap);
    if (type == ZVLayerType::Tower) {
        drive::prepareTower(game, "forest");
    }
    timeWholeFrame(game);

    const LayerManager* screens = ZVApp::layerManager();
    const engine::Texture::Work before = engine::Texture::work();
    double stall = millisecondsFor([&] { askFor(game, type); });
    for (int frame = 0; frame < MEASURED_FRAMES; ++frame) {
        stall = std::max(stall, timeWholeFrame(game));
        if (screens->isTopLayer(type) && screens->canTransition()) {
            break;
        }
    }
    if (!screens->isTopLayer(type)) {
        state.SkipWithError("the screen did not come in");
        return;
    }
    const engine::Texture::Work& after = engine::Texture::work();
    // Pictures that the engine thread decoded, or waited for, while the screen came in: both should stay at 0.
    state.counters["change_decodes"] = after.decoded - before.decoded;
    state.counters["change_waits"] = after.awaited - before.awaited;

    std::vector<double> frames;
    for ([[maybe_unused]] auto iteration : state) {
        frames.push_back(timeWholeFrame(game));
    }
    std::ranges::sort(frames);
    state.counters["change_stall_ms"] = stall;
    state.counters["frame_p99_ms"] = frames[frames.size() * 99 / 100];
    if (type == ZVLayerType::Battle) {
        drive::BattleBot(game).fight();
    }
}

void byFrames(benchmark::internal::Benchmark* run) {
    run->Iterations(MEASURED_FRAMES)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(screenFrames, zone, ZVLayerType::ZoneMap)->Apply(byFrames);
BENCHMARK_CAPTURE(screenFrames, shop, ZVLayerType::Shop)->Apply(byFrames);
BENCHMARK_CAPTURE(screenFrames, battle, ZVLayerType::Battle)->Apply(byFrames);
BENCHMARK_CAPTURE(screenFrames, tower, ZVLayerType::Tower)->Apply(byFrames);
BENCHMARK_CAPTURE(screenFrames, world, ZVLayerType::WorldMap)->Apply(byFrames);

/// Run it by itself: memory that earlier benchmarks have freed would hide growth.
void battleMemory(benchmark::State& state) {
    drive::Session& game = sharedGame();
    const auto fight = [&game] {
        game.untilScreenSettles();
        startBattle(game);
        timeWholeFrame(game);
        drive::BattleBot(game).fight();
    };
    for (int battle = 0; battle < WARM_UP_BATTLES; ++battle) {
        fight();
    }
    const double before = residentMegabytes();
    for ([[maybe_unused]] auto iteration : state) {
        fight();
    }
    const double after = residentMegabytes();
    state.counters["resident_mb"] = after;
    state.counters["growth_percent"] = 100 * (after - before) / before;
}
BENCHMARK(battleMemory)->Iterations(REPEATED_BATTLES)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Runs the driver with these arguments in a process of its own. False when it fails; `usage` gets what it used.
bool driveInNewProcess(std::vector<std::string> arguments, rusage* usage = nullptr) {
    std::string driver = std::filesystem::read_symlink("/proc/self/exe").replace_filename("zavrelik-drive");
    std::vector<char*> argv = {driver.data()};
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    rusage unused{};
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, driver.c_str(), nullptr, nullptr, argv.data(), environ) == 0 &&
           wait4(child, &status, 0, usage ? usage : &unused) == child && status == 0;
}

bool playInNewProcess(const std::string& script) {
    return driveInNewProcess({"script", script});
}

/// The whole life of a process that starts a new install, draws the landing page and has a button take a touch.
/// The clock is stepped, so fades count for their work and not for their length.
void startToLandingPage(benchmark::State& state) {
    const drive::ScratchFolder folder;
    const std::string script = folder.path() + "/start.drive";
    std::ofstream(script) << "shot " << folder.path() << "/landing.png\ntap Sign In\n";
    for ([[maybe_unused]] auto iteration : state) {
        if (!playInNewProcess(script)) {
            state.SkipWithError("zavrelik-drive did not get to the landing page");
            break;
        }
    }
}
BENCHMARK(startToLandingPage)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A new guest from the landing page to the ending, by touches, in a process of its own: its peak resident memory.
void campaignMemory(benchmark::State& state) {
    rusage usage{};
    for ([[maybe_unused]] auto iteration : state) {
        if (!driveInNewProcess({"campaign"}, &usage)) {
            state.SkipWithError("the campaign did not reach its end");
            return;
        }
    }
    // In units of 1,024 bytes; megabytes here are of a million bytes, as in `residentMegabytes`.
    constexpr double BYTES_PER_UNIT = 1024;
    state.counters["peak_mb"] = static_cast<double>(usage.ru_maxrss) * BYTES_PER_UNIT / 1e6;
}
BENCHMARK(campaignMemory)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
