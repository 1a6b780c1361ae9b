#pragma once

#include <vector>

#include "game/catalogue/puzzle_definition.h"
#include "tools/check/issue.h"

namespace tools {

// Every rule a single definition must meet on its own: answer form, counts,
// area, crossings, cleanliness, clue lists and the fit on screen.
std::vector<Issue> check_grid_rules(const game::PuzzleDefinition& definition);

}  // namespace tools
