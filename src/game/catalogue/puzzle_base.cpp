/*
 * Builds a board's cells and blanks as plain data from placed words, or hands over a prebuilt
 * layout as it is. board_grid drives it: across words add a square for each letter, down words
 * look for a square at the same position and share it, and the blanks come last. All steps work on
 * the one grid_, and a cell is recognised by its layout position alone, which is why the order
 * matters.
 */
#include "game/catalogue/puzzle_base.h"

#include <algorithm>
#include <utility>

#include "game/letters.h"

namespace game {

namespace {
// The tables have MAX_GRID_SIZE + 1 entries, so both ends are valid indexes. A coordinate outside
// lands on the edge instead of reading past the table.
int clamp_index(int coord) {
    return std::clamp(coord, 0, MAX_GRID_SIZE);
}
}  // namespace

float Puzzle_Base::_get_x(int coord) {
    return ACCROSS_COORDINATES[static_cast<std::size_t>(clamp_index(coord))];
}
float Puzzle_Base::_get_y(int coord) {
    return DOWN_COORDINATES[static_cast<std::size_t>(clamp_index(coord))];
}

// The reference points into a growing vector, so it must not be used after the next square is
// added. Word numbers are left for the caller to set.
LayoutSquare& Puzzle_Base::new_square(const std::string& letter, int x_cord, int y_cord) {
    LayoutSquare& s = grid_.squares.emplace_back();
    s.label_text = letter;
    s.position = {_get_x(x_cord), _get_y(y_cord)};
    return s;
}

void Puzzle_Base::fill_accross_words(const std::vector<PlacedWord>& words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        add_accross_word(words[i].answer, words[i].x, words[i].y, static_cast<int>(i));
    }
}

// number counts from 0, but the stored values count from 1: for number 2, the third letter gets
// word number 3 and index 3, and only the first letter shows "3".
void Puzzle_Base::add_accross_word(const std::string& word, int x_cord, int y_cord, int number) {
    auto letters = split_letters(word);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        LayoutSquare& s = new_square(letters[i], x_cord + static_cast<int>(i), y_cord);
        s.accross_word_number = number + 1;
        s.accross_word_index = static_cast<int>(i) + 1;
        if (i == 0) s.number_text = std::to_string(number + 1);
    }
}

void Puzzle_Base::fill_down_words(const std::vector<PlacedWord>& words, int number) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        int n = static_cast<int>(i);
        add_down_word(words[i].answer, words[i].x, words[i].y, n, number + n);
    }
}

void Puzzle_Base::add_down_word(const std::string& word, int x_cord, int y_cord, int number,
                                int word_number) {
    auto letters = split_letters(word);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        int y = y_cord + static_cast<int>(i);
        if (LayoutSquare* s = _get_filled_square(x_cord, y)) {
            // A crossing keeps the across word's letter.
            s->down_word_number = number + 1;
            s->down_word_index = static_cast<int>(i) + 1;
            // A square where an across word starts keeps that word's label.
            if (i == 0 && s->number_text.empty()) s->number_text = std::to_string(word_number);
        } else {
            LayoutSquare& n = new_square(letters[i], x_cord, y);
            n.down_word_number = number + 1;
            n.down_word_index = static_cast<int>(i) + 1;
            if (i == 0) n.number_text = std::to_string(word_number);
        }
    }
}

void Puzzle_Base::fill_blanks(const std::vector<GridPoint>& blanks) {
    for (const auto& b : blanks) {
        grid_.blank_positions.push_back({_get_x(b.x), _get_y(b.y)});
    }
}

void Puzzle_Base::auto_fill_blanks(int width, int height) {
    for (int x = 1; x <= width; ++x) {
        // Goes down each column in turn: a 2 by 2 grid gives (1,1), (1,2), (2,1), (2,2), less the
        // filled ones.
        for (int y = 1; y <= height; ++y) {
            if (!_position_filled(x, y)) grid_.blank_positions.push_back({_get_x(x), _get_y(y)});
        }
    }
}

bool Puzzle_Base::_position_filled(int x_cord, int y_cord) const {
    return _get_filled_square(x_cord, y_cord) != nullptr;
}

const LayoutSquare* Puzzle_Base::_get_filled_square(int x_cord, int y_cord) const {
    const LayoutPosition p{_get_x(x_cord), _get_y(y_cord)};
    for (const LayoutSquare& s : grid_.squares) {
        // Comparing floats exactly works because both sides come from the same tables.
        if (s.position == p) return &s;
    }
    return nullptr;
}

LayoutSquare* Puzzle_Base::_get_filled_square(int x_cord, int y_cord) {
    // The cast is sound because this overload runs only on a builder that is not const.
    return const_cast<LayoutSquare*>(std::as_const(*this)._get_filled_square(x_cord, y_cord));
}

GridLayout board_grid(const PuzzleDefinition& d) {
    if (d.grid_layout) return *d.grid_layout;
    // The fixed calling order: down words find the across squares they cross,
    // and the automatic blanks need every square in place.
    Puzzle_Base builder;
    builder.fill_accross_words(d.accross_words);
    builder.fill_down_words(d.down_words, static_cast<int>(d.accross_words.size()));
    if (d.blanks) {
        builder.fill_blanks(*d.blanks);
    } else if (d.auto_fill_size) {
        builder.auto_fill_blanks(d.auto_fill_size->width, d.auto_fill_size->height);
    }
    // Returned by value, so the grid is copied out before the builder goes away.
    return builder.grid();
}

}  // namespace game
