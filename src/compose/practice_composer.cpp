#include "compose/practice_composer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "compose/beam_search.h"
#include "compose/grid_composer.h"
#include "compose/practice_pool.h"

namespace compose {
namespace {

constexpr double kCrossingWeight = 3.0;
constexpr double kLengthWeight = -0.5;
constexpr double kEdgeWeight = 3.0;
// What placing a word adds in the beam: a top word outweighs a crossing and
// the search's noise, an earlier one more; the rest lean to the earlier too.
constexpr double kTopWeight = 10.0;
constexpr double kTopOrderWeight = 6.0;
constexpr double kRestWeight = 4.0;
// A grid's worth: the top words it holds, as the bits of a number with the
// first word highest, before anything else. Past the first 16 a top word
// counts one, which no grid's later top words can add up to (a grid holds
// at most 14 words), so the first 16 stay in strict order.
constexpr double kCoverageWeight = 1000.0;
constexpr int kStrictTop = 16;
// Meeting the request comes before every other worth.
constexpr double kAcceptableRank = 1e12;
constexpr int kMinLetters = 21;

class PracticeJudge : public GridJudge {
  public:
    PracticeJudge(const std::vector<PoolWord>& pool, const ComposeRequest& r, int top)
        : pool_(pool), r_(r), top_(std::min(top, static_cast<int>(pool.size()))) {
        bonus_.resize(pool.size());
        const int rest = static_cast<int>(pool.size()) - top_;
        for (int i = 0; i < static_cast<int>(pool.size()); ++i) {
            bonus_[static_cast<std::size_t>(i)] =
                i < top_ ? kTopWeight + kTopOrderWeight * (top_ - i) / top_
                         : kRestWeight * (rest - (i - top_)) / rest;
        }
    }

    double value(const Attempt& a, const PlacedPoolWord& p, int crossings) const override {
        int len = static_cast<int>(pool_[p.word].letters.size());
        double v = kCrossingWeight * crossings + kLengthWeight * len +
                   bonus_[static_cast<std::size_t>(p.word)];
        Extent e = a.extent;
        e.add(p, len);
        v += kEdgeWeight *
             ((e.min_x == 1 && a.extent.min_x != 1) + (e.min_y == 1 && a.extent.min_y != 1) +
              (e.max_x == r_.width && a.extent.max_x != r_.width) +
              (e.max_y == r_.height && a.extent.max_y != r_.height));
        return v;
    }

    bool acceptable(const Attempt& a) const override {
        int n = static_cast<int>(a.placed.size());
        return n >= r_.min_words && n <= r_.max_words && a.across >= 3 && a.down >= 3 &&
               a.letters >= kMinLetters && a.extent.min_x == 1 && a.extent.min_y == 1 &&
               a.extent.max_x == r_.width && a.extent.max_y == r_.height;
    }

    double score(const Attempt& a) const override {
        double coverage = 0;
        double rest = 0;
        for (const PlacedPoolWord& p : a.placed) {
            if (p.word < top_) {
                coverage += p.word < kStrictTop
                                ? std::ldexp(kStrictTop, std::min(top_, kStrictTop) - 1 - p.word)
                                : 1.0;
            } else {
                rest += bonus_[static_cast<std::size_t>(p.word)];
            }
        }
        return kCoverageWeight * coverage + 10.0 * static_cast<double>(a.placed.size()) + rest +
               2.0 * a.crossings + 0.2 * a.letters;
    }

    double rank(const Attempt& a) const override {
        return (acceptable(a) ? kAcceptableRank : 0.0) + score(a);
    }

    // The first word that fits: every grid is built around it.
    std::vector<int> openers(const std::vector<int>& usable) const override {
        if (usable.empty()) {
            return {};
        }
        return {usable.front()};
    }

  private:
    const std::vector<PoolWord>& pool_;
    const ComposeRequest& r_;
    int top_;
    std::vector<double> bonus_;
};

struct Candidate {
    Attempt attempt;
    bool acceptable = false;
    double rank = 0;
};

PracticeGrid grid_of(const Candidate& c, const SearchPool& pool) {
    PracticeGrid grid;
    grid.meets_request = c.acceptable;
    if (c.attempt.placed.size() < 2) {
        return grid;
    }
    // A grid cut short may not reach its square's edges: move it to the top
    // left and make its square as small as it allows.
    const Extent& e = c.attempt.extent;
    int dx = e.min_x - 1;
    int dy = e.min_y - 1;
    std::vector<PlacedPoolWord> words = c.attempt.placed;
    sort_in_reading_order(words);
    for (const PlacedPoolWord& p : words) {
        grid.words.push_back(
            {pool.original[static_cast<std::size_t>(p.word)], p.x - dx, p.y - dy, p.across});
    }
    grid.size = std::max(e.max_x - dx, e.max_y - dy);
    return grid;
}

// Two attempts in three take the largest square, which holds the most words;
// the third takes the smaller ones in turn, which suit a short pool better.
int size_of_attempt(int attempt, int smallest, int largest) {
    if (attempt % 3 != 2 || smallest == largest) {
        return largest;
    }
    return largest - 1 - (attempt / 3) % (largest - smallest);
}

}  // namespace

PracticeGrid compose_practice(const std::vector<PracticeWord>& pool,
                              const PracticeRequest& request) {
    const Deadline deadline(request.budget);
    const int largest = std::clamp(request.max_size, 2, 13);
    const SearchPool search = search_pool(pool, largest, request.candidates);
    const int smallest = std::clamp(request.min_size, 2, largest);

    std::optional<Candidate> best;
    int run = 0;
    for (int a = 0; a < std::max(1, request.attempts); ++a) {
        if (a > 0 && deadline.passed()) {
            break;
        }
        ++run;
        ComposeRequest r;
        r.width = r.height = size_of_attempt(a, smallest, largest);
        r.min_words = request.min_words;
        r.max_words = request.max_words;
        r.beam_width = request.beam_width;
        r.polish_steps = request.polish_steps;
        PracticeJudge judge(search.words, r, request.top_words);
        BeamSearch beam(search.words, r, judge, deadline);
        Random random(attempt_seed(request.seed, a));
        for (Attempt& grid : beam.build(random)) {
            double rank = judge.rank(grid);
            if (!best || rank > best->rank) {
                bool acceptable = judge.acceptable(grid);
                best = Candidate{std::move(grid), acceptable, rank};
            }
        }
    }
    PracticeGrid grid = best ? grid_of(*best, search) : PracticeGrid{};
    grid.attempts_run = run;
    return grid;
}

}  // namespace compose
