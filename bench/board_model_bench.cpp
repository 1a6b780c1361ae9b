// The board model's moves on the largest board of the catalogue, without a
// screen: a tap, a letter, and the per-frame pass.
#include <benchmark/benchmark.h>

#include "game/board/model/board.h"
#include "game/catalogue/catalogue.h"

namespace {

// 1026 is one of the 13 x 13 boards, the largest in the catalogue.
game::Board largest_board() {
    game::Board b(*game::Catalogue().get_puzzle_definition(1026));
    b.select_first_word();
    b.pass();
    return b;
}

void BM_Model_Tap_1026(benchmark::State& state) {
    game::Board b = largest_board();
    state.counters["cells"] = static_cast<double>(b.cells().size());
    std::size_t i = 0;
    for (auto _ : state) {
        b.tap(i);
        i = (i + 1) % b.cells().size();
    }
}
BENCHMARK(BM_Model_Tap_1026);

void BM_Model_Letter_1026(benchmark::State& state) {
    game::Board b = largest_board();
    const std::size_t first = b.across_words().front().cells.front();
    for (auto _ : state) {
        b.select(first);
        // A wrong letter: the completeness checks, then the focus moves on.
        benchmark::DoNotOptimize(b.type_letter("ъ"));
    }
}
BENCHMARK(BM_Model_Letter_1026);

void BM_Model_Pass_1026(benchmark::State& state) {
    game::Board b = largest_board();
    for (auto _ : state)
        b.pass();
}
BENCHMARK(BM_Model_Pass_1026);

}  // namespace
