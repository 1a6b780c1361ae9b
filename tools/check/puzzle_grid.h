#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/catalogue/puzzle_definition.h"
#include "tools/check/issue.h"

namespace tools {

struct GridWord {
    std::u32string answer;
    game::GridPoint start;
    bool across = true;
    int number = 0;  // 1-based within its direction
};

// A definition reduced to what the rules talk about, whichever way it was written.
struct PuzzleGrid {
    std::vector<GridWord> across;
    std::vector<GridWord> down;
    std::vector<game::GridPoint> blanks;  // the explicit or layout blanks; empty for auto-fill
    game::GridSize area;                  // the square the grid must fill
    bool word_lists = true;               // false for a prebuilt layout
};

// Reads words back out of a prebuilt layout, reporting squares that do not
// add up to words (gaps in numbering, letters off their word's line...).
std::optional<PuzzleGrid> grid_from_layout(const game::GridLayout& layout, int puzzle_number,
                                           std::vector<Issue>& issues);

std::optional<PuzzleGrid> grid_of(const game::PuzzleDefinition& definition,
                                  std::vector<Issue>& issues);

// "(x, y)", for messages.
std::string cell_text(int x, int y);

// Layout units of the centre of column or row k.
float cell_centre(int k);
// The column or row whose centre is at p, if p is one.
std::optional<int> cell_at(float p);

}  // namespace tools
