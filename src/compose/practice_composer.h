#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// A learner's practice crossword, made on the device from the words they
// should meet again: the most pressing first, then new ones.
namespace compose {

struct PracticeWord {
    std::string answer;  // lowercase Cyrillic in UTF-8; ё counts as е
    std::string clue;
};

struct PracticeRequest {
    int min_words = 8;
    int max_words = 14;
    int min_size = 7;  // the grid is square, from min_size to max_size cells a side
    int max_size = 9;
    // The first words of the pool that come before every other (the due
    // words): among the first 16 of them, a grid that holds an earlier one
    // beats any grid that does not, whatever else it holds; past 16 each
    // counts alike, still above any other word. The rest of the pool counts
    // more the earlier it stands.
    int top_words = 8;
    // Only the first words of the pool that fit are tried: the search's time
    // grows with the words it tries, and a long tail of new words adds little.
    int candidates = 32;
    std::uint32_t seed = 1;
    // The search is anytime: when the budget runs out it hands back the best
    // grid so far. Within the budget it runs `attempts` independent searches,
    // each from its own seed, so a search that finishes them all gives the
    // same grid for the same pool and seed on any machine.
    std::chrono::milliseconds budget{100};
    int attempts = 9;
    int beam_width = 12;
    int polish_steps = 6;
};

struct PracticePlacement {
    int word = 0;  // index into the pool
    int x = 0;     // first letter, columns and rows from 1
    int y = 0;
    bool across = true;
    friend bool operator==(const PracticePlacement&, const PracticePlacement&) = default;
};

struct PracticeGrid {
    // size x size cells, the words reaching all four edges. 0 when no two
    // words of the pool could cross.
    int size = 0;
    // Across words then down words, each in reading order (the board's word
    // numbers). Every word crosses another, the words form one piece, and no
    // letter touches another except where two words cross.
    std::vector<PracticePlacement> words;
    // Whether it holds min_words to max_words words and fills its square; when
    // the budget ran out first, or the pool is too small or too long-worded,
    // it is the fullest grid that was found, which may not.
    bool meets_request = false;
    int attempts_run = 0;
};

PracticeGrid compose_practice(const std::vector<PracticeWord>& pool,
                              const PracticeRequest& request);

}  // namespace compose
