/*
 * Measures the cost of a frame while a held finger drags a map up and down. Both benchmarks share
 * one game session and one routine, which brings up the wanted screen and then, for each
 * iteration, moves the finger, steps the game and batches the scene into an off-screen texture.
 */
#include "SharedGame.h"

#include "data/PlayerData.h"
#include "data/ProgressData.h"
#include "drive/Gallery.h"
#include "engine/Engine.h"
#include "engine/Host.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr Vec2 FINGER_START{630, 480};
constexpr float FINGER_SPEED = 20;
constexpr int FRAMES_EACH_WAY = 300;
constexpr int ZONE = 5;

/// One frame's update and batching while a finger drags a map from end to end.
void scroll(benchmark::State& state, ZVLayerType type) {
    drive::Session& game = sharedGame();
    game.untilScreenSettles();
    ZVApp::playerData()->setCurrentZone(type == ZVLayerType::ZoneMap ? ZONE : ProgressData::NO_ZONE);
    drive::showScreen(game, type);
    game.wait(1);
    const Size screen = ZVApp::screenSize();
    const Handle<RenderTexture> canvas = RenderTexture::create(screen.width, screen.height);

    Vec2 finger = FINGER_START;
    game.press(finger);
    int frame = 0;
    for (auto _ : state) {
        // Frames 0 to 299 add 20 and frames 300 to 599 take it off again, so the finger travels
        // 6000 units out and comes back.
        finger.y += (frame++ / FRAMES_EACH_WAY) % 2 == 0 ? FINGER_SPEED : -FINGER_SPEED;
        host::touch(TouchPhase::Moved, finger);
        host::step(1.0f / drive::Session::FRAMES_PER_SECOND);
        canvas->begin();
        ZVApp::layerManager()->getScene()->visitAlone();
        // The clock stands still while the canvas ends, to keep that cost out of the result.
        state.PauseTiming();
        canvas->end();
        state.ResumeTiming();
    }
    game.release();
}

/// Sections load and unload on the way.
void worldMapScroll(benchmark::State& state) {
    scroll(state, ZVLayerType::WorldMap);
}

void zoneScroll(benchmark::State& state) {
    scroll(state, ZVLayerType::ZoneMap);
}

// 1200 iterations make two full round trips, so a run ends where it began.
BENCHMARK(zoneScroll)->Iterations(4 * FRAMES_EACH_WAY)->Unit(benchmark::kMillisecond);
BENCHMARK(worldMapScroll)->Iterations(4 * FRAMES_EACH_WAY)->Unit(benchmark::kMillisecond);

} // namespace
