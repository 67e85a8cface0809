#include "audio/Output.h"
#include "desktop/Paths.h"
#include "engine/io/FileUtils.h"
#include "rurered/RURered.h"
#include "rurered/RUReredManager.h"
#include "system/Clock.h"

#include <benchmark/benchmark.h>
#include <ctime>
#include <thread>

namespace {

using namespace std::chrono_literals;
using rurered::RURered;

RUReredManager& startSound() {
    sys::Clock::followSystem();
    audio::Output::setMode(audio::Output::Mode::Silent);
    engine::FileUtils::getInstance()->setAssetRoot(desktop::paths::assetFolder());
    RUReredManager& sound = *RUReredManager::getInstance();
    sound.end();
    sound.loadSdtBlock(RUReredManager::GameSoundTable);
    return sound;
}

/// Aim: under 200 ms.
void SoundTableLoad(benchmark::State& state) {
    for (auto _ : state)
        state.counters["labels"] = startSound().getLabelNum();
    RURered::end();
}
BENCHMARK(SoundTableLoad)->UseRealTime()->Unit(benchmark::kMillisecond);

/// What a request costs the engine thread. One cycle's worth, so that none is turned away.
void SoundPlayCall(benchmark::State& state) {
    RUReredManager& sound = startSound();
    for (auto _ : state)
        benchmark::DoNotOptimize(sound.play("se_decide"));
    sound.end();
}
BENCHMARK(SoundPlayCall)->Iterations(100);

/// The whole process while music and eight effects play in real time. Aim: under 3% of one core.
void SoundMusicAndEightEffects(benchmark::State& state) {
    RUReredManager& sound = startSound();
    sound.playBGM(MusicLabel::Battle);
    std::pair<const char*, int> effects[] = {
        {"se_damage_coins", 0},   {"se_story_impact", 0}, {"se_magic_effects", 0},  {"se_chest_open", 0},
        {"se_damage_deal_03", 0}, {"se_story_light", 0},  {"se_monster_defeat", 0}, {"se_reward_coins", 0}};
    const std::clock_t processorStart = std::clock();
    const double start = sys::Clock::monotonicSeconds();
    for (auto _ : state) {
        for (auto& [name, handle] : effects) {
            if (!RURered::isPlaying(handle))
                handle = sound.play(name);
        }
        std::this_thread::sleep_for(16ms);
    }
    const double busy = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
    state.counters["percent_of_core"] = 100 * busy / (sys::Clock::monotonicSeconds() - start);
    sound.end();
}
BENCHMARK(SoundMusicAndEightEffects)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
