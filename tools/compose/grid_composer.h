#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tools {

struct PoolWord {
    std::u32string letters;
    bool preferred = true;  // on the puzzle's theme; others only fill gaps
    int rank = 0;           // CEFR level, A1 = 0: where two words fit, the commoner wins
};

struct ComposeRequest {
    int width = 0;
    int height = 0;
    int min_words = 6;
    int max_words = 28;
    // Exact counts, for prebuilt layouts; 0 leaves the direction free.
    int across = 0;
    int down = 0;
    // Word-list grids must reach every edge of their square; a layout is as
    // large as its words happen to be.
    bool fill_area = true;
    int min_letters = 0;
    int max_letters = 1000;
    // Grids kept at each step of a search: wider finds denser grids, at a cost
    // in proportion.
    int beam_width = 40;
    // Times the fullest grid of each attempt loses a few words and regrows.
    int polish_steps = 30;
    int attempts = 12;  // independent beam searches, each from its own opening word
    std::uint32_t seed = 1;
};

struct PlacedPoolWord {
    int word = 0;  // index into the pool
    int x = 0;     // first letter, from 1
    int y = 0;
    bool across = true;
};

struct Composition {
    bool found = false;
    int most_words = 0;  // of any grid built, met the request or not: a hint when none did
    std::vector<PlacedPoolWord> words;  // across words then down words, each in reading order
    int width = 0;
    int height = 0;
    int attempts_used = 0;
};

// Builds many grids at random, each by placing words where they cross what is
// already there without touching it elsewhere, and keeps the best one that
// meets the request. The same pool, request and seed give the same grid.
Composition compose_grid(const std::vector<PoolWord>& pool, const ComposeRequest& request);

}  // namespace tools

namespace tools {

// The open lattice of puzzle 1001: full-length words across in rows 1, 3, 5...
// and down in the same columns, crossing at every odd cell. Searched exhaustively
// (it is too constrained for the random builder); the seed picks among solutions.
Composition compose_lattice(const std::vector<PoolWord>& pool, int size, std::uint32_t seed);

}  // namespace tools
