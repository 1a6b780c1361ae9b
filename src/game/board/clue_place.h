#pragma once

#include <string>

#include "game/board/model/board.h"

namespace game {

// Where the selected word stands, beside its clue: its number as its first
// square shows it, its direction and its length in letters ("2 ↓ · 5");
// "" while no word is selected.
std::string clue_place(const Board& board);

}  // namespace game
