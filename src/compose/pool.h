#pragma once

#include <string>
#include <vector>

// What every search of the composer works on: a pool of words, and the words
// of the grid it chose, as positions in an area counted from 1.
namespace compose {

struct PoolWord {
    std::u32string letters;
    bool preferred = true;  // on the puzzle's theme; others only fill gaps
    int rank = 0;           // CEFR level, A1 = 0: where two words fit, the commoner wins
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

// Across words first, then down words, each in reading order: the order the
// board numbers them in.
void sort_in_reading_order(std::vector<PlacedPoolWord>& words);

}  // namespace compose
