// The board's per-frame pass and a key press, on the largest boards.
#include <benchmark/benchmark.h>

#include <string>

#include "app/headless_game.h"
#include "game/board/crossword.h"

namespace {

// 13 x 13 with 28 words: two across words of six letters in each odd row and
// two down words of six in each odd column.
std::string lattice_28() {
    std::string across, down;
    for (int r = 1; r <= 13; r += 2) {
        for (int x : {1, 8}) {
            across += (across.empty() ? "" : ",") + std::string("[\"аааааа\",") +
                      std::to_string(x) + "," + std::to_string(r) + "]";
            down += (down.empty() ? "" : ",") + std::string("[\"аааааа\",") + std::to_string(r) +
                    "," + std::to_string(x) + "]";
        }
    }
    std::string clues = "\"c\"";
    for (int i = 1; i < 14; ++i)
        clues += ",\"c\"";
    return R"({"puzzle_number": 3030, "theme": "bench", "accross_words": [)" + across +
           R"(], "down_words": [)" + down +
           R"(], "auto_fill_size": [13, 13], "accross_clue_list": [)" + clues +
           R"(], "down_clue_list": [)" + clues +
           R"(], "zoom_steps": -2, "grid_position": [24, 96]})";
}

struct Board {
    explicit Board(int number, std::optional<game::Catalogue> cat = std::nullopt)
        : game({std::nullopt, {}, std::move(cat), {2026, 1, 1}, nullptr, false}) {
        game.start(number);
        game.frames(1);
    }
    game::Crossword& cw() { return *game.crossword(); }

    app::HeadlessGame game;
};

void pass(benchmark::State& state, Board& b) {
    if (!b.cw().puzzle()) {
        state.SkipWithError("no board");
        return;
    }
    state.counters["squares"] = static_cast<double>(b.cw().squares().size());
    for (auto _ : state)
        b.game.app.frame(engine::App::kFixedStep);
}

void BM_FramePass_LargestCatalogueBoard(benchmark::State& state) {
    // The 13 x 13 boards of Easy are the largest in the catalogue.
    Board b(1030);
    pass(state, b);
}
BENCHMARK(BM_FramePass_LargestCatalogueBoard);

void BM_FramePass_13x13With28Words(benchmark::State& state) {
    Board b(3030, game::Catalogue({{"hard/3030.json", lattice_28()}}));
    pass(state, b);
}
BENCHMARK(BM_FramePass_13x13With28Words);

void BM_KeyPressAndItsPass_13x13With28Words(benchmark::State& state) {
    Board b(3030, game::Catalogue({{"hard/3030.json", lattice_28()}}));
    auto& cw = b.cw();
    auto* first = static_cast<game::Square*>(cw.squares()[1]);
    for (auto _ : state) {
        first->select();
        cw._key_press("б");  // a wrong letter: the focus moves on
        b.game.app.frame(engine::App::kFixedStep);
    }
}
BENCHMARK(BM_KeyPressAndItsPass_13x13With28Words);

}  // namespace

BENCHMARK_MAIN();
