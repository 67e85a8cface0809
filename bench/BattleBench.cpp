/*
 * Times the battle code in three ways: a single decision of the computer opponent on a prepared
 * board, the frames of one drawn battle, and whole battles without drawing. All of them rest on
 * sharedGame(), and the last two let a bot fight the same boss. Frames are measured in processor
 * time of the calling thread, whole battles in real time.
 */
#include "SharedGame.h"

#include "battle/BattleManager.h"
#include "battle/ai/Skynet.h"
#include "battle/combatant/CharacterData.h"
#include "drive/Arena.h"
#include "drive/BattleBot.h"
#include "engine/Engine.h"
#include "engine/Host.h"
#include "system/Clock.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

using namespace engine;

namespace {

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Needs at least one value. Of 200 values it takes index 198, the second largest.
double percentile99(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() * 99 / 100];
}

void startBossBattle(drive::Session& game) {
    game.untilScreenSettles();
    drive::Match match;
    match.monster = "boss_titan_forest";
    match.spells = {"Berserk", "Guard", "Miracle"};
    drive::startBattle(game, match);
}

/// The most work there is: three swap spells, each tried with every card of the board, and jokers to make every play
/// count.
void OpponentDecision(benchmark::State& state) {
    sharedGame();
    CharacterData monster(drive::contentPath("characters", "boss_titan_forest"));
    CharacterData victim(drive::contentPath("characters", "boss_nightmare_chaos"));
    victim.resetHealth();
    for (const SpellMode slot : SPELL_MODES) {
        monster.setActiveSpellForMode(Spell::newSpellFromPath(drive::contentPath("spells", "Swap")), slot);
    }
    std::array<PokerCard, AI_BOARD_CELLS> board;
    const auto fill = [&board](const auto& cells) {
        for (const int cell : cells) {
            // Cell 0 gets id 1 and cell 3 gets id 7, so no two cells share a card.
            board[cell] = PokerCard(2 * cell + 1);
        }
    };
    for (const PokerLine line : POKER_LINES) {
        fill(cellsOf(line).center);
        // With an argument of 2, the lines numbered 0 and 1 also get their ends; the others have
        // only their centre filled.
        if (static_cast<int>(line) < state.range(0)) {
            fill(cellsOf(line).ends);
        }
    }
    const PokerCard joker(PokerCard::JOKER_ID);
    const std::array hand = {joker, joker, joker, PokerCard(CardSuit::Spades, CardValue::King)};

    const auto opponent = Skynet::online(Source::Player2, &monster, Source::Player1, &victim);
    for ([[maybe_unused]] auto iteration : state) {
        // The same position is set before every decision, so that each iteration starts alike. Its
        // cost is part of the measured time.
        opponent->remember(board, hand, hand, {}, {}, 1, {});
        benchmark::DoNotOptimize(opponent->exterminate());
    }
}
BENCHMARK(OpponentDecision)->ArgName("closed_lines")->Arg(0)->Arg(2)->Arg(7)->Unit(benchmark::kMillisecond);

/// The engine thread's time for each frame of a whole battle. With a software renderer it includes that one's vertex
/// work.
void BattleFrames(benchmark::State& state) {
    drive::Session& game = sharedGame();
    std::vector<double> updates;
    std::vector<double> frames;
    int drawCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        startBossBattle(game);
        drive::Tactics tactics;
        std::optional<double> stepBegan;
        auto lastFrame = sys::Clock::monotonic();
        tactics.watcher = [&] {
            // The engine's step ran between the end of the previous call and this point. The first
            // call has no such start and gives no sample.
            const double stepEnded = threadMilliseconds();
            host::draw();
            const double drawn = threadMilliseconds();
            // While the bot makes a move, frames go by unwatched.
            const auto gap = sys::Clock::monotonic() - std::exchange(lastFrame, sys::Clock::monotonic());
            // A longer gap means that several frames passed since the last call, and their work
            // would count as one frame.
            if (stepBegan && gap < std::chrono::milliseconds(20)) {
                updates.push_back(stepEnded - *stepBegan);
                frames.push_back(drawn - *stepBegan);
            }
            drawCalls = std::max(drawCalls, Director::getInstance()->getRenderer()->getDrawCalls());
            // Waits for the drawing to finish before the next start is taken, so that it does not
            // run into the next step's time.
            glFinish();
            stepBegan = threadMilliseconds();
        };
        drive::BattleBot(game, tactics).fight();
    }
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["update_p99_ms"] = percentile99(updates);
    state.counters["frame_p99_ms"] = percentile99(frames);
    state.counters["most_draw_calls"] = drawCalls;
}
BENCHMARK(BattleFrames)->Iterations(1)->Unit(benchmark::kSecond);

void BattleWithoutDrawing(benchmark::State& state) {
    drive::Session& game = sharedGame();
    const auto began = sys::Clock::monotonic();
    for ([[maybe_unused]] auto iteration : state) {
        startBossBattle(game);
        drive::BattleBot(game).fight();
    }
    const std::chrono::duration<double> played = sys::Clock::monotonic() - began;
    // The rate divides the seconds that sys::Clock advanced by the real time measured: 600 seconds
    // in 5 real ones give 120.
    state.counters["game_seconds"] = benchmark::Counter(played.count(), benchmark::Counter::kIsRate);
}
BENCHMARK(BattleWithoutDrawing)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
