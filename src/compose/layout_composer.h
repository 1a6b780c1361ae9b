#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "compose/pool.h"

namespace compose {

struct LayoutRequest {
    int width = 0;  // the largest box the layout may take
    int height = 0;
    int across = 0;  // exact counts
    int down = 0;
    int attempts = 200;        // shapes tried, each then filled with words
    int fill_budget = 200000;  // search steps allowed for filling one shape
    std::uint32_t seed = 1;
    // Letter cells (x, y from 0) of a shape to keep, to refill an existing
    // layout with other words; empty searches for a new shape.
    std::vector<std::pair<int, int>> cells;
};

// Dense grids with exact word counts (the prebuilt layouts) are built shape
// first: a local search finds a clean pattern of letter cells with exactly the
// wanted number of across and down runs, then a backtracking fill puts pool
// words into its runs. Growing such grids word by word rarely hits the counts.
Composition compose_layout(const std::vector<PoolWord>& pool, const LayoutRequest& request);

}  // namespace compose
