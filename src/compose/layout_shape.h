#pragma once

#include <cstdint>
#include <vector>

#include "compose/seeded_random.h"

namespace compose {

// A run of letter cells that one word fills, from 0.
struct Slot {
    int x = 0;
    int y = 0;
    bool across = true;
    int length = 0;
};

// A pattern of letter cells in the box and the runs it forms.
class Shape {
  public:
    Shape(int w, int h) : w_(w), h_(h), cells_(static_cast<std::size_t>(w * h), 0) {}

    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < w_ && y < h_ && cells_[static_cast<std::size_t>(y * w_ + x)];
    }
    void flip(int x, int y) {
        auto k = static_cast<std::size_t>(y * w_ + x);
        cells_[k] = cells_[k] ? 0 : 1;
    }
    int width() const { return w_; }
    int height() const { return h_; }

    // Its runs of two letters or more, across runs first.
    std::vector<Slot> slots() const;

    // How far the shape is from a valid one with the wanted counts; 0 is valid.
    // capacity[n]: how many runs of n letters the pool can comfortably fill.
    // Called for every step of the search, so it counts in place.
    int cost(int across, int down, const std::vector<int>& capacity) const;

    // Cells in both an across and a down run.
    int shared_cells() const;

    // Separate pieces of letter cells.
    int components() const;

  private:
    int w_;
    int h_;
    std::vector<std::uint8_t> cells_;
};

// Simulated annealing on single-cell flips towards a clean shape in the box
// with exactly across + down runs; capacity[n] is how many runs of n letters
// the pool can comfortably fill. False if none was found.
bool find_shape(Shape& shape, int across, int down, const std::vector<int>& capacity,
                Random& random);

}  // namespace compose
