#pragma once

#include "game/catalogue/puzzle_definition.h"
#include "tools/compose/compose_options.h"

namespace tools {

// The puzzle's file (and a prebuilt puzzle's layout file) with each word's
// learner form, note and example from the tables beside the forms file,
// printed (--stdout) or written under the level's folder of --out. A word
// the tables lack gets empty fields, which the checker then names. False,
// with the reason on stderr, when a file could not be written.
bool write_puzzle(const ComposeOptions& options, const game::PuzzleDefinition& definition);

}  // namespace tools
