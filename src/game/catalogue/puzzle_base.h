#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/board/board_geometry.h"
#include "game/catalogue/puzzle_definition.h"

namespace game {

// Column or row index to a position in layout units (cell_centre). The two
// tables are equal.
inline constexpr std::array<float, MAX_GRID_SIZE + 1> ACCROSS_COORDINATES = [] {
    std::array<float, MAX_GRID_SIZE + 1> out{};
    for (int k = 0; k <= MAX_GRID_SIZE; ++k)
        out[static_cast<std::size_t>(k)] = cell_centre(k);
    return out;
}();
inline constexpr std::array<float, MAX_GRID_SIZE + 1> DOWN_COORDINATES = ACCROSS_COORDINATES;

// The grid builder: turns word lists into numbered cells and blank cells, as
// plain data in the form of a prebuilt layout, so that the board is assembled
// the same way from either. Cells come in creation order, which is the board's
// square order. It checks nothing: the catalogue guarantees what it relies on.
class Puzzle_Base {
  public:
    void fill_accross_words(const std::vector<PlacedWord>& words);
    void add_accross_word(const std::string& word, int x_cord, int y_cord, int number);
    void fill_down_words(const std::vector<PlacedWord>& words, int number);
    void add_down_word(const std::string& word, int x_cord, int y_cord, int number,
                       int word_number);
    void fill_blanks(const std::vector<GridPoint>& blanks);
    void auto_fill_blanks(int width, int height);
    bool _position_filled(int x_cord, int y_cord) const;
    // The cell at a column and row, or nothing; valid until the next cell is added.
    LayoutSquare* _get_filled_square(int x_cord, int y_cord);
    const LayoutSquare* _get_filled_square(int x_cord, int y_cord) const;
    static float _get_x(int coord);
    static float _get_y(int coord);

    const GridLayout& grid() const { return grid_; }

  private:
    LayoutSquare& new_square(const std::string& letter, int x_cord, int y_cord);
    GridLayout grid_;
};

// The grid a definition's board is assembled from, whatever its format: the
// prebuilt layout as it is, or what the grid builder makes of the word lists.
GridLayout board_grid(const PuzzleDefinition& d);

}  // namespace game
