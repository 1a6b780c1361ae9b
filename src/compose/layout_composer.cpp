/*
 * Composes a layout in two stages, a pattern of cells and then words for its runs, and repeats
 * both until a fill succeeds or the attempts run out. One random generator is carried through all
 * attempts, so each continues where the last left off and the seed fixes the whole sequence.
 * Success trims the result to the box its runs occupy.
 */
#include "compose/layout_composer.h"

#include <algorithm>

#include "compose/layout_fill.h"
#include "compose/layout_shape.h"

namespace compose {

Composition compose_layout(const std::vector<PoolWord>& pool, const LayoutRequest& r) {
    Random random(r.seed);
    Composition c;
    // A run needs a choice of words to cross well: allow about one run per
    // three words of its length.
    std::vector<int> capacity(static_cast<std::size_t>(std::max(r.width, r.height)) + 1, 0);
    for (const PoolWord& w : pool) {
        if (w.letters.size() < capacity.size()) {
            ++capacity[w.letters.size()];
        }
    }
    // Integer division: 8 words of a length allow 2 runs, and fewer than 3 allow none, which makes
    // find_shape avoid that length.
    for (int& n : capacity) {
        n /= 3;
    }
    for (int attempt = 0; attempt < r.attempts; ++attempt) {
        c.attempts_used = attempt + 1;
        Shape shape(r.width, r.height);
        if (!r.cells.empty()) {
            // The shape starts blank and flip toggles without a bounds check, so cells must lie
            // inside the box and be listed once.
            for (auto [x, y] : r.cells) {
                shape.flip(x, y);
            }
        } else if (!find_shape(shape, r.across, r.down, capacity, random)) {
            continue;
        }

        Filler filler(pool, shape.slots(), r.width, r.height, r.fill_budget, random);
        if (!filler.run()) {
            continue;
        }
        int min_x = r.width, min_y = r.height, max_x = 0, max_y = 0;
        for (const Slot& s : filler.slots()) {
            min_x = std::min(min_x, s.x);
            min_y = std::min(min_y, s.y);
            max_x = std::max(max_x, s.x + (s.across ? s.length - 1 : 0));
            max_y = std::max(max_y, s.y + (s.across ? 0 : s.length - 1));
        }
        c.found = true;
        c.width = max_x - min_x + 1;
        c.height = max_y - min_y + 1;
        for (std::size_t i = 0; i < filler.slots().size(); ++i) {
            const Slot& s = filler.slots()[i];
            c.words.push_back({filler.chosen()[i], s.x - min_x + 1, s.y - min_y + 1, s.across});
        }
        sort_in_reading_order(c.words);
        c.most_words = static_cast<int>(c.words.size());
        return c;
    }
    return c;
}

}  // namespace compose
