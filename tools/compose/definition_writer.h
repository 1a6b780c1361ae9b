#pragma once

#include <string>

#include "compose/pool.h"
#include "game/catalogue/puzzle_definition.h"
#include "tools/compose/word_list.h"

namespace tools {

// The words of a composition with their clues; entries[i] is pool word i.
// Leaves the kind (auto_fill_size, blanks or layout), zoom and position to the caller.
game::PuzzleDefinition words_definition(const compose::Composition& composition,
                                        const std::vector<WordEntry>& entries, int number,
                                        const std::string& theme);

// The squares and blanks of a prebuilt grid, in reading order, from its words.
game::GridLayout layout_from_words(const game::PuzzleDefinition& words_only, int width, int height);

// The definition file, one word and one clue a line so that diffs stay readable.
// A definition with grid_layout set is written as naming layout_file instead
// of listing words.
std::string definition_json(const game::PuzzleDefinition& definition,
                            const std::string& layout_file = "");
std::string layout_json(const game::GridLayout& layout);

}  // namespace tools
