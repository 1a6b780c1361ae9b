#pragma once

#include <optional>
#include <vector>

#include "game/catalogue/puzzle_definition.h"
#include "tools/check/issue.h"

namespace tools {

enum class PuzzleKind { ExplicitBlanks, PrebuiltLayout, AutoFill };

// What the catalogue promises for one puzzle number.
struct TableRow {
    PuzzleKind kind = PuzzleKind::AutoFill;
    int size = 0;  // side of the square area; 0 for a prebuilt layout (its own)
    int zoom_steps = 0;
    game::GridPoint grid_position;
    int across = 0;  // exact counts, prebuilt layouts only
    int down = 0;
};

// Nothing for a number outside the 90.
std::optional<TableRow> table_row(int puzzle_number);
std::vector<int> catalogue_numbers();

std::vector<Issue> check_table_rules(const game::PuzzleDefinition& definition);

}  // namespace tools
