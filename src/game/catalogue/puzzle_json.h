#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/catalogue/puzzle_definition.h"

namespace game {

// Reads a definition file. A prebuilt definition comes back with grid_layout
// unset and the layout's file name in *layout_file; the caller resolves it.
// Anything malformed gives nothing: a bad file must never take the game down.
std::optional<PuzzleDefinition> parse_puzzle_definition(std::string_view text,
                                                        std::string* layout_file);

std::optional<GridLayout> parse_grid_layout(std::string_view text);

}  // namespace game
