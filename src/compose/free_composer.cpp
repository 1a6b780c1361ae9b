/*
 * Lays out a word list on a sheet much larger than the grid is expected to need, then crops the
 * result to its letters. compose_free() runs seeded attempts until their number or the time budget
 * is used up. Each one puts a long word in the middle, grows it through BeamSearch and polishes
 * the best grid, with FreeJudge steering growth and ranking results. The winner goes through
 * grid_of(), which turns sheet coordinates and pool indices into those of the caller.
 */
#include "compose/free_composer.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "compose/beam_search.h"
#include "compose/grid_composer.h"
#include "compose/polish.h"
#include "compose/practice_pool.h"

namespace compose {
namespace {

// What placing a word adds in the beam: crossings, less the cells the box
// grows by, and a little for length, so that the long words, which are the
// hardest to fit late, go in early.
constexpr double kCrossingWeight = 2.0;
// Charged per cell of the bounding box, empty ones included, so a word that stays within the box
// costs nothing here.
constexpr double kGrowthWeight = 0.5;
constexpr double kLengthWeight = 1.5;
// A grid's worth: every word it holds before any density.
constexpr double kWordRank = 1000.0;
// Density is at most 1, so it adds at most 100 and cannot make up for a word: 10 words at 0.3 rank
// 10030, 9 words at 0.6 only 9060.
constexpr double kDensityRank = 100.0;
// The sheet's margin around the longest word on every side: a compact grid
// of a few dozen words stays far inside it.
constexpr int kMargin = 12;
// At this size a board has 122 * 122 = 14884 cells, within the 16-bit cell indices of Board, and
// coordinates stay below the 256 that the beam's grid keys rely on.
constexpr int kLargestSheet = 120;

// Both ends are inclusive, hence the + 1. An extent whose maximum lies below its minimum holds no
// words and has area 0.
int area(const Extent& e) {
    return e.max_x < e.min_x ? 0 : (e.max_x - e.min_x + 1) * (e.max_y - e.min_y + 1);
}

// Favours compact grids that hold the whole pool. It keeps a reference to the pool, which must
// outlive it.
class FreeJudge : public GridJudge {
  public:
    FreeJudge(const std::vector<PoolWord>& pool, double room) : pool_(pool), room_(room) {}

    double value(const Attempt& a, const PlacedPoolWord& p, int crossings) const override {
        int len = static_cast<int>(pool_[p.word].letters.size());
        Extent e = a.extent;
        e.add(p, len);
        // A 5-letter down word crossing a lone 6-letter across word stretches the box from 6 to 30
        // cells: 2 * 1 - 0.5 * 24 + 1.5 * 5 = -2.5.
        return kCrossingWeight * crossings - kGrowthWeight * (area(e) - area(a.extent)) +
               kLengthWeight * len;
    }

    // Only a grid with every pool word counts as finished, so grow() returns smaller ones just
    // when time runs out or no grid has a move left.
    bool acceptable(const Attempt& a) const override { return a.placed.size() == pool_.size(); }

    double score(const Attempt& a) const override {
        int cells = area(a.extent);
        // Share of the box that is filled; the test for 0 keeps an empty grid from dividing by
        // zero.
        return cells == 0 ? 0.0 : static_cast<double>(a.letters) / cells;
    }

    double rank(const Attempt& a) const override {
        return kWordRank * static_cast<double>(a.placed.size()) + kDensityRank * score(a);
    }

    double room_weight() const override { return room_; }

    // The longest words: the rest cross them.
    std::vector<int> openers(const std::vector<int>& usable) const override {
        std::vector<int> out = usable;
        std::stable_sort(out.begin(), out.end(), [&](int l, int r) {
            return pool_[l].letters.size() > pool_[r].letters.size();
        });
        // Three candidates give the attempts different starts. Ties in length keep pool order,
        // because the sort is stable.
        if (out.size() > 3) out.erase(out.begin() + 3, out.end());
        return out;
    }

