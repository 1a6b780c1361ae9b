#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "game/board/model/board.h"

namespace game {

// What a cell draws: what it shows (Cell::entry), except that a locked е
// draws ё where a wholly locked word through it is read with ё there. The
// keyboard types е and the rules compare е; the ё is for the learner's eye,
// once the word is theirs.
std::string drawn_letter(const Board& board, std::size_t cell);
// The same without a copy, valid while the cell is unchanged: for the
// squares, which look at it on every change of the board.
std::string_view drawn_letter_view(const Board& board, std::size_t cell);

}  // namespace game
