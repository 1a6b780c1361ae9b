#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/node.h"
#include "game/board/board_geometry.h"
#include "game/board/square.h"
#include "game/catalogue/puzzle_definition.h"
#include "game/letters.h"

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

// The grid builder: turns word lists into numbered squares and blank cells.
// Its first child is the container `Blanks`; squares follow in creation order.
// It checks nothing: the catalogue guarantees what the builder relies on.
class Puzzle_Base : public engine::Node {
  public:
    Puzzle_Base();

    void fill_accross_words(const std::vector<PlacedWord>& words);
    void add_accross_word(const std::string& word, int x_cord, int y_cord, int number);
    void fill_down_words(const std::vector<PlacedWord>& words, int number);
    void add_down_word(const std::string& word, int x_cord, int y_cord, int number,
                       int word_number);
    void fill_blanks(const std::vector<GridPoint>& blanks);
    void auto_fill_blanks(int width, int height);
    bool _position_filled(int x_cord, int y_cord) const;
    Square* _get_filled_square(int x_cord, int y_cord) const;
    static float _get_x(int coord);
    static float _get_y(int coord);

    engine::Node& blanks() const { return *blanks_; }

  private:
    Square& new_square(const std::string& letter, int x_cord, int y_cord);
    engine::Node* blanks_;
};

}  // namespace game
