#pragma once

#include <algorithm>
#include <vector>

#include "compose/board.h"
#include "compose/pool.h"

// The pieces a grid search passes around, and the judge it asks about every
// placement and every grid, so that the catalogue's grids and a learner's
// practice grids are searched alike and judged each by their own measure.
namespace compose {

// The box the letters of a grid take so far.
struct Extent {
    int min_x = 1000, min_y = 1000, max_x = 0, max_y = 0;
    void add(const PlacedPoolWord& p, int len) {
        min_x = std::min(min_x, p.x);
        min_y = std::min(min_y, p.y);
        max_x = std::max(max_x, p.x + (p.across ? len - 1 : 0));
        max_y = std::max(max_y, p.y + (p.across ? 0 : len - 1));
    }
};

// A grid's words in the order they were placed, and its tallies.
struct Attempt {
    std::vector<PlacedPoolWord> placed;
    int across = 0;
    int down = 0;
    int crossings = 0;
    int preferred = 0;
    int rank_sum = 0;
    int letters = 0;
    Extent extent;
};

// A grid while it grows: its letters, its words, which pool words it used,
// and the score of the placements that made it.
struct GridState {
    Board board;
    Attempt attempt;
    std::vector<bool> used;
    double score = 0;
};

class GridJudge {
  public:
    virtual ~GridJudge() = default;
    // How much placing p on the grid a helps, before the search's noise.
    virtual double value(const Attempt& a, const PlacedPoolWord& p, int crossings) const = 0;
    // Whether a finished grid meets the request.
    virtual bool acceptable(const Attempt& a) const = 0;
    // How good a grid that meets the request is.
    virtual double score(const Attempt& a) const = 0;
    // How good any grid is, meeting the request first of all: which grid of
    // an attempt is polished, and whether polishing improved it.
    virtual double rank(const Attempt& a) const {
        return (acceptable(a) ? 1e6 : 0.0) + 1000.0 * static_cast<double>(a.placed.size()) +
               score(a);
    }
    // How much the beam favours a grid by the words that could still go on
    // it; counting them is most of a step's cost, and where nearly every word
    // always fits somewhere (an open sheet) they tell the grids apart little.
    virtual double room_weight() const { return 2.0; }
    // The words a grid may start with, from the usable ones (in pool order).
    virtual std::vector<int> openers(const std::vector<int>& usable) const = 0;
};

}  // namespace compose
