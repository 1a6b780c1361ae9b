#pragma once

#include <map>
#include <vector>

#include "compose/layout_shape.h"
#include "compose/pool.h"
#include "compose/seeded_random.h"

namespace compose {

// A backtracking fill of a shape's runs with pool words, the run with the
// fewest words left first, within a budget of search steps.
class Filler {
  public:
    Filler(const std::vector<PoolWord>& pool, std::vector<Slot> slots, int w, int h, int budget,
           Random& random);

    bool run() { return fill(0); }
    const std::vector<int>& chosen() const { return chosen_; }
    const std::vector<Slot>& slots() const { return slots_; }

  private:
    std::size_t cell(const Slot& s, int k) const;
    // Whether the word agrees with the letters already in the run.
    bool fits(const Slot& s, int word) const;
    // Unused words that fit the run, counted up to limit.
    int candidates(const Slot& s, int limit) const;
    bool fill(int filled);

    const std::vector<PoolWord>& pool_;
    std::vector<Slot> slots_;
    int w_;
    int budget_;
    std::vector<char32_t> letters_;
    std::vector<int> chosen_;
    std::vector<bool> used_;
    std::map<std::size_t, std::vector<int>> by_length_;
};

}  // namespace compose
