#pragma once

#include <vector>

#include "compose/compose_request.h"
#include "compose/grid_search.h"

namespace compose {

// The catalogue's measure: crossings make a grid solid, the theme's words
// come first, the commoner word wins where two fit alike, and a word-list
// grid must reach every edge of its square.
class CatalogueJudge : public GridJudge {
  public:
    CatalogueJudge(const std::vector<PoolWord>& pool, const ComposeRequest& request)
        : pool_(pool), r_(request) {}

    double value(const Attempt& a, const PlacedPoolWord& p, int crossings) const override;
    bool acceptable(const Attempt& a) const override;
    double score(const Attempt& a) const override;
    // The theme's longest words, which give the grid its frame.
    std::vector<int> openers(const std::vector<int>& usable) const override;

  private:
    const std::vector<PoolWord>& pool_;
    const ComposeRequest& r_;
};

}  // namespace compose
