// Composing a learner's practice crossword (8 to 14 words, 7 x 7 to 9 x 9)
// from pools of the sizes the schedule gives, with the game's own request.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/practice_pools.h"
#include "compose/free_composer.h"
#include "compose/practice_composer.h"

namespace {

void BM_ComposePractice(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    // A few pools of each size, so that one lucky or awkward list does not
    // decide the figure.
    std::vector<std::vector<compose::PracticeWord>> pools;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        pools.push_back(bench::practice_pool(size, seed));
    }
    compose::PracticeRequest request;
    double words = 0;
    double met = 0;
    double attempts = 0;
    std::size_t n = 0;
    for (auto _ : state) {
        const auto& pool = pools[n % pools.size()];
        request.seed = static_cast<std::uint32_t>(n + 1);
        compose::PracticeGrid grid = compose::compose_practice(pool, request);
        benchmark::DoNotOptimize(grid);
        words += static_cast<double>(grid.words.size());
        met += grid.meets_request ? 1 : 0;
        attempts += grid.attempts_run;
        ++n;
    }
    state.counters["words"] = words / static_cast<double>(n);
    state.counters["met"] = met / static_cast<double>(n);
    state.counters["attempts"] = attempts / static_cast<double>(n);
}
BENCHMARK(BM_ComposePractice)
    ->ArgName("pool")
    ->Arg(14)
    ->Arg(30)
    ->Arg(60)
    ->Arg(120)
    ->Unit(benchmark::kMillisecond);

// Every word of a list on an open sheet, for the 20 lists of 10 to 20 words
// that bench/web/compose_bench.mjs lays out beside a peer: the native figure
// beside that one's WebAssembly.
void BM_ComposeFree(benchmark::State& state) {
    std::vector<std::vector<compose::PracticeWord>> lists;
    for (int i = 0; i < 20; ++i) {
        const auto size = static_cast<std::size_t>(10 + std::lround(i * 10.0 / 19));
        lists.push_back(bench::practice_pool(size, static_cast<std::uint32_t>(1000 + i)));
    }
    double placed = 0;
    double asked = 0;
    std::size_t n = 0;
    for (auto _ : state) {
        const std::size_t i = n % lists.size();
        compose::FreeRequest request;
        request.seed = static_cast<std::uint32_t>(i + 1);
        compose::FreeGrid grid = compose::compose_free(lists[i], request);
        benchmark::DoNotOptimize(grid);
        placed += static_cast<double>(grid.words.size());
        asked += static_cast<double>(lists[i].size());
        ++n;
    }
    state.counters["placed"] = placed / asked;
}
BENCHMARK(BM_ComposeFree)->Unit(benchmark::kMillisecond);

}  // namespace
