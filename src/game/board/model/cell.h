#pragma once

#include <string>

#include "game/board/orientation.h"
#include "game/catalogue/puzzle_definition.h"

namespace game {

// The four backgrounds by which a square shows its state.
enum class SquareColor { Plain, Selected, Highlighted, Locked };

// One letter cell of a board. The selection is the board's, not the cell's.
struct Cell {
    std::string letter;  // the answer letter
    std::string entry;   // what the square shows: a typed letter, or the answer once solved
    std::string number;  // the small label on the first letter of a word
    LayoutPosition position;
    // Word numbers and letter indices count from 1; 0 means no word that way.
    int across_number = 0;
    int across_index = 0;
    int down_number = 0;
    int down_index = 0;
    bool in_across = false;
    bool in_down = false;
    bool locked = false;
    // The direction the cell stands for while it is selected.
    Orientation orientation = Orientation::None;
    SquareColor color = SquareColor::Plain;

    // Locked and showing its answer: what saved progress keeps.
    bool solved() const { return locked && entry == letter; }
};

}  // namespace game
