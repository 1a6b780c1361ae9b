#pragma once

#include <cstdint>

namespace compose {

// What a word-list grid must be, and how hard to search for it.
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

}  // namespace compose
