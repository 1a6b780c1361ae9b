#pragma once

#include <optional>
#include <vector>

#include "compose/compose_request.h"
#include "compose/deadline.h"
#include "compose/grid_search.h"
#include "compose/seeded_random.h"

namespace compose {

// A beam search: keep the few most promising grids at each step and try
// every clean placement on each, so that grids grow dense instead of stopping
// at the first dead end a greedy builder would hit. The judge says what
// promising means; the deadline, when it passes, ends the search with the
// grids it has.
class BeamSearch {
  public:
    BeamSearch(const std::vector<PoolWord>& pool, const ComposeRequest& request,
               const GridJudge& judge, Deadline deadline = {});

    // One attempt: a grid opened at random, grown with the request's beam,
    // then its fullest grid polished. Every grid it finished, the polished last.
    std::vector<Attempt> build(Random& random) const;

    // Every grid that met the request on the way, and every dead end.
    std::vector<Attempt> grow(GridState start, int width, Random& random) const;

    // The grid of these words placed in this order, if it is still clean and
    // connected (after some words were taken out of it).
    std::optional<GridState> rebuild(const std::vector<PlacedPoolWord>& words) const;

    const GridJudge& judge() const { return judge_; }
    const Deadline& deadline() const { return deadline_; }

  private:
    struct Move {
        int state = 0;
        PlacedPoolWord placement;
        int crossings = 0;
        double score = 0;
    };

    GridState empty() const;
    // Starts a grid with one of the judge's openers somewhere in the area.
    bool open(GridState& s, Random& random) const;
    bool wants(bool across, const Attempt& a) const;
    void collect_moves(const GridState& s, int index, Random& random, std::vector<Move>& out) const;
    // How many unused words could still go somewhere.
    int open_words(const GridState& s) const;
    bool placeable(const GridState& s, int word) const;
    void commit(GridState& s, const PlacedPoolWord& p, int crossings) const;

    const std::vector<PoolWord>& pool_;
    const ComposeRequest& r_;
    const GridJudge& judge_;
    Deadline deadline_;
    std::vector<int> usable_;
};

}  // namespace compose
