#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "compose/pool.h"

namespace compose {

// The letters of a grid being built, with which direction owns each cell, so
// that a word can be tried anywhere and refused when it would touch the grid
// other than by crossing it.
class Board {
  public:
    Board(int width, int height);

    bool inside(int x, int y) const { return x >= 1 && y >= 1 && x <= w_ && y <= h_; }
    char32_t at(int x, int y) const { return inside(x, y) ? letters_[index(x, y)] : 0; }

    // Crossings made by the word there, or -1 if it cannot go there cleanly.
    int fit(const std::u32string& word, int x, int y, bool across) const;
    void place(const std::u32string& word, int x, int y, bool across);

    int letter_count() const { return letter_count_; }
    // The filled cells holding that letter, in the order they were filled.
    const std::vector<std::pair<int, int>>& cells_with(char32_t letter) const {
        return by_letter_[slot(letter)];
    }
    int width() const { return w_; }
    int height() const { return h_; }

  private:
    int index(int x, int y) const { return (y - 1) * w_ + (x - 1); }
    // Pool words hold only а to я; anything else shares the last slot harmlessly.
    static std::size_t slot(char32_t c) {
        return (c >= U'а' && c <= U'я') ? static_cast<std::size_t>(c - U'а') : 32;
    }

    int w_;
    int h_;
    std::vector<char32_t> letters_;
    std::vector<std::uint8_t> owners_;
    int letter_count_ = 0;
    std::array<std::vector<std::pair<int, int>>, 33> by_letter_;
};

// The first letter of the word there that lands on a filled cell, or -1.
int first_crossing(const Board& board, const std::u32string& word, int x, int y, bool across);

// Whether the words form one piece, every word reaching every other through
// shared cells.
bool connected(const std::vector<PoolWord>& pool, const std::vector<PlacedPoolWord>& words);

}  // namespace compose
