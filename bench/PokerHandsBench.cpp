#include "battle/table/PokerHandsLogic.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>

namespace {

/// Too many hands for the processor to learn their branches by heart.
constexpr std::size_t HAND_COUNT = 1 << 16;
constexpr int ORDINARY_CARDS = 52;

/// Should reach 25 million hands a second.
void HandEvaluation(benchmark::State& state) {
    std::vector<PokerCard> deck(2, PokerCard(PokerCard::JOKER_ID));
    for (int id = 1; id <= ORDINARY_CARDS; ++id) {
        deck.emplace_back(id);
    }
    std::mt19937 generator(1);
    std::vector<std::array<PokerCard, POKER_HAND_SIZE>> hands(HAND_COUNT);
    for (auto& hand : hands) {
        std::ranges::shuffle(deck, generator);
        std::copy_n(deck.begin(), hand.size(), hand.begin());
    }

    std::size_t next = 0;
    for ([[maybe_unused]] auto run : state) {
        benchmark::DoNotOptimize(PokerHandsLogic::getPokerHand(hands[next++ % HAND_COUNT]));
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(HandEvaluation);

} // namespace