  private:
    const std::vector<PoolWord>& pool_;
    double room_;
};

// One attempt: an opener in the middle of the sheet, grown with the beam,
// its best grid polished.
std::optional<Attempt> attempt(const BeamSearch& search, const FreeJudge& judge,
                               const std::vector<PoolWord>& pool, int sheet,
                               const FreeRequest& request, Random& random) {
    // Offers the judge the whole pool. It is not empty here, since compose_free() returns early on
    // an empty one, so there is an opener to draw.
    std::vector<int> all(pool.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = static_cast<int>(i);
    }
    const std::vector<int> openers = judge.openers(all);
    const int w = openers[static_cast<std::size_t>(random.below(static_cast<int>(openers.size())))];
    const bool across = random.below(2) == 0;
    const int len = static_cast<int>(pool[static_cast<std::size_t>(w)].letters.size());
    const int middle = sheet / 2;
    // With a longest word of 9 the sheet is 33 and the middle 16; a 9-letter across opener then
    // starts at 16 - 4 = 12 and ends at 20, leaving 11 free columns before it and 13 after.
    PlacedPoolWord first{w, across ? middle - len / 2 : middle, across ? middle : middle - len / 2,
                         across};
    // Going through rebuild() yields a complete GridState, with board, used flags and counts in
    // step, as grow() expects.
    std::optional<GridState> start = search.rebuild({first});
    if (!start) {
        return std::nullopt;
    }
    std::optional<Attempt> best;
    for (Attempt& a : search.grow(std::move(*start), request.beam_width, random)) {
        if (!best || judge.rank(a) > judge.rank(*best)) {
            best = std::move(a);
        }
    }
    if (best && request.polish_steps > 0) {
        best = polish(search, std::move(*best), request.polish_steps, random);
    }
    return best;
}

FreeGrid grid_of(const Attempt& a, const SearchPool& pool) {
    FreeGrid grid;
    // A lone word crosses nothing, so it is reported as an empty grid.
    if (a.placed.size() < 2) {
        return grid;
    }
    // Shifts the box to start at 1: with min_x = 12 and max_x = 20, dx is 11, so the first column
    // becomes 1 and the width 9.
    const int dx = a.extent.min_x - 1;
    const int dy = a.extent.min_y - 1;
    std::vector<PlacedPoolWord> words = a.placed;
    sort_in_reading_order(words);
    for (const PlacedPoolWord& p : words) {
        // Placements index the search pool; original leads back to the caller's word.
        grid.words.push_back(
            {pool.original[static_cast<std::size_t>(p.word)], p.x - dx, p.y - dy, p.across});
    }
    grid.width = a.extent.max_x - dx;
    grid.height = a.extent.max_y - dy;
    return grid;
}

}  // namespace

FreeGrid compose_free(const std::vector<PracticeWord>& pool, const FreeRequest& request) {
    // Started before the pool is prepared, so that work counts against the budget too.
    const Deadline deadline(request.budget);
    const SearchPool search_words =
        search_pool(pool, kLargestSheet - 2 * kMargin, static_cast<int>(pool.size()));
    FreeGrid out;
    if (search_words.words.empty()) {
        return out;
    }
    std::size_t longest = 0;
    for (const PoolWord& w : search_words.words) {
        longest = std::max(longest, w.letters.size());
    }
    const int sheet = static_cast<int>(longest) + 2 * kMargin;
    ComposeRequest r;
    r.width = r.height = sheet;
    // The limit is the whole pool, so growth ends once every word is in. The across and down
    // counts stay 0, which leaves both directions free.
    r.min_words = r.max_words = static_cast<int>(search_words.words.size());
    r.fill_area = false;
    r.beam_width = request.beam_width;
    r.polish_steps = request.polish_steps;
    const FreeJudge judge(search_words.words, request.room_weight);
    // Holds references to the words, r and judge, so all three must stay in place until the last
    // attempt is done.
    const BeamSearch search(search_words.words, r, judge, deadline);

    std::optional<Attempt> best;
    int run = 0;
    for (int a = 0; a < std::max(1, request.attempts); ++a) {
        // The first attempt runs even if the budget is already spent; grow() then hands back the
        // opener as it stands.
        if (a > 0 && deadline.passed()) {
            break;
        }
        ++run;
        // Each attempt gets its own generator, so its random numbers do not depend on how many the
        // earlier ones drew.
        Random random(attempt_seed(request.seed, a));
        std::optional<Attempt> grid =
            attempt(search, judge, search_words.words, sheet, request, random);
        if (grid && (!best || judge.rank(*grid) > judge.rank(*best))) {
            best = std::move(grid);
        }
    }
    if (best) {
        out = grid_of(*best, search_words);
    }
    // Set last, because the assignment from grid_of() replaces the whole result.
    out.attempts_run = run;
    return out;
}

}  // namespace compose
