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

    // The filled cells holding one letter, in the order they were filled, as
    // (x, y) pairs: a list threaded through the cells, so that copying a
    // board (which a beam search does for every candidate) copies no more
    // than its arrays.
    class CellsWith {
      public:
        class iterator {
          public:
            iterator(const Board* board, int cell) : board_(board), cell_(cell) {}
            std::pair<int, int> operator*() const {
                return {cell_ % board_->stride_, cell_ / board_->stride_};
            }
            iterator& operator++() {
                cell_ = board_->next_[static_cast<std::size_t>(cell_)];
                return *this;
            }
            bool operator!=(const iterator& other) const { return cell_ != other.cell_; }

          private:
            const Board* board_;
            int cell_;
        };
        iterator begin() const { return {board_, first_}; }
        iterator end() const { return {board_, -1}; }

      private:
        friend class Board;
        CellsWith(const Board* board, int first) : board_(board), first_(first) {}
        const Board* board_;
        int first_;
    };
    CellsWith cells_with(char32_t letter) const { return {this, first_[slot(letter)]}; }

    int width() const { return w_; }
    int height() const { return h_; }

  private:
    // The cells are stored with a border of empty ones all round, so that the
    // neighbours fit() looks at need no bounds check.
    int index(int x, int y) const { return y * stride_ + x; }
    char32_t near(int x, int y) const { return letters_[static_cast<std::size_t>(index(x, y))]; }
    // Pool words hold only а to я; anything else shares the last slot harmlessly.
    static std::size_t slot(char32_t c) {
        return (c >= U'а' && c <= U'я') ? static_cast<std::size_t>(c - U'а') : 32;
    }

    int w_;
    int h_;
    int stride_;
    std::vector<char32_t> letters_;
    std::vector<std::uint8_t> owners_;
    int letter_count_ = 0;
    // Per letter, its first and last filled cell; next_[cell] the cell filled
    // after it with the same letter, -1 for none.
    std::array<std::int16_t, 33> first_;
    std::array<std::int16_t, 33> last_;
    std::vector<std::int16_t> next_;
};

// The first letter of the word there that lands on a filled cell, or -1.
int first_crossing(const Board& board, const std::u32string& word, int x, int y, bool across);

// Whether the words form one piece, every word reaching every other through
// shared cells.
bool connected(const std::vector<PoolWord>& pool, const std::vector<PlacedPoolWord>& words);

}  // namespace compose
