#pragma once

#include <vector>

#include "compose/pool.h"
#include "compose/practice_composer.h"

namespace compose {

// A learner's words as a search sees them: the first `limit` words that fit,
// each answer once, in the caller's order; original[i] is word i's place in
// the caller's pool.
struct SearchPool {
    std::vector<PoolWord> words;
    std::vector<int> original;
};

// Words of 2 to `largest` letters; two words of one length and one clue,
// which a solver could not tell apart, count once.
SearchPool search_pool(const std::vector<PracticeWord>& pool, int largest, int limit);

}  // namespace compose
