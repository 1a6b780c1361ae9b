/*
 * Runs a request's attempts through one shared search and judge, then returns the best-scoring
 * grid among those the judge accepts. compose_grid hands the attempts to the runner it was given,
 * and each writes only its own slot of results, so the single pass afterwards meets the grids in
 * the same sequence. The winner goes through finish, which turns an Attempt into a Composition;
 * with no winner the caller still learns the largest word count reached.
 */
#include "compose/grid_composer.h"

#include <algorithm>
#include <optional>

#include "compose/beam_search.h"
#include "compose/catalogue_judge.h"

namespace compose {
namespace {

Composition finish(const Attempt& a, const ComposeRequest& r, int attempts) {
    Composition c;
    c.attempts_used = attempts;
    c.found = true;
    c.most_words = static_cast<int>(a.placed.size());
    // Shift a free-standing layout to start at the top left.
    int dx = r.fill_area ? 0 : a.extent.min_x - 1;
    int dy = r.fill_area ? 0 : a.extent.min_y - 1;
    for (PlacedPoolWord p : a.placed) {
        p.x -= dx;
        p.y -= dy;
        c.words.push_back(p);
    }
    sort_in_reading_order(c.words);
    // Subtracting the shift from the last column leaves the column count: letters in columns 4 to
    // 9 give dx 3 and width 6.
    c.width = r.fill_area ? r.width : a.extent.max_x - dx;
    c.height = r.fill_area ? r.height : a.extent.max_y - dy;
    return c;
}

}  // namespace

void run_in_turn(int count, const std::function<void(int)>& job) {
    for (int i = 0; i < count; ++i) {
        job(i);
    }
}

std::uint32_t attempt_seed(std::uint32_t seed, int attempt) {
    // Unsigned arithmetic wraps, so any seed is well defined, and the odd factor on attempt keeps
    // the seeds of one request's attempts distinct.
    return seed * 0x9E3779B1u + static_cast<std::uint32_t>(attempt) * 0x85EBCA6Bu + 1u;
}

Composition compose_grid(const std::vector<PoolWord>& pool, const ComposeRequest& request,
                         const ParallelFor& run) {
    CatalogueJudge judge(pool, request);
    BeamSearch search(pool, request, judge);
    int attempts = std::max(1, request.attempts);
    // Each attempt has its own seed and its own slot, and they are judged in
    // order afterwards: the result does not depend on how they ran.
    std::vector<std::vector<Attempt>> results(static_cast<std::size_t>(attempts));
    run(attempts, [&](int a) {
        Random random(attempt_seed(request.seed, a));
        results[static_cast<std::size_t>(a)] = search.build(random);
    });

    std::optional<Attempt> best;
    double best_score = -1;
    int most_words = 0;
    for (std::vector<Attempt>& grids : results) {
        for (Attempt& attempt : grids) {
            // Counted before the acceptance test, so that rejected grids also raise the hint.
            most_words = std::max(most_words, static_cast<int>(attempt.placed.size()));
            if (!judge.acceptable(attempt)) {
                continue;
            }
            double s = judge.score(attempt);
            // A tie keeps the earlier grid, so attempt order decides it.
            if (s > best_score) {
                best_score = s;
                best = std::move(attempt);
            }
        }
    }
    if (!best) {
        Composition failed;
        failed.attempts_used = attempts;
        failed.most_words = most_words;
        return failed;
    }
    return finish(*best, request, attempts);
}

}  // namespace compose
