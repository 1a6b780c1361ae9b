/*
 * Improves a grid by hill climbing: each step drops up to three words from the best grid so far,
 * regrows the rest, and adopts a result only if the judge ranks it strictly higher. The search's
 * deadline can end it early.
 */
#include "compose/polish.h"

namespace compose {
namespace {

// The narrow beam that regrows a grid after some words were taken out.
constexpr int kPolishBeam = 6;

}  // namespace

Attempt polish(const BeamSearch& search, Attempt best, int steps, Random& random) {
    const GridJudge& judge = search.judge();
    double best_rank = judge.rank(best);
    for (int step = 0; step < steps && !search.deadline().passed(); ++step) {
        std::vector<PlacedPoolWord> kept = best.placed;
        int remove = 1 + random.below(3);
        // At least two words stay, so a two-word grid loses none.
        for (int k = 0; k < remove && kept.size() > 2; ++k) {
            kept.erase(kept.begin() + random.below(static_cast<int>(kept.size())));
        }
        auto start = search.rebuild(kept);
        if (!start) {
            continue;
        }
        for (Attempt& a : search.grow(std::move(*start), kPolishBeam, random)) {
            double r = judge.rank(a);
            if (r > best_rank) {
                best_rank = r;
                best = std::move(a);
            }
        }
    }
    return best;
}

}  // namespace compose
