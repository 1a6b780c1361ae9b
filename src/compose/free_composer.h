#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "compose/practice_composer.h"

// A crossword of a list of words on a sheet with no edge: the grid grows as
// far as its words need, to hold all of them in as small a box as it can.
// The game's boards keep their own limits; this is for laying out a list
// where every word matters more than the board's size (and for measuring
// the composer beside layout generators that work that way).
namespace compose {

struct FreeRequest {
    std::uint32_t seed = 1;
    // Anytime, as compose_practice: `attempts` independent searches, each
    // from its own seed, or as many as the budget allows, then the best grid.
    std::chrono::milliseconds budget{100};
    int attempts = 4;
    int beam_width = 12;
    int polish_steps = 4;
    // How much the beam favours grids with room for more words: on an open
    // sheet nearly every word fits somewhere, so counting them costs more
    // than it tells (0 counts none).
    double room_weight = 0;
};

struct FreeGrid {
    // The box of the letters, words counted from 1 at its top left corner.
    int width = 0;
    int height = 0;
    // Across words then down words, each in reading order. Every word crosses
    // another, the words form one piece, and no letter touches another except
    // where two words cross. Empty when no two words of the pool could cross.
    std::vector<PracticePlacement> words;
    int attempts_run = 0;
};

FreeGrid compose_free(const std::vector<PracticeWord>& pool, const FreeRequest& request);

}  // namespace compose
