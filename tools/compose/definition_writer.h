#pragma once

#include <string>

#include "game/catalogue/puzzle_definition.h"

namespace tools {

// The squares and blanks of a prebuilt grid, in reading order, from its words.
game::GridLayout layout_from_words(const game::PuzzleDefinition& words_only, int width, int height);

// The definition file, one word and one clue a line so that diffs stay readable.
// A definition with grid_layout set is written as naming layout_file instead
// of listing words.
std::string definition_json(const game::PuzzleDefinition& definition,
                            const std::string& layout_file = "");
std::string layout_json(const game::GridLayout& layout);

}  // namespace tools
