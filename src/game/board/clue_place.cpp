/*
 * Builds the short text that places the selected word on the board.
 */
#include "game/board/clue_place.h"

namespace game {

std::string clue_place(const Board& board) {
    const BoardWord* w = board.selected_word();
    if (!w || w->cells.empty()) return "";
    std::string number = board.cell(w->cells.front()).number;
    // A first square without a number falls back on the word's own.
    if (number.empty()) number = std::to_string(w->number);
    const char* arrow = w->orientation == Orientation::Across ? "→" : "↓";
    return number + " " + arrow + " · " + std::to_string(w->cells.size());
}

}  // namespace game
