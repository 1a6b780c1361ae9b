#pragma once

#include <vector>

#include "compose/practice_composer.h"
#include "game/catalogue/puzzle_definition.h"
#include "game/words/learner_word.h"

namespace game {

// The composer's pool for these words, in their order: answers and glosses.
std::vector<compose::PracticeWord> practice_pool(const std::vector<LearnerWord>& words);

// A composed practice grid as a definition the board builds like any
// word-list puzzle: `words` is the pool it was composed from (grid.words
// index it), whose glosses, forms, notes and examples become its clues
// and learner lists. It is zoomed and placed as the catalogue places a grid of its size.
PuzzleDefinition practice_definition(const compose::PracticeGrid& grid,
                                     const std::vector<LearnerWord>& words, int puzzle_number);

}  // namespace game
